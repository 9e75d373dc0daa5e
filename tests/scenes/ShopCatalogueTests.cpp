// The shop catalogue in the shared content: each run gets its own products, so one run's services never
// reach another's.

#include <gtest/gtest.h>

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
    ASSERT_FALSE(first.Products.empty());
    ASSERT_EQ(first.Products.size(), second.Products.size());
    EXPECT_NE(first.Products[0].get(), second.Products[0].get());
    EXPECT_EQ(first.Products[0]->Name(), second.Products[0]->Name());
}

namespace {

// A shop layout with the given cards on the sets page, checked against a catalogue of one booster pack and
// one currency pack.
std::string CheckedCards(const std::string& setsCards) {
    const std::string products = R"({"products": [
        {"name": "boosters", "type": "BoosterProduct", "booster": "Cake", "count": 1,
         "buyer": {"type": "GameResourceBuyer", "sugarPrice": 5}, "processor": {"type": "BoosterProductProcessor"}},
        {"name": "berries", "type": "ResourcesProduct", "resources": {"Glimbleberry": 5},
         "buyer": {"type": "GameResourceBuyer", "sugarPrice": 1}, "processor": {"type": "ResourceProductProcessor"}}]})";
    const std::string layout = R"({"widgets": [{"name": "ShopWindow", "stretch": true, "children": [
        {"name": "Panel", "size": [10, 10], "children": [{"name": "Pages", "size": [10, 10], "children": [
          {"name": "Sets", "stretch": true, "children": [)" +
                               setsCards + R"(]}]}]}]}]})";
    Engine::ContentErrors errors;
    const auto list = Shop::LoadProductList(products, "shop/products.json", errors);
    const auto parsed = LoadUiLayout(layout, "layouts/shop.json", errors);
    if (!list || !parsed) {
        return "unreadable: " + errors.ToString();
    }
    Views::CheckShopCards(*parsed, *list, "layouts/shop.json", errors);
    return errors.ToString();
}

std::string Card(const std::string& name, const std::string& parts) {
    return R"({"name": ")" + name + R"(", "size": [1, 1], "children": [)" + parts + "]}";
}

const std::string PackParts =
    R"({"name": "Buy", "size": [1, 1], "button": true, "children": [
         {"name": "Price", "size": [1, 1], "text": "", "fontSize": 9}]},
       {"name": "Free", "size": [1, 1]}, {"name": "Count", "size": [1, 1], "text": "", "fontSize": 9})";
const std::string LockParts =
    R"(, {"name": "Lock", "size": [1, 1], "children": [{"name": "Text", "size": [1, 1], "text": "", "fontSize": 9}]})";

}  // namespace

TEST(ShopLayoutCards, EveryProductNeedsOneCardWithItsPartsAndEveryCardAProduct) {
    const std::string boosters = Card("boosters", PackParts + LockParts);
    const std::string berries = Card("berries", PackParts);
    EXPECT_EQ(CheckedCards(boosters + "," + berries), "");

    struct Case {
        std::string cards;
        std::string fault;
    };
    const Case cases[] = {
        {berries, "product \"boosters\" needs a card on exactly one page, it has 0"},
        {boosters + "," + berries + "," + Card("sugar", PackParts),
         "Sets/sugar: a card of the shop names no product"},
        {Card("boosters", PackParts) + "," + berries, "Sets/boosters/Lock: the game needs a widget"},
    };
    for (const Case& c : cases) {
        const std::string errors = CheckedCards(c.cards);
        EXPECT_NE(errors.find(c.fault), std::string::npos) << c.fault << "\n" << errors;
    }
}
