/*
 * Turns an item's progress into what a shop tile shows, and carries out the upgrades paid for in
 * the buy window. UpdateView is the centre: it rereads the level and delivery note and picks the
 * state, and the timer, purchases and fast deliveries lead back to it. When a level is gained,
 * ReportApplied sends analytics, refreshes the tile and plays the pulse. The cached level and note
 * are what OnClick hands to the buy window, so they have to be refreshed after a change.
 */
#include "meta/upgrades/UpgradeShopItemView.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/StarsView.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/DeliveryTimer.h"
#include "meta/upgrades/UpgradeAnalytics.h"
#include "meta/upgrades/UpgradeBadges.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/windows/PriceFormatter.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradePurchase.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

namespace {

// The labels are optional, so a tile built without one still works.
void SetLabelText(Engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

// The icon grows by a quarter, springs back, and the price tag follows a moment later.
void Pulse(Engine::TweenRunner& tweens, const Engine::Component& owner, Engine::GameObject& object,
           float delay) {
    Engine::Transform& transform = object.GetTransform();
    const Engine::Vector2 scale = transform.LocalScale();
    const Engine::Vector2 big{scale.x + 0.25f, scale.y + 0.25f};
    // At t = 0 this is the scale found at the start and at t = 1 it is 0.25 larger on both axes;
    // from scale 1, t = 0.5 gives 1.125. The transform is held by reference and must outlive the
    // tween.
    auto set = [&transform, scale, big](float t) {
        transform.SetLocalScale({scale.x + (big.x - scale.x) * t, scale.y + (big.y - scale.y) * t});
    };
    tweens.To(set, 0.0f, 1.0f, 0.25f)
        .SetEase(Engine::Ease::InSine)
        .SetDelay(delay)
        .SetOwner(&owner)
        .OnComplete([&tweens, &owner, set] {
            // Runs the same setter backwards, so the object settles on the scale it started from.
            // This second tween needs the owner too, or KillOwner could not stop a pulse in its
            // spring-back phase.
            tweens.To(set, 1.0f, 0.0f, 1.0f).SetEase(Engine::Ease::OutElastic).SetOwner(&owner);
        });
}

}  // namespace

void UpgradeShopItemView::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _buyUpgradeWindow = &container.Get<BuyUpgradeWindow>();
    _analytics = &container.Get<IUpgradeAnalytics>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void UpgradeShopItemView::Awake() {
    if (_shop != nullptr) {
        _subscriptions += _shop->ShowRecommendationHandler.Subscribe(
            [this](const UpgradeShopItem& item) { OnRecommendationShow(item); });
    }
    _subscriptions += _buyUpgradeWindow->BuyUpgradeHandler.Subscribe(
        [this](const UpgradeShopItem& item) { OnItemBought(item); });
    _subscriptions += _buyUpgradeWindow->BuyFastDeliveryHandler.Subscribe(
        [this](const UpgradeShopItem& item) { OnFastDelivery(item); });
    if (_buyBtn != nullptr) {
        _subscriptions += _buyBtn->AddListener([this] { OnClick(); });
    }
}

void UpgradeShopItemView::OnDisable() {
    // The mark does not survive closing, so the shop has to announce its recommendation again when
    // it is shown.
    SetRecommended(false);
}

void UpgradeShopItemView::OnDestroy() {
    _subscriptions.Clear();
}

void UpgradeShopItemView::Init(std::shared_ptr<const UpgradeShopItem> upgradeShopItem) {
    _shopItem = std::move(upgradeShopItem);
    _currentRestLevel = _shopItem ? _shopItem->RestarauntNum() : 1;
    // Refreshed before activation, so the tile appears with the new item's contents and not the
    // previous ones.
    UpdateView();
    GetGameObject().SetActive(true);
}

int UpgradeShopItemView::GetCurrentLevel() {
    return _shopItem ? Upgrades::CurrentLevel(*_progressManager, *_shopItem) : 0;
}

bool UpgradeShopItemView::IsRecommended() const {
    return _recommendedObj != nullptr && _recommendedObj->ActiveSelf();
}

void UpgradeShopItemView::UpdateView() {
    // Drop the old note and countdown before choosing a state. Otherwise OnClick could pass on a
    // note that no longer applies, or the old timer could fire for a different item.
    _deliveryNote = nullptr;
    if (_deliveryTimer != nullptr) {
        _deliveryTimer->ResetTimer();
    }
    if (!_shopItem) {
        return;
    }
    const UpgradeShopItem& item = *_shopItem;
    _currentItemLvl = GetCurrentLevel();
    if (_stars != nullptr) {
        // Levels count from 0 and stars from 1, so an item that was never upgraded shows one star.
        _stars->Show(_currentItemLvl + 1);
    }
    // The icon is indexed by level; a level beyond the list keeps the current sprite.
    if (_iconImage != nullptr && static_cast<std::size_t>(_currentItemLvl) < item.Icons().size()) {
        _iconImage->SetSprite(item.Icons()[static_cast<std::size_t>(_currentItemLvl)]);
    }
    const int won = _progressManager->GetLevelNum(_currentRestLevel);
    // Items with no unlock level are available from the start, so they are not checked for a
    // new-item badge.
    if (item.UnlockAfterLvl() > 0 && _notify != nullptr) {
        _notify->Check(item, won);
    }
    // An item that unlocks after level 5 is locked at 4 and open at 5. Returning here also means a
    // locked item's delivery note is not looked at.
    if (won < item.UnlockAfterLvl()) {
        ShowLocked();
        return;
    }
    if (_buyBtn != nullptr) {
        // The locked and maximum states disable the button, so it is enabled again before the
        // remaining states are considered.
        _buyBtn->SetInteractable(true);
    }
    if (const auto note = Upgrades::FindDeliveryNote(*_progressManager, item)) {
        if (!note->IsComplete(_progressManager->Clock())) {
            ShowDelivery(note);
            return;
        }
        // The note must go before ApplyUpgrade, which ends in another UpdateView. If it were still
        // there, that refresh would find it complete and apply the upgrade again.
        _progressManager->RemoveDeliveryNote(*note);
        ApplyUpgrade(_currentItemLvl);  // refreshes again
        return;
    }
    // Levels 0 and 1 still have a next step to buy; from level 2 on the tile shows the maximum.
    if (_currentItemLvl > 1) {
        ShowMaximum();
    } else {
        ShowPrice();
    }
}

void UpgradeShopItemView::ShowLocked() {
    _state = State::Locked;
    if (_priceTagImage != nullptr) {
        _priceTagImage->SetSprite(_lockSprite);
    }
    // For an item that unlocks after level 5, the localized text is followed by " 5".
    SetLabelText(_priceTagText,
                 _texts->GetString("ui_ugr_lvl") + " " + std::to_string(_shopItem->UnlockAfterLvl()));
    if (_buyBtn != nullptr) {
        _buyBtn->SetInteractable(false);
    }
    SetLabelText(_deliveryPriceTagText, "");
}

void UpgradeShopItemView::ShowDelivery(std::shared_ptr<Profile::DeliveryNote> note) {
    _state = State::Delivery;
    // Kept so that OnClick can give the window the delivery in progress and OnFastDelivery can
    // remove it.
    _deliveryNote = note;
    if (_priceTagImage != nullptr) {
        _priceTagImage->SetSprite(_deliverySprite);
    }
    if (_deliveryTimer != nullptr) {
        // When the countdown ends, UpdateView runs again, finds the note complete and applies the
        // upgrade.
        _deliveryTimer->SetTimer(static_cast<float>(note->GetSecondsLeft(_progressManager->Clock())),
                                 [this] { UpdateView(); });
    }
    SetLabelText(_priceTagText, "");
    const auto& prices = _shopItem->FastDeliveryPrices();
    // Prices are indexed by the level being upgraded from, so level 0 uses the first entry. The
    // check guards against a list shorter than the levels.
    if (static_cast<std::size_t>(_currentItemLvl) < prices.size()) {
        SetLabelText(_deliveryPriceTagText, PriceFormatter::GetPriceString(
                                                prices[static_cast<std::size_t>(_currentItemLvl)], *_texts));
    }
}

void UpgradeShopItemView::ShowMaximum() {
    _state = State::Maximum;
    if (_priceTagImage != nullptr) {
        _priceTagImage->SetSprite(_maxSprite);
    }
    SetLabelText(_priceTagText, _texts->GetString("ui_max"));
    SetLabelText(_deliveryPriceTagText, "");
    if (_buyBtn != nullptr) {
        _buyBtn->SetInteractable(false);
    }
}

void UpgradeShopItemView::ShowPrice() {
    _state = State::Price;
    if (_priceTagImage != nullptr) {
        _priceTagImage->SetSprite(_regularSprite);
    }
    const auto& prices = _shopItem->Price();
    if (static_cast<std::size_t>(_currentItemLvl) < prices.size()) {
        SetLabelText(_priceTagText, PriceFormatter::GetPriceString(
                                        prices[static_cast<std::size_t>(_currentItemLvl)], *_texts));
    }
    SetLabelText(_deliveryPriceTagText, "");
}

void UpgradeShopItemView::OnClick() {
    if (!_shopItem) {
        return;
    }
    // The note is null unless the tile is in the delivery state, because UpdateView clears it and
    // ShowDelivery alone sets it.
    _buyUpgradeWindow->Show(_shopItem, _currentItemLvl, _deliveryNote, _currentRestLevel);
    if (_notify != nullptr) {
        _notify->Hide();
    }
}

void UpgradeShopItemView::OnItemBought(const UpgradeShopItem& item) {
    // The event reaches every subscribed tile, and the item's address tells which one it concerns.
    // The tile must therefore hold the same object that the window was opened with.
    if (_shopItem.get() == &item) {
        // Read before the purchase is processed, because the refresh in ReportApplied overwrites
        // _currentItemLvl.
        const int fromLevel = _currentItemLvl;
        const auto result = Upgrades::ReceivePurchase(*_progressManager, item);
        if (result == Upgrades::PurchaseResult::Applied) {
            ReportApplied(fromLevel);
        } else {
            // Nothing was applied yet, so a refresh is enough, for example to show a delivery that
            // has just begun.
            UpdateView();
        }
    }
    // Outside the item test on purpose: a purchase clears the mark on the other tiles too, before
    // the shop names the next item.
    SetRecommended(false);
}

void UpgradeShopItemView::OnFastDelivery(const UpgradeShopItem& item) {
    if (_shopItem.get() != &item) {
        return;
    }
    if (_deliveryTimer != nullptr) {
        // Stops the countdown first, so it cannot fire for a delivery that is being finished by
        // hand.
        _deliveryTimer->ResetTimer();
    }
    if (_deliveryNote) {
        // Removed before ApplyUpgrade for the same reason as in UpdateView: the refresh at its end
        // must not find this delivery again.
        _progressManager->RemoveDeliveryNote(*_deliveryNote);
        _deliveryNote = nullptr;
    }
    ApplyUpgrade(_currentItemLvl);
    const auto& levels = item.RecommendLevels();
    SetRecommended(std::find(levels.begin(), levels.end(), _currentRestLevel) != levels.end());
}

void UpgradeShopItemView::OnRecommendationShow(const UpgradeShopItem& item) {
    if (_shopItem.get() == &item) {
        SetRecommended(true);
    }
}

bool UpgradeShopItemView::CheckDelivery() {
    if (!_shopItem) {
        return false;
    }
    // The result lists the level each completed delivery started from, so two deliveries finished
    // together are reported separately. Returning true is what makes UpgradeShop::CheckDelivery
    // save the profile.
    const auto applied = Upgrades::CompleteDeliveries(*_progressManager, *_shopItem);
    for (int fromLevel : applied) {
        SendAppliedEvents(fromLevel);
    }
    return !applied.empty();
}

void UpgradeShopItemView::ApplyUpgrade(int fromLevel) {
    Upgrades::ApplyUpgrade(*_progressManager, *_shopItem, fromLevel);
    ReportApplied(fromLevel);
}

void UpgradeShopItemView::ReportApplied(int fromLevel) {
    SendAppliedEvents(fromLevel);
    // Refreshed before the animation, so the pulse plays on the new level's icon and price tag.
    UpdateView();
    PlayUpgradeAnimation();
}

void UpgradeShopItemView::SendAppliedEvents(int fromLevel) {
    // Built from the level before the upgrade, so going from 0 to 1 is reported with 0. An item
    // with both types sends the event twice, and one with neither sends nothing.
    const std::string event = UpgradeTexts::AppliedDesignEvent(_shopItem->RestarauntNum(), fromLevel);
    // One for each of the station and the food component the item raises.
    if (_shopItem->UpgradeType().Enabled()) {
        _analytics->SendDesignEvent(event);
    }
    if (_shopItem->FoodType().Enabled()) {
        _analytics->SendDesignEvent(event);
    }
}

void UpgradeShopItemView::PlayUpgradeAnimation() {
    auto& tweens = GetWorld().Tweens();
    // A pulse still running ends first, at rest size, so pulses never pile up.
    tweens.KillOwner(this);
    // Pulse treats the scale it finds as the rest size. An icon stopped at 1.1 would otherwise
    // settle at 1.1 and grow a little with each interrupted pulse.
    for (Engine::Image* image : {_iconImage, _priceTagImage}) {
        if (image != nullptr) {
            image->GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f});
        }
    }
    if (_iconImage != nullptr) {
        Pulse(tweens, *this, _iconImage->GetGameObject(), 0.0f);
    }
    if (_priceTagImage != nullptr) {
        Pulse(tweens, *this, _priceTagImage->GetGameObject(), 0.01f);
    }
}

void UpgradeShopItemView::SetRecommended(bool on) {
    if (_recommendedObj != nullptr) {
        _recommendedObj->SetActive(on);
    }
}

}  // namespace Zuzuvidi::UI
