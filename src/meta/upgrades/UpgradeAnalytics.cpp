/*
 * Builds the event names and ids the upgrade shop reports, each from its arguments alone. The
 * screen and button names share the stem made by Truck, while the rest have formats of their own.
 * Reports are matched by these exact strings, so changing a character starts a new event.
 */
#include "meta/upgrades/UpgradeAnalytics.h"

namespace Zuzuvidi::UI::UpgradeTexts {

namespace {
// The tail brings its own underscore: 2 and "_buy" give foodtruck_2_upgrade_buy, and an empty tail
// ends at "upgrade".
std::string Truck(int restNum, const char* tail) {
    return "foodtruck_" + std::to_string(restNum) + "_upgrade" + tail;
}
}  // namespace

std::string ShopScreen(int restNum) {
    return "screenview_" + Truck(restNum, "");
}
std::string BuyScreen(int restNum) {
    return "screenview_" + Truck(restNum, "_buy");
}
std::string BoughtForBerries(int restNum) {
    return "button_" + Truck(restNum, "_berries");
}
std::string BoughtFree(int restNum) {
    return "button_" + Truck(restNum, "_free");
}
std::string NotEnoughScreen(int restNum) {
    return "screenview_" + Truck(restNum, "_notenough");
}
std::string NotEnoughShop(int restNum) {
    return "button_" + Truck(restNum, "_notenough_shop");
}
std::string NotEnoughCancel(int restNum) {
    return "button_" + Truck(restNum, "_notenough_cancel");
}
std::string BuyWindowClosed(int restNum) {
    return "button_" + Truck(restNum, "_cancel");
}
std::string UpgradeId(int restNum, const std::string& itemName) {
    return std::to_string(restNum) + itemName;
}
std::string ShopElement(int restNum, const std::string& itemName) {
    return "upgradesShop_" + std::to_string(restNum) + "_" + itemName;
}
// The zero is a fixed prefix, not padding: 3 gives 03restNumber and 12 gives 012restNumber.
std::string ProgressionRestaurant(int restNum) {
    return "0" + std::to_string(restNum) + "restNumber";
}
// The closing 1 is appended as text, not added, so level 2 ends in level21.
std::string ProgressionLevel(int itemLevel) {
    return "upgrade___shopItem__level" + std::to_string(itemLevel) + "1";
}
std::string AppliedDesignEvent(int restNum, int levelBefore) {
    return "buy:rewarded:glimbleburger" + std::to_string(restNum) + "restNumberupgrade__" +
           std::to_string(levelBefore);
}

}  // namespace Zuzuvidi::UI::UpgradeTexts
