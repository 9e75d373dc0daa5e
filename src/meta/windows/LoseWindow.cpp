/*
 * Fills and runs the window shown when a level is lost. SetCurrentGoalCount has to come before
 * Show, because Show clears the leaving latch and SetUpView then draws from the stored count and
 * reports the loss. Retry and close set _leaving and hand over to the level, while the two
 * continue paths end in Continue once Sugar is taken or an ad is rewarded. The latch makes leaving
 * final until the next Show.
 */
#include "meta/windows/LoseWindow.h"

#include <cmath>
#include <sstream>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "meta/windows/LevelAnalyticsTexts.h"
#include "meta/windows/PriceFormatter.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/RewardedAds.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {
namespace {

// A float as the game writes it: the shortest form, no trailing zeros ("15", "7.5").
std::string FloatText(float value) {
    // The stream's default keeps six significant digits, so 120 is written "120" but 1234567 would
    // become "1.23457e+06".
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void LoseWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
    _storage = &container.Get<ResourceStorage>();
    _ads = &container.Get<IRewardedAds>();
    _analytics = &container.Get<IWindowAnalytics>();
    _errorWindow = &container.Get<RewardedAdErrorWindow>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void LoseWindow::Awake() {
    BaseWindow::Awake();
    auto wire = [this](Engine::Button* button, void (LoseWindow::*action)()) {
        if (button != nullptr) {
            // The pointer is called on this object, so a tap on close also reaches a BackToMenu
            // overridden in a derived window.
            _clicks += button->AddListener([this, action] { (this->*action)(); });
        }
    };
    wire(retryButton, &LoseWindow::Restart);
    wire(continueButton, &LoseWindow::ContinueForSugar);
    wire(continueForAdButton, &LoseWindow::ContinueForAdClick);
    wire(closeButton, &LoseWindow::BackToMenu);
}

void LoseWindow::OnEnable() {
    if (continueForAdButton != nullptr) {
        continueForAdButton->GetGameObject().SetActive(true);
    }
    // Readiness is read once now and again at each loaded notice; OnDisable drops the notice, so a
    // disabled window is not refreshed.
    RefreshAdButton();
    _rewardedLoaded = _ads->RewardedLoadedHandler().Subscribe([this] { RefreshAdButton(); });
}

void LoseWindow::OnDisable() {
    _rewardedLoaded.Reset();
}

void LoseWindow::OnDestroy() {
    _clicks.Clear();
    _rewardedLoaded.Reset();
    BaseWindow::OnDestroy();
}

void LoseWindow::RefreshAdButton() {
    if (continueForAdButton != nullptr) {
        continueForAdButton->SetInteractable(_ads->IsRewardedAdReady());
    }
}

int LoseWindow::ContinuePrice() const {
    const int index = _level->Restaraunt() - 1;
    // Restaurants count from 1 and the list from 0: with prices {5, 8}, restaurant 2 pays 8, and
    // restaurant 3 falls outside the list and pays 0.
    return index >= 0 && index < static_cast<int>(_continuePrice.size()) ? _continuePrice[index] : 0;
}

void LoseWindow::Show() {
    _leaving = false;
    SetUpView();
    BaseWindow::Show();
}

void LoseWindow::SetUpView() {
    const auto& config = _level->Config();
    if (moneyText != nullptr) {
        moneyText->SetText(std::to_string(_level->Money()));
    }
    _goal = static_cast<float>(config.LevelTarget());
    if (goalFill != nullptr) {
        // A target of zero or less cannot be divided by, so the bar is shown full.
        goalFill->SetFillAmount(_goal > 0.0f ? _count / _goal : 1.0f);
    }
    if (goalText != nullptr) {
        goalText->SetText(FloatText(_count) + " / " + FloatText(_goal));
    }
    if (goalIcon != nullptr) {
        goalIcon->SetSprite(goalsSprites.GetValue(config.LevelGoal()));
    }
    const int price = ContinuePrice();
    if (continueButton != nullptr) {
        continueButton->SetInteractable(_storage->HasResource(Resource::Sugar, price));
    }
    if (_continuePriceText != nullptr) {
        _continuePriceText->SetText(PriceFormatter::GetPriceString(Resource::Sugar, price, *_texts));
    }
    // A level without a time limit gives clients instead of time: BonusTime 15 shows "+15" on a
    // timed level, ClientsForContinue 3 shows "+3" on an untimed one.
    const bool untimed = config.LevelTime() <= 0;
    const std::string bonus =
        "+" + (untimed ? std::to_string(config.ClientsForContinue()) : FloatText(config.BonusTime()));
    for (std::size_t i = 0; i < _imageToChangeList.size(); ++i) {
        if (i < _continueBonus.size() && _continueBonus[i] != nullptr) {
            _continueBonus[i]->SetText(bonus);
        }
        if (_imageToChangeList[i] != nullptr) {
            _imageToChangeList[i]->SetSprite(untimed ? _peopleSprite : _timerSprite);
        }
    }
    // A count of 1 against a target of 8 gives 12.5, which LogLevelFailed gets unrounded while the
    // progression event gets 12. With no target the score is 0, though the bar above is full. The
    // events below go out on every call, so SetUpView should run once per loss.
    const float score = _goal > 0.0f ? _count / _goal * 100.0f : 0.0f;
    const int completed = _level->GetContinuousLevelNum();
    _analytics->LogEvent("screenview_level_" + std::to_string(completed) + "_lose");
    _analytics->LogLevelFailed(RestTruck(*_level) + "_" + std::to_string(completed), score);
    // Halves round to even.
    _analytics->SendProgressionEvent(ProgressionStatus::Fail, "level", ProgressionRest(*_level),
                                     ProgressionLevel(*_level), static_cast<int>(std::nearbyint(score)));
}

std::string LoseWindow::LevelSuffix() const {
    // LevelNum 4 in restaurant 1 with the truck name "Truck" gives "1Truck__5".
    return RestTruck(*_level) + "__" + std::to_string(_level->LevelNum() + 1);
}

void LoseWindow::Restart() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    _analytics->SendDesignEvent("retry:0" + LevelSuffix());
    _analytics->SendProgressionEvent(ProgressionStatus::Start, "level", ProgressionRest(*_level),
                                     ProgressionLevel(*_level));
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) + "_lose_retry");
    _level->Restart();
}

void LoseWindow::ContinueForSugar() {
    if (_leaving || !IsOpened()) {
        return;
    }
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) +
                         "_lose_continue");
    _analytics->SendDesignEvent("buy:ingamecurrency:0" + LevelSuffix() + "__fail");
    // The tap is already logged by now, so the events count attempts, paid or not. A failed
    // subtraction leaves the window open for another choice.
    if (_storage->SubtractResource(Resource::Sugar, ContinuePrice())) {
        Continue();
    }
}

void LoseWindow::ContinueForAdClick() {
    if (_leaving || !IsOpened()) {
        return;
    }
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) +
                         "_lose_continue");
    _analytics->SendDesignEvent("ads:rewarded:0" + LevelSuffix() + "__fail");
    if (!_ads->IsInternetReachable()) {
        _errorWindow->Show();
        return;
    }
    // The callback can run after this method has returned, so the window is checked again: a
    // reward arriving once it has closed does not continue the level.
    _ads->ShowRewarded([this](bool rewarded) {
        if (rewarded && IsOpened()) {
            Continue();
        }
    });
}

void LoseWindow::Continue() {
    _level->Continue();
    Hide();
}

void LoseWindow::BackToMenu() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    _analytics->LogEvent("button_level_" + std::to_string(_level->GetContinuousLevelNum()) + "_lose_close");
    _analytics->SendDesignEvent("exit:fail:0" + RestTruck(*_level) + "__level" +
                                std::to_string(_level->LevelNum() + 1));
    _level->Exit();
}

}  // namespace Zuzuvidi::UI
