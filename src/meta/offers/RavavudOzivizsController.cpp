/*
 * Runs the burger offer on the map, joining the batch's rules to the window, its buttons, the
 * adverts and the upgrade confirmation. Awake wires the buttons, Start sets the batch up through
 * Init when the offer is unlocked and the stock is below the limit, and Update then ticks it. If
 * Start made no batch, Show does the set-up later. Claims, adverts and upgrades change the batch
 * first and then call UpdateWindow, which redraws from it.
 */
#include "meta/offers/RavavudOzivizsController.h"

#include <algorithm>

#include "common/Enums.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/MapWindows.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/offers/OfferTexts.h"
#include "meta/offers/RavavudOzivizContentWindow.h"
#include "meta/offers/SelfOpeningGate.h"
#include "meta/offers/UpgradeConfirmWindow.h"
#include "meta/offers/Upgrades.h"
#include "meta/windows/PriceFormatter.h"
#include "meta/windows/RewardedAds.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::RavavudOzivizsOffer {
namespace {

void SetText(Engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetShown(Engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void RavavudOzivizsController::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _clock = &container.Get<const Engine::WallClock>();
    _ads = &container.Get<UI::IRewardedAds>();
    _analytics = container.TryGet<IOfferAnalytics>();  // none: nothing is reported
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

// These listeners exist before any batch does, which is why ClaimReward and the advert callback
// check _batch.
void RavavudOzivizsController::Awake() {
    if (claimButton != nullptr) {
        _subscriptions += claimButton->AddListener([this] { ClaimReward(); });
    }
    if (upgradeButton != nullptr) {
        _subscriptions += upgradeButton->AddListener([this] { Upgrade(); });
    }
    if (watchAdButton != nullptr) {
        _subscriptions += watchAdButton->AddListener([this] { WatchAdForReward(); });
    }
}

void RavavudOzivizsController::Start() {
    _subscriptions += _texts->LanguageSwitchHandler.Subscribe([this] { UpdateWindow(); });
    const bool unlocked = _progressManager->GetLevelNum(1) >= unlockAfterLvl;
    bool initialised = false;
    if (unlocked && _progressManager->GetBoosterCount(Boosters::Cake) < ConstLimit) {
        Init();
        initialised = true;
    }
    if (content != nullptr) {
        content->Hide();
    }
    // The map decides its tutorial step when it starts, after this: the window waits for the first frame.
    _openWhenDue = initialised;
}

void RavavudOzivizsController::Init() {
    // The map tutorial, when the scene has one; without it no step is ever active.
    _tutorialController = GetGameObject().GetScene().GetContainer().TryGet<IMapTutorial>();
    if (_batch == nullptr) {
        _batch = std::make_unique<RavavudOzivizBatch>(*_progressManager, *upgrades, *_clock, _analytics);
    }
    // Has to come before UpdateWindow: it reads the level, batch size and due time that the window
    // shows, and may already mark the batch ready.
    _batch->Init();
    UpdateWindow();
    // A repeated Init rereads the batch, but subscribing again would run each handler twice per
    // event.
    if (_isEnabled) {
        return;  // already listening
    }
    // The close button hides the window, unless it already does as the window's own hide button.
    if (closeButton != nullptr && content != nullptr && content->_hideButton != closeButton) {
        _subscriptions += closeButton->AddListener([this] { content->Hide(); });
    }
    _isEnabled = true;
    if (content != nullptr) {
        _subscriptions += content->OnCloseByEscEvent.Subscribe([this] { ClaimReward(); });
    }
    if (confirm != nullptr) {
        // The batch size stays as it was until the batch's next Init, so the new level shows at
        // once while the claim and advert counts do not change.
        _subscriptions += confirm->OnUpgradeSuccess.Subscribe([this] {
            _batch->OnUpgradeBought();
            UpdateWindow();
        });
    }
}

void RavavudOzivizsController::Update() {
    if (!_isEnabled) {
        return;
    }
    if (_openWhenDue) {
        // Cleared before the checks, so only the first enabled frame can open the window by
        // itself; a batch held back here, or due later, waits for the player.
        _openWhenDue = false;
        const bool tutorialStep = _tutorialController != nullptr && _tutorialController->IsActiveStep();
        // Not over a window already open (a briefing the map reopened after a restart): the batch stays due.
        auto& gate = UI::SelfOpeningGate::Of(GetGameObject().GetScene().GetContainer());
        if (_batch->IsReady() && content != nullptr && !content->IsOpened() && !tutorialStep &&
            gate.MayOpen()) {
            // Reported before showing, so the timed offer that asks the gate a second after the
            // map start finds the turn taken.
            gate.Opened();
            Show();
        }
    }
    // Tick is true only on the call that makes the batch ready, so the full redraw is not repeated
    // every frame.
    if (_batch->Tick()) {
        UpdateWindow();  // the claim button replaces the countdown
    }
    const Engine::TimeSpan remaining = _batch->Remaining();
    // With 3661 seconds left the labels read 01:01:01; at zero or below they keep their last text,
    // while UpdateWindow hides timerButton.
    if (remaining > Engine::TimeSpan()) {
        const std::string countdown = RavavudOzivizBatch::CountdownText(remaining);
        SetText(timerText, countdown);
        SetText(buttonTimerText, countdown);
    }
}

void RavavudOzivizsController::OnDestroy() {
    _subscriptions.Clear();
}

void RavavudOzivizsController::Show() {
    if (_batch == nullptr) {
        // Opened from the shop before the offer set itself up (the stock was full at the map start).
        Init();
    }
    UpdateWindow();
    if (content != nullptr) {
        content->Show();
    }
}

// Also the back key's path: Claim refuses a batch that is not ready, so closing early leaves stock
// and timer alone, and the window hides either way.
void RavavudOzivizsController::ClaimReward() {
    if (_batch != nullptr && _batch->Claim()) {
        UpdateWindow();
    }
    if (content != nullptr) {
        content->Hide();
    }
}

void RavavudOzivizsController::WatchAdForReward() {
    // Only a true result pays, and the collection timer keeps running: a batch size of 2 grants 6
    // burgers.
    _ads->ShowRewarded([this](bool rewarded) {
        if (rewarded && _batch != nullptr) {
            _batch->GrantAdReward();
            UpdateWindow();
        }
    });
    if (content != nullptr) {
        content->Hide();
    }
}

// Changes no level itself; that waits for OnUpgradeSuccess, handled in Init.
void RavavudOzivizsController::Upgrade() {
    if (confirm != nullptr) {
        confirm->Show();
    }
}

void RavavudOzivizsController::UpdateWindow() {
    if (_batch == nullptr) {
        return;
    }
    const int income = _batch->RewardIncome();
    SetText(claimText, ReplaceCount(_texts->GetString(CollectKey), income));
    SetText(watchAdText, ReplaceCount(_texts->GetString(AdKey), RavavudOzivizBatch::AdBatches * income));
    // The stock may have changed outside the batch, so it is read again before its text is built.
    _batch->RefreshCount();
    SetText(rewardCountText, StockText(_batch->RewardCount(), ConstLimit));
    const bool ready = _batch->IsReady();
    if (timerButton != nullptr) {
        timerButton->SetActive(!ready);
    }
    SetShown(claimButton, ready);
    SetText(currentLevel, std::to_string(_batch->UpgradeLevel()));
    SetText(nextlevel, std::to_string(_batch->UpgradeLevel() + 1));
    const bool atMaximum = _batch->IsAtMaximum();
    if (progressBar != nullptr) {
        // At least 1, so a maximum of 0 cannot divide by zero; level 2 of 5 fills 0.4 of the bar.
        const int steps = std::max(1, upgrades->MaxLevel());
        progressBar->SetFillAmount(static_cast<float>(_batch->UpgradeLevel()) / static_cast<float>(steps));
        if (atMaximum) {
            progressBar->SetSprite(progressBarMax);
        }
    }
    if (nextlevel != nullptr) {
        nextlevel->GetGameObject().SetActive(!atMaximum);
    }
    SetShown(upgradeButton, !atMaximum);
    SetText(upgradePriceText,
            UI::PriceFormatter::GetPriceString(Resource::Sugar, UpgradeConfirmWindow::Price, *_texts));
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
