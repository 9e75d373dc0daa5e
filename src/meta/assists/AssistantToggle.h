#pragma once
// One assistant's portrait in the assistant window: locked until its restaurant has enough levels won;
// switched on, it tells the window which assistant to show.

#include "common/Enums.h"
#include "meta/assists/AssistUnlock.h"
#include "meta/assists/PortraitToggle.h"

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class IWindowAnalytics;

class AssistantToggle : public PortraitToggle {
public:
    // Raised with the assistant when the toggle is switched on.
    Engine::Event<GlimbleAssist> OnGlimbleToggleChangedEvent;

    GlimbleAssist glimble = GlimbleAssist::SpeedUp;
    AssistUnlock unlock;

    GlimbleAssist Glimble() const { return glimble; }

    void Construct(Engine::Container& container) override;
    void Awake() override;

protected:
    void OnSwitchedOn() override { OnGlimbleToggleChangedEvent.Invoke(glimble); }

private:
    ProgressManager* _progressManager = nullptr;
    IWindowAnalytics* _analytics = nullptr;
};

}  // namespace Zuzuvidi::UI
