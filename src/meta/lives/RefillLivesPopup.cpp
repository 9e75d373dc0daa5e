/*
 * Sells one life at a time and redraws itself from the LivesView that opened it. Both purchases go
 * through the resource storage, then have the view read the lives again, then refresh the popup;
 * the order matters because the popup shows the view's cached count, not the storage. Whether the
 * lives are full is worked out in UpdateView and kept, and the purchase methods refuse on that
 * kept value. An open popup also refreshes every fifth frame, which moves its countdown along.
 */
#include "meta/lives/RefillLivesPopup.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/lives/LivesView.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/PriceFormatter.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/RewardedAds.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void RefillLivesPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _storage = &container.Get<ResourceStorage>();
    _notEnoughPopup = &container.Get<NotEnoughPopup>();
    _errorWindow = &container.Get<RewardedAdErrorWindow>();
    _ads = &container.Get<IRewardedAds>();
    _analytics = &container.Get<IWindowAnalytics>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void RefillLivesPopup::Awake() {
    BaseWindow::Awake();
    if (_cancelButton != nullptr) {
        _clicks += _cancelButton->AddListener([this] { Hide(); });
    }
    if (_buyForSugarBtn != nullptr) {
        _clicks += _buyForSugarBtn->AddListener([this] { BuyLifeForSugar(); });
    }
    if (_buyForAdsBtn != nullptr) {
        _clicks += _buyForAdsBtn->AddListener([this] { BuyLifeForAds(); });
    }
}

// An ad that finishes loading updates its button at once instead of at the next periodic refresh.
// OnDisable drops the subscription, so a disabled popup is not redrawn by it.
void RefillLivesPopup::OnEnable() {
    _rewardedLoaded = _ads->RewardedLoadedHandler().Subscribe([this] { UpdateView(); });
}

void RefillLivesPopup::OnDestroy() {
    _clicks.Clear();
    _rewardedLoaded.Reset();
    BaseWindow::OnDestroy();
}

void RefillLivesPopup::Show(ILivesView& livesView) {
    // The map's lives are shown by the LivesView; another view has no countdown to show.
    _livesView = dynamic_cast<LivesView*>(&livesView);
    // The view is stored before this because the refresh reads from it. The call without arguments
    // is BaseWindow's, brought in by the using declaration.
    Show();
    Refresh();
    _analytics->LogEvent("screenview_refilllives");
}

void RefillLivesPopup::Update() {
    if (IsOpened() && GetWorld().GetTime().FrameCount() % 5 == 0) {
        Refresh();
    }
}

void RefillLivesPopup::Refresh() {
    UpdateTexts();
    UpdateView();
}

void RefillLivesPopup::UpdateTexts() {
    if (_livesView == nullptr) {
        return;
    }
    if (_livesCountText != nullptr) {
        _livesCountText->SetText(std::to_string(_livesView->LivesCount()));
    }
    if (_timer != nullptr) {
        _timer->SetText(_livesView->TimerText());
    }
    if (_priceText != nullptr) {
        _priceText->SetText(PriceFormatter::GetPriceString(_lifePrice, *_texts));
    }
}

void RefillLivesPopup::UpdateView() {
    // Without a LivesView the popup counts as not full, so the purchase buttons stay on offer and
    // the close button is hidden.
    _full = _livesView != nullptr && _livesView->LivesCount() == LivesView::MaxLives;
    if (_descriptionText != nullptr) {
        _descriptionText->SetText(_texts->GetString(_full ? "ui_life_full" : "ui_life_txt"));
    }
    if (_buyForAdsBtn != nullptr) {
        _buyForAdsBtn->SetInteractable(_ads->IsRewardedAdReady());
        _buyForAdsBtn->GetGameObject().SetActive(!_full);
    }
    if (_buyForSugarBtn != nullptr) {
        _buyForSugarBtn->GetGameObject().SetActive(!_full);
    }
    if (_cancelButton != nullptr) {
        _cancelButton->GetGameObject().SetActive(_full);
    }
    if (_timer != nullptr) {
        _timer->GetGameObject().SetActive(!_full);
    }
}

void RefillLivesPopup::BuyLifeForSugar() {
    if (_full) {
        return;
    }
    if (_storage->BuyLives(1, _lifePrice)) {
        if (_livesView != nullptr) {
            // With 4 lives before, the view now holds 5, so Refresh swaps the purchase buttons for
            // the close button.
            _livesView->CheckLives();
        }
        Refresh();
    } else {
        _notEnoughPopup->Show("", "");
    }
    _analytics->SendDesignEvent("buy:ingamecurrency:morelives");
}

void RefillLivesPopup::BuyLifeForAds() {
    if (_full) {
        return;
    }
    if (!_ads->IsInternetReachable()) {
        _errorWindow->Show();
        return;
    }
    // The life is granted in the callback, and only when the ad reports a reward; the event below
    // does not depend on that result.
    _ads->ShowRewarded([this](bool rewarded) {
        if (!rewarded) {
            return;
        }
        // The ad stands in for payment, so the price is 0.
        _storage->BuyLives(1, Resource::Glimbleberry, 0);
        if (_livesView != nullptr) {
            _livesView->CheckLives();
        }
        Refresh();
    });
    _analytics->SendDesignEvent("ads:rewarded:morelives");
}

}  // namespace Zuzuvidi::UI
