#include "meta/offers/RavavudOzivizShopButton.h"

#include "common/Enums.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/offers/OfferTexts.h"
#include "meta/offers/RavavudOzivizBatch.h"
#include "meta/offers/RavavudOzivizsController.h"
#include "meta/windows/BaseWindow.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

void RavavudOzivizShopButton::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _clock = &container.Get<const Engine::WallClock>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void RavavudOzivizShopButton::Start() {
    _languageSwitch = _texts->LanguageSwitchHandler.Subscribe([this] { Refresh(); });
    if (getButton == nullptr) {
        return;
    }
    _click = getButton->AddListener([this] {
        if (_controller != nullptr) {
            _controller->Show();
        }
        if (_shopWindow != nullptr) {
            _shopWindow->Hide();
        }
    });
}

void RavavudOzivizShopButton::OnEnable() {
    Refresh();
}

void RavavudOzivizShopButton::Refresh() {
    _controller = GetGameObject().GetScene().FindObjectOfType<RavavudOzivizsController>();
    ShowStock(_progressManager->GetBoosterCount(Boosters::Cake));
    _isLock = _progressManager->GetLevelNum(1) < _unlockAfterLvl;
    if (_lock != nullptr) {
        _lock->SetActive(_isLock);
    }
    if (_lockText != nullptr) {
        _lockText->SetText(_texts->GetString(LockKey) + " " + std::to_string(_unlockAfterLvl + 1));
    }
    if (!_isLock) {
        // Never collected, or a text that cannot be read: due now (the offer rewrites it when it sets up).
        const auto read =
            RavavudOzivizBatch::ReadNextRewardTime(_progressManager->GetRavavudOzivizNextRewardTime());
        _nextRewardTime = read ? *read : _clock->UtcNow();
    }
}

void RavavudOzivizShopButton::ShowStock(int stock) {
    _shownStock = stock;
    if (amountText != nullptr) {
        amountText->SetText(StockText(stock, RavavudOzivizBatch::ConstLimit));
    }
    if (getButton != nullptr) {
        getButton->GetGameObject().SetActive(stock < RavavudOzivizBatch::ConstLimit);
    }
}

void RavavudOzivizShopButton::Update() {
    // A collection or an advert changes the stock while the entry is shown.
    if (const int stock = _progressManager->GetBoosterCount(Boosters::Cake); stock != _shownStock) {
        ShowStock(stock);
    }
    if (_isLock || timerText == nullptr) {
        return;
    }
    // The offer's own time once it runs: a collection moves it on while this entry is shown.
    if (_controller != nullptr && _controller->Batch() != nullptr) {
        _nextRewardTime = _controller->Batch()->NextRewardTime();
    }
    // At most one interval, as the offer counts it once it sets up after a clock set back.
    const Engine::TimeSpan remaining =
        std::min(_nextRewardTime - _clock->UtcNow(),
                 Engine::TimeSpan::FromSeconds(RavavudOzivizBatch::RewardInterval));
    timerText->SetText(remaining > Engine::TimeSpan() ? RavavudOzivizBatch::CountdownText(remaining)
                                                      : _texts->GetString(CollectKey));
}

void RavavudOzivizShopButton::OnDestroy() {
    _click.Reset();
    _languageSwitch.Reset();
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
