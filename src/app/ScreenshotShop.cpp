/*
 * Drives the running game to a shop screen by the same steps a player's clicks would cause. The
 * one function finds the map's shop, shows the restaurant, picks the tile by item name and clicks
 * it, playing half a second after each step so windows can open and settle. Failures come back as
 * text.
 */
#include "app/ScreenshotShop.h"

#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/upgrades/BuyUpgradeWindow.h"
#include "meta/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradeShopItemView.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/upgrades/UpgradePurchase.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

std::string OpenUpgradeShop(GameSession& game, int restNum, const std::string& item, bool buyFirst) {
    auto& container = game.World().ActiveScene().GetContainer();
    // Optional: only the map has a shop.
    auto* shop = container.TryGet<UI::UpgradeShop>();
    if (shop == nullptr) {
        return "this scene has no upgrade shop";
    }
    shop->ShowRestaraunt(restNum);
    game.Advance(0.5);
    if (item.empty()) {
        return "";
    }
    UI::UpgradeShopItemView* tile = nullptr;
    for (auto* view : shop->_shopItemViews) {
        // Tiles without an item and inactive ones are passed over. If two active tiles share the
        // name, the last one wins.
        if (view->Item() && view->Item()->Name() == item && view->GetGameObject().ActiveSelf()) {
            tile = view;
        }
    }
    if (tile == nullptr) {
        return "restaurant " + std::to_string(restNum) + "'s shop has no item \"" + item + "\"";
    }
    if (buyFirst) {
        auto& progress = game.Progress();
        const int level = Upgrades::CurrentLevel(progress, *tile->Item());
        const auto& prices = tile->Item()->Price();
        // At the last level no price is left: with 3 prices, level 2 grants prices[2] and level 3
        // grants nothing.
        if (static_cast<std::size_t>(level) < prices.size()) {
            for (Resource resource : AllValues<Resource>()) {
                progress.SetResources(resource,
                                      progress.GetResources(resource) +
                                          prices[static_cast<std::size_t>(level)].GetValue(resource));
            }
            // The amounts were written to the progress directly, so the storage reloads them
            // before the purchase.
            game.World().ProjectContainer().Get<ResourceStorage>().Reload();
        }
        tile->OnClick();
        game.Advance(0.5);
        container.Get<UI::BuyUpgradeWindow>().BuyUpgrade();
        game.Advance(0.5);
    }
    tile->OnClick();
    game.Advance(0.5);
    return "";
}

}  // namespace Zuzuvidi::App
