/*
 * Fills a booster card from its product once, in Start, and passes taps on to the product.
 * Construct has to run first, because Start reads the player's level and the text tables. Nothing
 * here repaints the card later, so the lock shows the level as it was at Start.
 */
#include "meta/shop/BoosterProductView.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/shop/Product.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void BoosterProductView::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _analytics = &container.Get<IWindowAnalytics>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void BoosterProductView::Start() {
    if (_booster == nullptr) {
        return;
    }
    if (_buyButton != nullptr) {
        _click = _buyButton->AddListener([this] { Buy(); });
    }
    if (_priceText != nullptr) {
        _priceText->SetText(_booster->GetBuyer().GetPriceString());
    }
    if (_countText != nullptr) {
        _countText->SetText("+" + std::to_string(_booster->Count));
    }
    if (_freeLabel != nullptr) {
        _freeLabel->SetActive(_booster->GetBuyer().IsFree());
    }
    // With _unlockAfterLvl at 4, a level number of 3 locks the card and 4 opens it; the label
    // names level 5.
    const bool locked = _progressManager->GetLevelNum(1) < _unlockAfterLvl;
    if (_lock != nullptr) {
        _lock->SetActive(locked);
    }
    if (_lockText != nullptr) {
        _lockText->SetText(_texts->GetString("ui_ugr_lvl") + " " + std::to_string(_unlockAfterLvl + 1));
    }
}

void BoosterProductView::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    _click.Reset();
}

void BoosterProductView::Buy() {
    if (_booster == nullptr) {
        return;
    }
    _booster->Buy(_flyingIcons ? _flyingIcons : std::function<void()>{});
    // For the name "Cake" the event reads "buy:ingamecurrency:Cake1".
    _analytics->SendDesignEvent("buy:ingamecurrency:" + _currentBonusNameString + "1");
}

}  // namespace Zuzuvidi::UI
