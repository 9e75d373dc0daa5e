/*
 * Shows a start view and reports it, then hides it on the play click, using a flag in the shared
 * run state to skip later starts.
 */
#include "services/ads/PrerollAd.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

void PrerollAd::Construct(Engine::Container& container) {
    _state = &container.Get<PrerollAdState>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void PrerollAd::Start() {
    if (_state->IsShown) {
        return;
    }
    _analytics->LogEvent("screenview_splash");
    _view->SetActive(true);
    _playBtn->SetInteractable(true);
    _subscriptions += _playBtn->AddListener([this] { OnPlay(); });
}

void PrerollAd::OnPlay() {
    _view->SetActive(false);
    StopAllRoutines();
    _playBtn->SetInteractable(false);
    // Set on the click, so a start before it shows the view again.
    _state->IsShown = true;
}

}  // namespace Zuzuvidi
