/*
 * Forwards clicks of the button on the same object to AnalyticsController::LogEvent.
 */
#include "services/analytics/ButtonWithAnalyticsEvent.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::Analytics {

void ButtonWithAnalyticsEvent::Construct(Engine::Container& container) {
    _analytics = &container.Get<AnalyticsController>();
}

void ButtonWithAnalyticsEvent::Awake() {
    auto* button = GetGameObject().GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error("ButtonWithAnalyticsEvent: no button on \"" + GetGameObject().Name() + "\"");
        return;
    }
    // The message is read at click time, so a text set later through SetEvent is the one logged.
    // The lambda holds this, which is why OnDestroy resets the subscription.
    _click = button->AddListener([this] { _analytics->LogEvent(_message); });
}

}  // namespace Zuzuvidi::Analytics
