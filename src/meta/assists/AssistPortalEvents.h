#pragma once
// Tells the portal page when the assistant window or the character icon popup opens ("open_assistant_screen",
// "open_icons_screen"), following the two windows' open events while the map scene lives.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {
class WebboraAnalytics;
}

namespace Zuzuvidi::UI {

class AssistWindow;
class ZuzuvidIelectionPopup;

class AssistPortalEvents : public Engine::Component {
public:
    // Set on the scene.
    AssistWindow* assistWindow = nullptr;
    ZuzuvidIelectionPopup* iconPopup = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    WebboraAnalytics* _portal = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::UI
