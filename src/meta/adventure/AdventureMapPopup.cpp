/*
 * Draws the path from two values, lives and level counter, which OnEnable copies from the progress
 * store; Construct must have run by then. Starting a level takes its own path: OpenBriefing reads
 * the counter afresh, lets ChooseNextLevel pick the level, subscribes to the briefing's play event
 * and shows the briefing. The play press then raises the tap blocker.
 */
#include "meta/adventure/AdventureMapPopup.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "meta/adventure/AdventureMapPoint.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/map/MapWindows.h"
#include "meta/map/NextLevel.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

void AdventureMapPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _progress = &container.Get<ProgressManager>();
    _briefing = &container.Get<IBriefingWindow>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void AdventureMapPopup::Awake() {
    BaseWindow::Awake();
    if (startButton != nullptr) {
        _startClick = startButton->AddListener([this] { OpenBriefing(); });
    }
}

void AdventureMapPopup::OnEnable() {
    _currentLives = _progress->GetAdventure0Lives();
    SetLives(_currentLives);
    _currentlevel = _progress->GetAdventure_0Level();
    UpdateUI();
}

void AdventureMapPopup::OnDestroy() {
    _startClick.Reset();
    _briefingPlay.Reset();
    BaseWindow::OnDestroy();
}

void AdventureMapPopup::SetLives(int count) {
    for (std::size_t i = 0; i < lives.size(); ++i) {
        // With three pictures and a count of 2, the first two are on and the third is off; a count
        // of zero or less turns all of them off.
        if (static_cast<int>(i) < count) {
            lives[i]->TurnOn();
        } else {
            lives[i]->TurnOff();
        }
    }
}

void AdventureMapPopup::UpdateUI() {
    if (progress != nullptr) {
        progress->SetValueWithoutNotify(static_cast<float>(_currentlevel));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        AdventureMapPoint& point = *points[i];
        const int index = static_cast<int>(i);
        point.SetNumber(index + 1);
        // The counter is the zero-based index of the next level. At 2, points 0 and 1 are lit,
        // point 2 gives way to the truck and the rest are dark. Once it is past the last point,
        // all are lit and the truck stays where it was.
        if (index < _currentlevel) {
            point.Show();
            point.TurnOn();
        } else if (index == _currentlevel) {
            point.Hide();
            if (truck != nullptr) {
                // The marker shares the points' parent, so their places are in one frame.
                const auto* at = point.GetGameObject().GetComponent<Engine::RectTransform>();
                // An anchored position is measured from the anchors, so both are copied; the
                // position alone would land elsewhere if the anchors differed.
                truck->SetAnchors(at->AnchorMin(), at->AnchorMax());
                truck->SetAnchoredPosition(at->AnchoredPosition());
            }
        } else {
            point.Show();
            point.TurnOff();
        }
    }
}

void AdventureMapPopup::OpenBriefing() {
    const int counter = _progress->GetAdventure_0Level();
    // Logged before the checks below, so a press counts even when no briefing opens. The counter
    // is widened before adding one, so the sum cannot overflow an int.
    _analytics->LogEvent("button_map_level_" + std::to_string(Adventure::Restaurant) + "_" +
                         std::to_string(static_cast<long long>(counter) + 1));
    if (_restarauntConfig == nullptr) {
        return;
    }
    const NextLevelChoice next = ChooseNextLevel(*_restarauntConfig, counter);
    if (next.level == nullptr) {
        Engine::Log::Error("Adventure: no level " + std::to_string(counter) + " to offer");
        return;
    }
    // Subscribed only once a level is found, and before the briefing is shown, so that no play
    // press is missed.
    _briefingPlay = _briefing->ClickPlayHandler().Subscribe([this] { OnBriefingPlayClick(); });
    _briefing->SetInfo(*_restarauntConfig, next.levelNum, *next.level, next.isBonusLevel);
    _briefing->Show();
}

void AdventureMapPopup::OnBriefingPlayClick() {
    _briefingPlay.Reset();
    if (raycastblocker != nullptr) {
        raycastblocker->SetActive(true);
    }
}

}  // namespace Zuzuvidi
