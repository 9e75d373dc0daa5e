#include "meta/assists/AssistPortalEvents.h"

#include "engine/Container.h"
#include "meta/analytics/WebboraAnalytics.h"
#include "meta/assists/AssistWindow.h"
#include "meta/assists/ZuzuvidIelectionPopup.h"

namespace Zuzuvidi::UI {

void AssistPortalEvents::Construct(Engine::Container& container) {
    // A run without the portal bridge (a scene built on its own in a test) reports nothing.
    _portal = container.TryGet<WebboraAnalytics>();
}

void AssistPortalEvents::Awake() {
    if (_portal == nullptr) {
        return;
    }
    if (assistWindow != nullptr) {
        _subscriptions +=
            assistWindow->OpenAssistWindowHandler.Subscribe([this] { _portal->AssistantScreenOpened(); });
    }
    if (iconPopup != nullptr) {
        _subscriptions +=
            iconPopup->OpenGlimbleIconWindowHandler.Subscribe([this] { _portal->IconsScreenOpened(); });
    }
}

void AssistPortalEvents::OnDestroy() {
    _subscriptions.Clear();
}

}  // namespace Zuzuvidi::UI
