/*
 * Show works out the berries once and keeps them in glimbleberry, which the text, the payout, the
 * analytics and the later ad bonus all use. The bonus button follows the ad's readiness while the
 * window is enabled, and its tap leads through ShowRewarded to OnGameRewarded, which pays. Two
 * flags that are set and never cleared here, _bonusTaken and _leaving, keep the bonus and the way
 * back to the map to one time each.
 */
#include "meta/windows/WinWindow.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/boosters/AssistEffectHandler.h"
#include "meta/windows/LevelAnalyticsTexts.h"
#include "meta/windows/LevelWindowEvents.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/RewardedAds.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/resources/WinPayout.h"

namespace Zuzuvidi::UI {
namespace {

// The level just won against the restaurant's regular levels ("12/30"); a bonus level past them has no
// place in that count, so it shows the count reached and "+" ("30+"), as the map's infinity sign does.
std::string WinLevelText(int levelFromOne, int regularLevels) {
    if (levelFromOne > regularLevels) {
        return std::to_string(regularLevels) + "+";
    }
    return std::to_string(levelFromOne) + "/" + std::to_string(regularLevels);
}

}  // namespace

void WinWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
    _assist = &container.Get<AssistEffectHandler>();
    _storage = &container.Get<ResourceStorage>();
    _progress = &container.Get<ProgressManager>();
    _ads = &container.Get<IRewardedAds>();
    _analytics = &container.Get<IWindowAnalytics>();
    _errorWindow = &container.Get<RewardedAdErrorWindow>();
    _events = &container.Get<LevelWindowEvents>();
}

// These two click subscriptions last until OnDestroy, while the ad subscription lasts only from
// OnEnable to OnDisable.
void WinWindow::Awake() {
    BaseWindow::Awake();
    if (continueButton != nullptr) {
        _continueClick = continueButton->AddListener([this] { OnContinueButtonClick(); });
    }
    if (bonusButton != nullptr) {
        _bonusClick = bonusButton->AddListener([this] { OnBonusButtonClick(); });
    }
}

void WinWindow::OnEnable() {
    // An ad may have loaded while the window was not listening, so the button is brought up to
    // date before waiting for the next notice. Once the bonus is taken there is nothing left to
    // wait for.
    RefreshBonusButton();
    if (!_bonusTaken) {
        _rewardedLoaded = _ads->RewardedLoadedHandler().Subscribe([this] { RefreshBonusButton(); });
    }
}

void WinWindow::OnDisable() {
    _rewardedLoaded.Reset();
}

void WinWindow::OnDestroy() {
    _continueClick.Reset();
    _bonusClick.Reset();
    _rewardedLoaded.Reset();
    BaseWindow::OnDestroy();
}

// The button needs both an unused bonus and a ready ad, so a late "loaded" notice cannot turn it
// on again after the reward.
void WinWindow::RefreshBonusButton() {
    if (bonusButton != nullptr) {
        bonusButton->SetInteractable(!_bonusTaken && _ads->IsRewardedAdReady());
    }
}

// Each call pays the reward again, so it belongs to one win. The texts are filled before the base
// window shows, and the listeners and analytics run after the payout is saved.
void WinWindow::Show() {
    const auto& config = _level->Config();
    if (levelNumText != nullptr) {
        levelNumText->SetText(WinLevelText(_level->LevelNum() + 1, _level->LevelsCount()));
    }
    // The field has to be set before the window can be used, because the ad bonus is computed from
    // it.
    glimbleberry = WinBerries(_level->Money(), config.Reward().GetValue(Resource::Glimbleberry),
                              _assist->GetBonusGlimbleberryReward(), _progress->MastersHelpEnabled());
    if (_lvlMoneyCountText != nullptr) {
        _lvlMoneyCountText->SetText(std::to_string(glimbleberry));
    }
    // Zero Sugar hides the panel and also skips the text and the payment.
    const int sugar = config.Reward().GetValue(Resource::Sugar);
    if (_rewardSugarPanel != nullptr) {
        _rewardSugarPanel->SetActive(sugar > 0);
    }
    if (sugar > 0 && _rewardSugarCountText != nullptr) {
        _rewardSugarCountText->SetText(std::to_string(sugar));
    }
    BaseWindow::Show();
    _storage->AddResource(Resource::Glimbleberry, glimbleberry);
    _events->OnBerriesIncomeHandler.Invoke(glimbleberry);
    if (sugar > 0) {
        _storage->AddResource(Resource::Sugar, sugar);
    }
    // The payout is committed with the window that shows it.
    _progress->Store().Save();
    _events->OnLevelCompleteHandler.Invoke(_level->Restaraunt(), _level->LevelNum(),
                                           _progress->GetCurrentAssist());
    OnShowAnalytics(glimbleberry);
}

// The restaurant number goes out as it is, without the +1 that the level number gets elsewhere.
void WinWindow::OnShowAnalytics(int berries) {
    const std::string rest = std::to_string(_level->Restaraunt());
    const std::string truck = _level->FoodTruckName();
    const std::string completed = CompletedText(*_level);
    _analytics->LogEvent(rest + "_" + truck + "_" + completed + "_complete");
    _analytics->LogLevelCompleted(rest + "_" + truck + "_" + completed);
    _analytics->SendProgressionEvent(ProgressionStatus::Complete, "level", ProgressionRest(*_level),
                                     ProgressionLevel(*_level));
    // The milestone is logged only on an exact match: with 30 levels, number 30 logs it, while 29
    // and 31 do not.
    if (_level->GetContinuousLevelNum() == _level->LevelsCount()) {
        _analytics->LogMilestoneAchieved(" foodtruck__" + rest + "__" + truck + "__" + completed);
    }
    _analytics->LogAttributionLevelAchieved(_level->Restaraunt(), _level->GetContinuousLevelNum(), berries);
}

void WinWindow::OnContinueButtonClick() {
    // The back key arrives here too, so a tap followed by the key reports and leaves once.
    if (_leaving) {
        return;  // the map is loading already
    }
    _leaving = true;
    _analytics->SendDesignEvent("continue:0" + RestTruck(*_level) + "__level" +
                                std::to_string(_level->LevelNum() + 1) + "__complete");
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) +
                         "_complete_continue");
    _level->ToMapAfterWin();
}

// The tap is logged even when there is no connection and the error window opens instead of the ad.
// Nothing is paid here; that waits for the ad's answer.
void WinWindow::OnBonusButtonClick() {
    if (_bonusTaken) {
        return;
    }
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) +
                         "_complete_berries");
    _analytics->SendDesignEvent("ads:rewarded:0" + RestTruck(*_level) + "__" +
                                std::to_string(_level->LevelNum() + 1) + "__complete");
    if (!_ads->IsInternetReachable()) {
        _errorWindow->Show();
        return;
    }
    // The callback holds this window, so the window has to live until the ad answers.
    _ads->ShowRewarded([this](bool rewarded) { OnGameRewarded(rewarded); });
}

// An ad that ends without a reward changes nothing, and the bonus can still be tried again. The
// flag is set before paying, so a second rewarded answer adds nothing.
void WinWindow::OnGameRewarded(bool rewarded) {
    if (!rewarded || _bonusTaken) {
        return;
    }
    _bonusTaken = true;
    // The opening payout stays and twice as much is added: 40 berries bring 80 more, and the text
    // below then shows 120.
    const int added = static_cast<int>(2.0f * static_cast<float>(glimbleberry));
    _storage->AddResource(Resource::Glimbleberry, added);
    _progress->Store().Save();
    _events->OnBerriesIncomeHandler.Invoke(glimbleberry);
    if (bonusButton != nullptr) {
        bonusButton->SetInteractable(false);
    }
    _rewardedLoaded.Reset();
    if (_lvlMoneyCountText != nullptr) {
        _lvlMoneyCountText->SetText(std::to_string(added + glimbleberry));
    }
}

}  // namespace Zuzuvidi::UI
