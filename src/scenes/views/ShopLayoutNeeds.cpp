/*
 * Builds the widget paths of the shop and checks a shop layout against the product list. The path
 * functions turn a resource, a page number or an icon's name into a place in the layout, and both
 * the lists of needs and the checks are made from them. CheckShopCards goes from cards to
 * products, then from products to cards, and ends with the flights. Content problems are added to
 * the caller's error list instead of thrown, so one run can report several.
 */
#include "scenes/views/ShopLayoutNeeds.h"

#include <array>
#include <string_view>

#include "common/EnumTraits.h"
#include "meta/shop/ProductList.h"

namespace Zuzuvidi::Views {
namespace {

using Part = UiWidgetNeed::Part;

// A page's number is its index here: 0 is Sets, 1 is Boosters, 2 is Currency. The names are also
// parts of the layout paths, so renaming one moves the widgets the checks look for.
constexpr std::array<const char*, 3> PageNames = {"Sets", "Boosters", "Currency"};

bool IsPaidWithAdverts(const Shop::Product& product) {
    return dynamic_cast<const Shop::RewardVideoBuyer*>(&product.GetBuyer()) != nullptr;
}

// What an icon of a flight carries: its name without the number at its end.
std::string_view Carried(std::string_view iconName) {
    // "Abc12" gives "Abc", and a name of digits alone gives an empty view. The result points into
    // the caller's string, which has to outlive it.
    while (!iconName.empty() && iconName.back() >= '0' && iconName.back() <= '9') {
        iconName.remove_suffix(1);
    }
    return iconName;
}

void CheckShopFlights(const UiLayout& layout, const Shop::ProductList& products, const std::string& address,
                      Engine::ContentErrors& errors) {
    const UiWidgetLayout* flights = FindWidget(layout, ShopFlightsPath);
    if (flights == nullptr) {
        return;  // the fixed needs report it
    }
    // Each group is named after a product, and each icon in it by what it carries. A group
    // rejected below has its icons skipped, since a booster's landing place is worked out from the
    // product's card.
    for (const auto& group : flights->children) {
        const std::string groupPath = std::string(ShopFlightsPath) + "/" + group.name;
        const Shop::Product* product = products.Find(group.name);
        const int page = ShopPageOf(layout, group.name);
        if (product == nullptr || page < 0) {
            errors.Add(address, groupPath, "a flight of the shop names no product with a card");
            continue;
        }
        if (dynamic_cast<const Shop::StoreBuyer*>(&product->GetBuyer()) != nullptr) {
            errors.Add(address, groupPath,
                       "product \"" + group.name + "\" is never granted here, so it cannot fly");
            continue;
        }
        const std::string cardPath = ShopPagePath(page) + "/" + group.name;
        for (const auto& icon : group.children) {
            // Two different faults: an empty finish means the name itself cannot be read, a finish
            // not found means the name is fine but the layout lacks the widget it points to.
            const std::string finish = ShopFlightFinish(cardPath, icon.name);
            if (finish.empty()) {
                errors.Add(address, groupPath + "/" + icon.name,
                           "an icon of a flight is named after a currency or a booster and a number");
            } else if (FindWidget(layout, finish) == nullptr) {
                errors.Add(address, groupPath + "/" + icon.name,
                           "it lands on " + finish + ", which is not there");
            }
        }
    }
}

}  // namespace

// The enum value's name is the widget's name, so the layout has to spell it the same way.
std::string ShopWalletPath(Resource resource) {
    return "ShopWindow/Panel/Wallet/" + std::string(EnumName(resource));
}

std::string ShopFlightFinish(const std::string& cardPath, const std::string& iconName) {
    const std::string_view carried = Carried(iconName);
    // Equal lengths mean that no digit was cut off. The number is required even for a single icon.
    if (carried.size() == iconName.size()) {
        return "";  // no number
    }
    // Resources are tried before boosters. For a name ending in 2, a resource lands on its wallet
    // icon whatever the card, and a booster lands on the stock icon of the card given; anything
    // else gives an empty string.
    if (const auto resource = ParseEnum<Resource>(carried)) {
        return ShopWalletPath(*resource) + "/Icon";
    }
    if (ParseEnum<Boosters>(carried)) {
        return cardPath + "/Stock/Icon";
    }
    return "";
}

std::string ShopPagePath(int page) {
    // at() throws std::out_of_range for a page outside 0 to 2. A negative page turns into a huge
    // index and throws too, so the -1 of ShopPageOf must be handled before it gets here.
    return std::string("ShopWindow/Panel/Pages/") + PageNames.at(static_cast<std::size_t>(page));
}

std::string ShopTabPath(int page) {
    return std::string("ShopWindow/Panel/Tabs/") + PageNames.at(static_cast<std::size_t>(page));
}

const std::vector<UiWidgetNeed>& ShopLayoutNeeds() {
    // Built once, on the first call. The loops add two entries for each resource and four for each
    // page, so the three pages give twelve, and a new resource or page name brings its own needs.
    static const std::vector<UiWidgetNeed> needs = [] {
        std::vector<UiWidgetNeed> list{{"ShopWindow", Part::Object},
                                       {"ShopWindow/Panel/HideButton", Part::Button},
                                       {ShopFlightsPath, Part::Object}};
        for (Resource resource : AllValues<Resource>()) {
            list.push_back({ShopWalletPath(resource) + "/Icon", Part::Object});
            list.push_back({ShopWalletPath(resource) + "/Text", Part::Text});
        }
        for (int page = 0; page < static_cast<int>(PageNames.size()); ++page) {
            list.push_back({ShopPagePath(page), Part::Object});
            list.push_back({ShopTabPath(page), Part::Button});
            list.push_back({ShopTabPath(page) + "/Notify", Part::Object});
            list.push_back({ShopTabPath(page) + "/Selected", Part::Object});
        }
        return list;
    }();
    return needs;
}

const std::vector<UiWidgetNeed>& ShopButtonLayoutNeeds() {
    static const std::vector<UiWidgetNeed> needs{{ShopButtonWidget, Part::Button},
                                                 {std::string(ShopButtonWidget) + "/Notify", Part::Object}};
    return needs;
}

std::vector<std::string> ShopTextKeys() {
    return {"ui_ugr_lvl", "ui_free", "ui_watch", "ui_gift"};
}

// The needs follow two separate questions: how the product is paid for decides between the advert
// widgets and the price, then the product's type decides the rest. The paths come back complete,
// starting with cardPath.
std::vector<UiWidgetNeed> ProductCardNeeds(const Shop::Product& product, const std::string& cardPath) {
    const auto at = [&cardPath](const std::string& part) { return cardPath + "/" + part; };
    std::vector<UiWidgetNeed> needs{{cardPath, Part::Object}, {at("Buy"), Part::Button}};
    if (IsPaidWithAdverts(product)) {
        // These paths are relative to the card: for the card "A/B", "Bar/Fill" becomes
        // "A/B/Bar/Fill" below.
        for (const UiWidgetNeed& need :
             {UiWidgetNeed{"Timer", Part::Text}, UiWidgetNeed{"Bar", Part::Object},
              UiWidgetNeed{"Bar/Fill", Part::Image}, UiWidgetNeed{"Bar/Text", Part::Text},
              UiWidgetNeed{"Notify", Part::Object}}) {
            needs.push_back({at(need.path), need.part});
        }
    } else {
        needs.push_back({at("Buy/Price"), Part::Text});
        needs.push_back({at("Free"), Part::Object});
    }
    if (dynamic_cast<const Shop::BoosterProduct*>(&product) != nullptr) {
        needs.push_back({at("Count"), Part::Text});
        needs.push_back({at("Lock"), Part::Object});
        needs.push_back({at("Lock/Text"), Part::Text});
        needs.push_back({at("Stock/Icon"), Part::Object});
        needs.push_back({at("Stock/Text"), Part::Text});
    } else if (dynamic_cast<const Shop::MegaPackProduct*>(&product) != nullptr) {
        needs.push_back({at("Count"), Part::Text});
        needs.push_back({at("WatchForAd"), Part::Object});
        // One count for each booster value, so a new booster needs a widget on every mega pack
        // card.
        for (Boosters booster : AllValues<Boosters>()) {
            needs.push_back({at("Boosters/" + std::string(EnumName(booster)) + "/Count"), Part::Text});
        }
    } else {
        needs.push_back({at("Count"), Part::Text});
    }
    return needs;
}

// The first page in the order of PageNames wins, so a product with cards on pages 0 and 2 gives 0;
// -1 means no card. CheckShopCards reports the double card.
int ShopPageOf(const UiLayout& layout, const std::string& productName) {
    for (int page = 0; page < static_cast<int>(PageNames.size()); ++page) {
        if (FindWidget(layout, ShopPagePath(page) + "/" + productName) != nullptr) {
            return page;
        }
    }
    return -1;
}

void CheckShopCards(const UiLayout& layout, const Shop::ProductList& products, const std::string& address,
                    Engine::ContentErrors& errors) {
    // From cards to products: a card whose name matches no product is reported with its path.
    for (int page = 0; page < static_cast<int>(PageNames.size()); ++page) {
        const UiWidgetLayout* widget = FindWidget(layout, ShopPagePath(page));
        if (widget == nullptr) {
            continue;  // the fixed needs report it
        }
        for (const auto& card : widget->children) {
            if (products.Find(card.name) == nullptr) {
                errors.Add(address, ShopPagePath(page) + "/" + card.name,
                           "a card of the shop names no product of shop/products.json");
            }
        }
    }
    for (const auto& product : products.Products) {
        // Only a currency pack's card has an advert button; any other card would hand the product out free.
        if (IsPaidWithAdverts(*product) &&
            dynamic_cast<const Shop::ResourcesProduct*>(product.get()) == nullptr) {
            errors.Add(address, "ShopWindow/Panel/Pages",
                       "product \"" + product->Name() +
                           "\" is paid with adverts, which only a currency pack can be");
        }
        // From products to cards: every card found has its widgets checked, even when there are
        // too many. Cards on Sets and Currency give a count of 2, so both are checked and the
        // product is reported as well; a count of 0 is reported the same way.
        int pages = 0;
        for (int page = 0; page < static_cast<int>(PageNames.size()); ++page) {
            const std::string cardPath = ShopPagePath(page) + "/" + product->Name();
            if (FindWidget(layout, cardPath) != nullptr) {
                ++pages;
                CheckUiLayoutNeeds(layout, address, ProductCardNeeds(*product, cardPath), errors);
            }
        }
        if (pages != 1) {
            errors.Add(address, "ShopWindow/Panel/Pages",
                       "product \"" + product->Name() + "\" needs a card on exactly one page, it has " +
                           std::to_string(pages));
        }
    }
    CheckShopFlights(layout, products, address, errors);
}

}  // namespace Zuzuvidi::Views
