/*
 * Runs the upgrade window for one restaurant at a time. ShowRestaraunt stores the restaurant
 * number, fills the tiles and then calls Show, which works out the current level and broadcasts a
 * recommendation that the tiles pick up. Purchases and fast deliveries reported by the buy window
 * trigger a new recommendation. The restaurant number is shared by these steps, so it must be set
 * before Show runs.
 */
#include "meta/upgrades/UpgradeShop.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/UpgradeAnalytics.h"
#include "meta/upgrades/UpgradeShopItemView.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradePurchase.h"

namespace Zuzuvidi::UI {

void UpgradeShop::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _progressManager = &container.Get<ProgressManager>();
    _buyUpgradeWindow = &container.Get<BuyUpgradeWindow>();
    _analytics = &container.Get<IUpgradeAnalytics>();
}

void UpgradeShop::Start() {
    // After every tile's own subscription (made when it woke), so a purchase first clears the tiles' marks
    // and then marks the next recommendation.
    _subscriptions +=
        _buyUpgradeWindow->BuyUpgradeHandler.Subscribe([this](const auto&) { ShowRecommendation(); });
    _subscriptions +=
        _buyUpgradeWindow->BuyFastDeliveryHandler.Subscribe([this](const auto&) { ShowRecommendation(); });
}

void UpgradeShop::OnDestroy() {
    _subscriptions.Clear();
    BaseWindow::OnDestroy();
}

void UpgradeShop::OnBackButtonClick() {
    // While the buy window is open over the shop, the back button must not close the shop beneath
    // it.
    if (_buyUpgradeWindow->IsOpened()) {
        return;
    }
    BaseWindow::OnBackButtonClick();
}

// Restaurant numbers start at 1: number 1 maps to index 0, and 0 or a number past the end gives
// null.
const UpgradesList* UpgradeShop::ListOf(int restNum) const {
    if (restNum < 1 || static_cast<std::size_t>(restNum) > _upgradesLists.size()) {
        return nullptr;
    }
    return &_upgradesLists[static_cast<std::size_t>(restNum - 1)];
}

void UpgradeShop::ShowRestaraunt(int restNum) {
    _restLevel = restNum;
    const UpgradesList* list = ListOf(restNum);
    // Named local, because items may refer to it throughout the loop below.
    const UpgradeShopItems noItems;
    const auto& items = list != nullptr ? list->UpgradeItems() : noItems;
    for (std::size_t i = 0; i < _shopItemViews.size(); ++i) {
        UpgradeShopItemView* tile = _shopItemViews[i];
        if (tile == nullptr) {
            continue;
        }
        // With 6 tiles and 4 items, tiles 0 to 3 are filled and tiles 4 and 5 are hidden.
        if (i < items.size()) {
            tile->Init(items[i]);
        } else {
            tile->GetGameObject().SetActive(false);
        }
    }
    Show();
    _analytics->LogEvent(UpgradeTexts::ShopScreen(restNum));
}

void UpgradeShop::Show() {
    // Tested before BaseWindow::Show, so calling Show on a shop that is already active does not
    // raise the event again.
    if (!GetGameObject().ActiveSelf()) {
        OpenShopHandler.Invoke();
    }
    BaseWindow::Show();
    // The level after the one the progress has reached: 4 gives 5.
    _currentLevel = _progressManager->GetLevelNum(_restLevel) + 1;
    ShowRecommendation();
}

void UpgradeShop::Hide() {
    BaseWindow::Hide();
    // Undoes FreezeScroll, so a freeze does not last into the next opening.
    _scrollEnabled = true;
}

void UpgradeShop::ShowRecommendation() {
    if (_restLevel < 1 || static_cast<std::size_t>(_restLevel) > _recommendeds.size()) {
        return;
    }
    const auto item = Upgrades::RecommendedItem(
        *_progressManager, _recommendeds[static_cast<std::size_t>(_restLevel - 1)], _currentLevel);
    // There may be nothing to recommend, in which case no event is sent.
    if (item) {
        ShowRecommendationHandler.Invoke(*item);
    }
}

void UpgradeShop::CheckDelivery() {
    bool any = false;
    for (UpgradeShopItemView* tile : _shopItemViews) {
        // The call does not depend on the flag, so the remaining tiles are still checked after one
        // reports a delivery.
        if (tile != nullptr && tile->CheckDelivery()) {
            any = true;
        }
    }
    if (any) {
        _progressManager->SaveProfile();
    }
}

}  // namespace Zuzuvidi::UI
