/*
 * Sells the step from an item's current level to the next. Show stores the item, its level and the
 * face to use, fills the widgets and reports the screen; the buy buttons later act on that stored
 * state, so nothing can be bought before a first Show. Both purchases take the same path: look up
 * the price, subtract it, tell the handlers, hide. When that fails, the window stays open under
 * the popup and NotEnoughMoneyHandler is told instead.
 */
#include "meta/upgrades/BuyUpgradeWindow.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/time/TimeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/StarsView.h"
#include "meta/upgrades/DeliveryTimer.h"
#include "meta/upgrades/UpgradeAnalytics.h"
#include "meta/upgrades/UpgradeBadges.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/PriceFormatter.h"
#include "progress/ProgressManager.h"
#include "progress/profile/PlayerProfile.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/upgrades/UpgradeShopItem.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

namespace {

// Level tables can be shorter than the level asked for, so a negative index or one past the end
// gives null and callers choose their own fallback. With three entries, index 2 is the last that
// gives a value.
template <typename T>
const T* At(const std::vector<T>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size()
               ? &table[static_cast<std::size_t>(index)]
               : nullptr;
}

// Widgets are optional: one that isn't assigned is skipped, so a layout may leave out labels or
// buttons.
void SetText(Engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

void SetVisible(Engine::Button* button, bool visible) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(visible);
    }
}

}  // namespace

void BuyUpgradeWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _resourceStorage = &container.Get<ResourceStorage>();
    _clock = &container.Get<ProgressManager>().Clock();
    _notEnoughPopup = &container.Get<NotEnoughPopup>();
    _analytics = &container.Get<IUpgradeAnalytics>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

// The subscriptions are kept in _clicks because the listeners capture this window.
void BuyUpgradeWindow::Awake() {
    BaseWindow::Awake();
    if (_buyBtn != nullptr) {
        _clicks += _buyBtn->AddListener([this] { BuyUpgrade(); });
    }
    if (_fastDeliveryBtn != nullptr) {
        _clicks += _fastDeliveryBtn->AddListener([this] { BuyFastDelivery(); });
    }
}

// The property views are hidden whenever the window is disabled, whichever way that came about,
// and Show fills them again.
void BuyUpgradeWindow::OnDisable() {
    for (UpgradePropertyView* view : {_speedView, _slotsView, _costView}) {
        if (view != nullptr) {
            view->Hide();
        }
    }
}

// While the popup is open on top, the back button must not close this window underneath it.
void BuyUpgradeWindow::OnBackButtonClick() {
    if (_notEnoughPopup->IsOpened()) {
        return;
    }
    BaseWindow::OnBackButtonClick();
}

// A null item leaves the window untouched. A delivery note, when there is one, selects the
// fast-delivery face; restLevel goes only into the analytics texts.
void BuyUpgradeWindow::Show(std::shared_ptr<const UpgradeShopItem> shopItem, int currentLvl,
                            std::shared_ptr<Profile::DeliveryNote> deliveryNote, int restLevel) {
    if (!shopItem) {
        return;
    }
    _shopItem = std::move(shopItem);
    _isDelivery = deliveryNote != nullptr;
    _itemLevel = currentLvl;
    const UpgradeShopItem& item = *_shopItem;
    // The picture shows what is being bought, so it looks one level ahead, while price and
    // delivery time are read at the current level. For currentLvl 0 that means icon 1, two stars,
    // price 0 and delivery time 0.
    if (const std::string* icon = At(item.Icons(), currentLvl + 1);
        icon != nullptr && _itemImage != nullptr) {
        _itemImage->SetSprite(*icon);
    }
    if (_stars != nullptr) {
        _stars->Show(currentLvl + 2);
    }
    const int* seconds = At(item.DeliveryTime(), currentLvl);
    // An item with no delivery time for this level shows a zero duration.
    SetText(_deliveryTimeText, Engine::FormatConstant(Engine::TimeSpan::FromSeconds(seconds ? *seconds : 0)));
    const std::pair<const Optional<Property>*, UpgradePropertyView*> properties[] = {
        {&item.Speed, _speedView}, {&item.Cargo, _slotsView}, {&item.Cost, _costView}};
    for (const auto& [property, view] : properties) {
        if (view == nullptr) {
            continue;
        }
        if (property->Enabled()) {
            // The view gets the value now and the value after the purchase, for level 1 those of
            // levels 1 and 2. A property the item doesn't have hides its view, so nothing from an
            // earlier item remains.
            view->Show(property->Value().GetValue(currentLvl), property->Value().GetValue(currentLvl + 1));
        } else {
            view->Hide();
        }
    }
    BaseWindow::Show();
    if (_isDelivery) {
        if (_deliveryTimer != nullptr) {
            // The countdown closes the window through the same Hide as a purchase does.
            _deliveryTimer->SetTimer(static_cast<float>(deliveryNote->GetSecondsLeft(*_clock)),
                                     [this] { Hide(); });
        }
        if (const ResourcePrice* price = At(item.FastDeliveryPrices(), currentLvl)) {
            SetText(_deliveryPriceText, PriceFormatter::GetPriceString(*price, *_texts));
        }
        // The label of the other face is emptied, since the same window serves both.
        SetText(_priceText, "");
    } else if (const ResourcePrice* price = At(item.Price(), currentLvl)) {
        SetText(_priceText, PriceFormatter::GetPriceString(*price, *_texts));
        SetText(_deliveryPriceText, "");
    }
    if (_deliveryGroup != nullptr) {
        _deliveryGroup->SetActive(_isDelivery);
    }
    SetVisible(_buyBtn, !_isDelivery);
    SetVisible(_fastDeliveryBtn, _isDelivery);
    _restLevel = restLevel;
    // Show runs many times but these listeners must be added once; otherwise each opening would
    // add another close event to every click.
    if (!_isButtonsSubscribed) {
        _isButtonsSubscribed = true;
        for (Engine::Button* close : {_hideButton, _secondHideButton}) {
            if (close != nullptr) {
                _clicks += close->AddListener([this] { LogCloseEvent(); });
            }
        }
    }
    _analytics->LogEvent(UpgradeTexts::BuyScreen(_restLevel));
}

void BuyUpgradeWindow::Hide() {
    // Resetting first drops the pending time-over action, so a countdown can't call Hide again on
    // a window already closed.
    if (_deliveryTimer != nullptr) {
        _deliveryTimer->ResetTimer();
    }
    BaseWindow::Hide();
}

void BuyUpgradeWindow::BuyUpgrade() {
    if (!_shopItem) {
        return;
    }
    const UpgradeShopItem& item = *_shopItem;
    const ResourcePrice* price = At(item.Price(), _itemLevel);
    // SubtractResources both checks and pays, so its result decides the branch and the reports
    // below follow only a completed payment. A level without a price takes the not-enough path and
    // nothing is subtracted.
    if (price != nullptr && _resourceStorage->SubtractResources(*price)) {
        const int restNum = item.RestarauntNum();
        // Only the Glimbleberry part of the price decides which of the two events is sent.
        _analytics->LogEvent(price->GetValue(Resource::Glimbleberry) > 0
                                 ? UpgradeTexts::BoughtForBerries(_restLevel)
                                 : UpgradeTexts::BoughtFree(_restLevel));
        _analytics->LogUpgrade(UpgradeTexts::UpgradeId(restNum, item.Name()), _itemLevel);
        _analytics->LogUiElementClicked(UpgradeTexts::ShopElement(restNum, item.Name()),
                                        UpgradeTexts::InGameCurrency);
        _analytics->SendProgressionEvent(Analytics::ProgressionStatus::Complete, "upgrade",
                                         UpgradeTexts::ProgressionRestaurant(restNum),
                                         UpgradeTexts::ProgressionLevel(_itemLevel));
        // The item is kept alive through the handlers, which may show this window again.
        const auto bought = _shopItem;
        BuyUpgradeHandler.Invoke(*bought);
        Hide();
        return;
    }
    _analytics->LogEvent(UpgradeTexts::NotEnoughScreen(_restLevel));
    // The popup gets the event names for its two choices, filled in with this window's restLevel.
    _notEnoughPopup->Show(UpgradeTexts::NotEnoughShop(_restLevel), UpgradeTexts::NotEnoughCancel(_restLevel));
    NotEnoughMoneyHandler.Invoke(item);
}

void BuyUpgradeWindow::BuyFastDelivery() {
    if (!_shopItem) {
        return;
    }
    // The local copy keeps the item and its price table alive even if a handler calls Show and
    // replaces _shopItem.
    const auto item = _shopItem;
    const ResourcePrice* price = At(item->FastDeliveryPrices(), _itemLevel);
    if (price != nullptr && _resourceStorage->SubtractResources(*price)) {
        BuyFastDeliveryHandler.Invoke(*item);
        Hide();
        return;
    }
    // Unlike BuyUpgrade, this path passes no event names to the popup and logs no event of its
    // own.
    _notEnoughPopup->Show("", "");
    NotEnoughMoneyHandler.Invoke(*item);
}

void BuyUpgradeWindow::LogCloseEvent() {
    _analytics->LogEvent(UpgradeTexts::BuyWindowClosed(_restLevel));
}

}  // namespace Zuzuvidi::UI
