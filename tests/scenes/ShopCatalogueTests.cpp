// The shop catalogue in the shared content: each run gets its own products, so one run's services never
// reach another's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/shop/ProductList.h"
#include "scenes/GameContent.h"
#include "scenes/views/ShopLayoutNeeds.h"
#include "services/ui/UiLayout.h"

using namespace Zuzuvidi;

TEST(ShopCatalogue, EachRunGetsItsOwnProductsFromTheSharedContent) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    auto first = content->NewProductList();
    auto second = content->NewProductList();
    // Fatal, because the checks below index the first product of both lists.
    ASSERT_FALSE(first.Products.empty());
    ASSERT_EQ(first.Products.size(), second.Products.size());
    // Different objects with equal names: both runs see the same catalogue, but neither holds the
    // other's product.
    EXPECT_NE(first.Products[0].get(), second.Products[0].get());
    EXPECT_EQ(first.Products[0]->Name(), second.Products[0]->Name());
}

namespace {

// A shop layout with the given cards on the sets page and the given flights, checked against a catalogue of
// one booster pack, one currency pack and one real-money pack, with the shop's counter of Glimbleberries.
std::string CheckedCards(const std::string& setsCards, const std::string& flights = "") {
    // Cards and flights are matched to these products by name. Of the three, boosters is the one
    // whose card also needs the lock parts, and sugar, bought through StoreBuyer, is the one that
    // may not have a flight.
    const std::string products = R"({"products": [
        {"name": "boosters", "type": "BoosterProduct", "booster": "Cake", "count": 1,
         "buyer": {"type": "GameResourceBuyer", "sugarPrice": 5}, "processor": {"type": "BoosterProductProcessor"}},
        {"name": "berries", "type": "ResourcesProduct", "resources": {"Glimbleberry": 5},
         "buyer": {"type": "GameResourceBuyer", "sugarPrice": 1}, "processor": {"type": "ResourceProductProcessor"}},
        {"name": "sugar", "type": "ResourcesProduct", "resources": {"Sugar": 5},
         "buyer": {"type": "StoreBuyer", "priceKey": "price"}, "processor": {"type": "ResourceProductProcessor"}}]})";
    // The arguments are spliced into JSON arrays as they are, so the caller puts the commas
    // between items, and empty flights leave an empty list. The wallet has a counter for
    // Glimbleberry alone, which leaves a Sugar icon nowhere to land.
    const std::string layout =
        R"({"disabledLook": {"saturation": 0}, "widgets": [{"name": "ShopWindow", "stretch": true, "children": [
        {"name": "Panel", "size": [10, 10], "children": [
          {"name": "Wallet", "size": [1, 1], "children": [{"name": "Glimbleberry", "size": [1, 1], "children": [
            {"name": "Icon", "size": [1, 1]}]}]},
          {"name": "Flights", "size": [1, 1], "children": [)" +
        flights + R"(]},
          {"name": "Pages", "size": [10, 10], "children": [
          {"name": "Sets", "stretch": true, "children": [)" +
        setsCards + R"(]}]}]}]}]})";
    Engine::ContentErrors errors;
    const auto list = Shop::LoadProductList(products, "shop/products.json", errors);
    const auto parsed = LoadUiLayout(layout, "layouts/shop.json", errors);
    // An empty result means the layout was accepted. A fixture that does not parse returns a text
    // that is never empty, so it cannot pass for an accepted layout.
    if (!list || !parsed) {
        return "unreadable: " + errors.ToString();
    }
    Views::CheckShopCards(*parsed, *list, "layouts/shop.json", errors);
    return errors.ToString();
}

// The parts are raw JSON objects, already separated by commas, that become the card's children.
std::string Card(const std::string& name, const std::string& parts) {
    return R"({"name": ")" + name + R"(", "size": [1, 1], "children": [)" + parts + "]}";
}

// The parts that suffice for a berries or sugar card. Price sits inside the Buy button, while Free
// and Count stand beside it.
const std::string PackParts =
    R"({"name": "Buy", "size": [1, 1], "button": true, "children": [
         {"name": "Price", "size": [1, 1], "text": "", "fontSize": 9}]},
       {"name": "Free", "size": [1, 1]}, {"name": "Count", "size": [1, 1], "text": "", "fontSize": 9})";
// Starts with a comma, so it can only follow other parts, as in PackParts + LockParts. The icon
// under Stock is where a booster pack's flight icons land.
const std::string LockParts =
    R"(, {"name": "Lock", "size": [1, 1], "children": [{"name": "Text", "size": [1, 1], "text": "", "fontSize": 9}]},
       {"name": "Stock", "size": [1, 1], "children": [{"name": "Icon", "size": [1, 1]},
         {"name": "Text", "size": [1, 1], "text": "", "fontSize": 9}]})";

// A flight named after a product, with icons of the given names.
std::string Flight(const std::string& product, const std::vector<std::string>& icons) {
    std::string children;
    // JSON allows no trailing comma, so one goes before each icon except the first, which is
    // recognised by the text still being empty.
    for (const std::string& icon : icons) {
        children +=
            std::string(children.empty() ? "" : ",") + R"({"name": ")" + icon + R"(", "size": [1, 1]})";
    }
    return R"({"name": ")" + product + R"(", "size": [1, 1], "children": [)" + children + "]}";
}

}  // namespace

TEST(ShopLayoutCards, EveryProductNeedsOneCardWithItsPartsAndEveryCardAProduct) {
    const std::string boosters = Card("boosters", PackParts + LockParts);
    const std::string berries = Card("berries", PackParts);
    const std::string sugar = Card("sugar", PackParts);
    EXPECT_EQ(CheckedCards(boosters + "," + berries + "," + sugar), "");

    // The fault is a fragment searched for in the collected errors, so the rest of the message and
    // any further errors do not matter.
    struct Case {
        std::string cards;
        std::string fault;
    };
    // Each case departs from the accepted set above in one way: the sugar card is left out, a card
    // for an unknown product is added, or the boosters card loses its lock parts.
    const Case cases[] = {
        {boosters + "," + berries, "product \"sugar\" needs a card on exactly one page, it has 0"},
        {boosters + "," + berries + "," + sugar + "," + Card("gems", PackParts),
         "Sets/gems: a card of the shop names no product"},
        {Card("boosters", PackParts) + "," + berries + "," + sugar,
         "Sets/boosters/Lock: the game needs a widget"},
    };
    for (const Case& c : cases) {
        const std::string errors = CheckedCards(c.cards);
        EXPECT_NE(errors.find(c.fault), std::string::npos) << c.fault << "\n" << errors;
    }
}

// A flight's icons land on the shop's counter of the currency they carry, or on the stock of a booster pack's
// card; a flight of nothing the shop grants, or an icon with nowhere to land, is refused.
TEST(ShopLayoutCards, EveryFlightIconNamesWhereItLands) {
    // These cards are the set accepted in the test above, so an error here comes from the flights.
    const std::string cards = Card("boosters", PackParts + LockParts) + "," + Card("berries", PackParts) +
                              "," + Card("sugar", PackParts);
    // An icon is named after what it carries plus a number, which may have several digits, as in
    // Glimbleberry12.
    EXPECT_EQ(CheckedCards(cards, Flight("boosters", {"Cake1", "Cake2"}) + "," +
                                      Flight("berries", {"Glimbleberry1", "Glimbleberry12"})),
              "");

    struct Case {
        std::string flights;
        std::string fault;
    };
    // Glimbleberry fails for want of a number, and Coin1 has one but is still refused, so the name
    // counts too. The last two are well named but lack a target: the wallet has no Sugar counter,
    // and Cake1 looks for a Stock on the card of its own flight's product, berries, which is built
    // without one.
    const Case cases[] = {
        {Flight("gems", {"Glimbleberry1"}),
         "Flights/gems: a flight of the shop names no product with a card"},
        {Flight("sugar", {"Sugar1"}), "Flights/sugar: product \"sugar\" is never granted here"},
        {Flight("berries", {"Glimbleberry"}),
         "Flights/berries/Glimbleberry: an icon of a flight is named after"},
        {Flight("berries", {"Coin1"}), "Flights/berries/Coin1: an icon of a flight is named after"},
        {Flight("berries", {"Sugar1"}), "it lands on ShopWindow/Panel/Wallet/Sugar/Icon, which is not there"},
        {Flight("berries", {"Cake1"}),
         "it lands on ShopWindow/Panel/Pages/Sets/berries/Stock/Icon, which is not"},
    };
    for (const Case& c : cases) {
        const std::string errors = CheckedCards(cards, c.flights);
        EXPECT_NE(errors.find(c.fault), std::string::npos) << c.fault << "\n" << errors;
    }
}
