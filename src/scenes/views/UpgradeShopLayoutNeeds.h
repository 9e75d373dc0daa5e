#pragma once
// What the upgrade shop's builder reaches in its two layouts, checked when the content loads, and the text
// keys the shop looks up itself.

#include <string>
#include <vector>

#include "services/ui/UiLayout.h"

namespace Zuzuvidi::Views {

// Tiles of the shop's layout ("UpgradeShop/Panel/Tiles/Tile1".."TileN").
inline constexpr int UpgradeShopTiles = 15;
std::string UpgradeShopTilePath(int tile);  // from 1
const std::vector<UiWidgetNeed>& UpgradeShopLayoutNeeds();
const std::vector<UiWidgetNeed>& BuyUpgradeLayoutNeeds();
std::vector<std::string> UpgradeShopTextKeys();

}  // namespace Zuzuvidi::Views
