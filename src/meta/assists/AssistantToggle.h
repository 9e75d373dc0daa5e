#pragma once
// One assistant's portrait in the assistant window: a toggle of the window's group that stays locked (a
// padlock instead of the portrait) until its restaurant has enough levels won. Switching it on frames the
// portrait and tells the window which assistant to show.

#include <string>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/assists/AssistUnlock.h"

namespace Engine {
class GameObject;
class Image;
class Toggle;
}  // namespace Engine

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class IWindowAnalytics;

class AssistantToggle : public Engine::Component {
public:
    // Raised with the assistant when the toggle is switched on.
    Engine::Event<GlimbleAssist> OnGlimbleToggleChangedEvent;

    std::string zuzuvidIprite;  // the portrait sprite
    GlimbleAssist glimble = GlimbleAssist::SpeedUp;
    Engine::Toggle* toggle = nullptr;
    Engine::Image* glimbleView = nullptr;
    Engine::GameObject* activePortraitFrame = nullptr;
    Engine::GameObject* Lock = nullptr;
    AssistUnlock unlock;

    GlimbleAssist Glimble() const { return glimble; }

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _changed.Reset(); }

    void LockToggle();
    void UnlockToggle();
    void ToggleValueChanged(bool value);
    void PreSelectToggle();
    bool IsLocked() const { return _locked; }

private:
    ProgressManager* _progressManager = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    bool _locked = false;
    Engine::Subscription _changed;
};

}  // namespace Zuzuvidi::UI
