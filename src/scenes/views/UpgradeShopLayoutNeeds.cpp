/*
 * Lists the widgets that the upgrade shop and its purchase window must find in their layouts, each
 * as a path and the kind of part expected there. The two lists are built on first use and then
 * shared by reference, while the text keys are returned as a fresh vector. Repeated parts, such as
 * the tiles and the old and new values of a property, are generated in loops, so their paths
 * follow one pattern.
 */
#include "scenes/views/UpgradeShopLayoutNeeds.h"

namespace Zuzuvidi::Views {

using Part = UiWidgetNeed::Part;

// Tiles count from 1, so 3 gives "UpgradeShop/Panel/Tiles/Tile3". The number is not checked
// against UpgradeShopTiles.
std::string UpgradeShopTilePath(int tile) {
    return "UpgradeShop/Panel/Tiles/Tile" + std::to_string(tile);
}

const std::vector<UiWidgetNeed>& UpgradeShopLayoutNeeds() {
    // Built once by the lambda; the returned reference stays valid until the program's static
    // objects are destroyed.
    static const std::vector<UiWidgetNeed> needs = [] {
        std::vector<UiWidgetNeed> list{{"UpgradeShop/Panel/HideButton", Part::Button}};
        // Each tile adds 11 parts, so 15 tiles and the hide button make 166 entries.
        for (int tile = 1; tile <= UpgradeShopTiles; ++tile) {
            const std::string path = UpgradeShopTilePath(tile);
            // These paths are relative to the tile. The empty one stands for the tile itself,
            // which must be a button; the others start with a slash because the tile's path ends
            // without one.
            for (const UiWidgetNeed& part : std::vector<UiWidgetNeed>{{"", Part::Button},
                                                                      {"/Icon", Part::Image},
                                                                      {"/Stars/Star1", Part::Object},
                                                                      {"/Stars/Star2", Part::Object},
                                                                      {"/Stars/Star3", Part::Object},
                                                                      {"/PriceTag", Part::Image},
                                                                      {"/PriceTag/Price", Part::Text},
                                                                      {"/DeliveryPrice", Part::Text},
                                                                      {"/Timer", Part::Text},
                                                                      {"/Recommended", Part::Object},
                                                                      {"/Notify", Part::Object}}) {
                list.push_back({path + part.path, part.part});
            }
        }
        return list;
    }();
    return needs;
}

const std::vector<UiWidgetNeed>& BuyUpgradeLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs = [] {
        // Ends with a slash, unlike a tile's path, so the parts below are named without a leading
        // one.
        const std::string panel = "BuyUpgradeWindow/Panel/";
        std::vector<UiWidgetNeed> list{{panel + "Icon", Part::Image},
                                       {panel + "Stars/Star1", Part::Object},
                                       {panel + "Stars/Star2", Part::Object},
                                       {panel + "Stars/Star3", Part::Object},
                                       {panel + "DeliveryTime", Part::Text},
                                       {panel + "Buy", Part::Button},
                                       {panel + "Buy/Price", Part::Text},
                                       {panel + "FastDelivery", Part::Button},
                                       {panel + "FastDelivery/Price", Part::Text},
                                       {panel + "Delivery", Part::Object},
                                       {panel + "Delivery/Timer", Part::Text},
                                       {panel + "HideButton", Part::Button}};
        // Each property needs a pair of texts, as in "BuyUpgradeWindow/Panel/Speed/Old" and
        // "BuyUpgradeWindow/Panel/Speed/New". A further property needs only its name here and the
        // matching pair in the layout.
        for (const char* property : {"Speed", "Slots", "Cost"}) {
            list.push_back({panel + property + "/Old", Part::Text});
            list.push_back({panel + property + "/New", Part::Text});
        }
        return list;
    }();
    return needs;
}

std::vector<std::string> UpgradeShopTextKeys() {
    return {"ui_ugr_lvl", "ui_max"};
}

}  // namespace Zuzuvidi::Views
