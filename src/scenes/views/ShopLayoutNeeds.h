#pragma once
// What the shop's builder reaches in its layouts, checked when the content loads. The shop's pages hold one
// card per product of the catalogue, named after the product; a card has the parts its kind of product shows.

#include <string>
#include <vector>

#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "services/ui/UiLayout.h"

namespace Zuzuvidi::Shop {
class Product;
class ProductList;
}  // namespace Zuzuvidi::Shop

namespace Zuzuvidi::Views {

inline constexpr const char* ShopLayout = "shop";
inline constexpr const char* ShopButtonLayout = "shopbutton";
inline constexpr const char* ShopNoticeLayout = "shopnotice";
// The map's button that opens the shop, as a path under the map's canvas object.
inline constexpr const char* ShopButtonWidget = "ShopButton";

// The shop's own counters of the two currencies ("ShopWindow/Panel/Wallet/Glimbleberry", with an Icon and a
// Text), which its currency flights land on.
std::string ShopWalletPath(Resource resource);
// A product's flight: the icons of the group named after the product under ShopFlightsPath fly when it is
// granted. Each icon is named after what it carries and a number ("Glimbleberry1", "Cake2"): a currency
// lands on the shop's counter of it, a booster on the stock shown on the product's card.
inline constexpr const char* ShopFlightsPath = "ShopWindow/Panel/Flights";
// The finish point of an icon of the flight of the product whose card is at cardPath; empty when the icon's
// name carries nothing the shop counts.
std::string ShopFlightFinish(const std::string& cardPath, const std::string& iconName);

// "ShopWindow/Panel/Pages/Sets", "…/Boosters", "…/Currency" for pages 0, 1, 2.
std::string ShopPagePath(int page);
std::string ShopTabPath(int page);
const std::vector<UiWidgetNeed>& ShopLayoutNeeds();
const std::vector<UiWidgetNeed>& ShopButtonLayoutNeeds();
std::vector<std::string> ShopTextKeys();

// The parts of one product's card at cardPath.
std::vector<UiWidgetNeed> ProductCardNeeds(const Shop::Product& product, const std::string& cardPath);
// The page whose card names the product, or -1.
int ShopPageOf(const UiLayout& layout, const std::string& productName);
// Every product has a card on exactly one page with the parts it needs, and every card names a product;
// every flight names a product that can be granted, and each of its icons a finish point that is there.
void CheckShopCards(const UiLayout& layout, const Shop::ProductList& products, const std::string& address,
                    Engine::ContentErrors& errors);

}  // namespace Zuzuvidi::Views
