/*
 * Feeds small JSON documents to the upgrade catalogue loader and checks both outcomes: a catalogue
 * whose shop, recommendations and level presets refer to the items by name, or no catalogue and an
 * error text that names the field at fault. Most cases share one valid pair of items and add a
 * single section to it, so a failure can be traced to that section.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/upgrades/UpgradeCatalogue.h"

using namespace Zuzuvidi;

namespace {

// A sold grill and an unsold patty; `extra` is spliced into the document.
std::string Document(const std::string& extra) {
    // The extra text lands between the end of the items array and the closing brace, so it has to
    // begin with a comma. Grill has three icons, for levels 0 to 2, but two prices, delivery times
    // and fast prices, one for each step between levels. Patty has no price, which leaves it
    // unsold.
    return R"({"items": [
      {"name": "Grill", "restaurant": 1, "upgradeType": "MainDishStove", "cargo": [2, 3, 4],
       "icons": ["g0", "g1", "g2"], "unlockAfterLvl": 3, "price": [{"Glimbleberry": 100}, {"Glimbleberry": 250}],
       "deliveryTime": [0, 600], "fastDeliveryPrices": [{"Sugar": 2}, {"Sugar": 6}], "recommendLevels": [1]},
      {"name": "Patty", "restaurant": 1, "foodType": "RawMainDish", "cost": [8, 11, 15]}
    ])" + extra +
           "}";
}

TEST(UpgradeCatalogue, ReadsTheShopItsRecommendationsAndTheLevelPresets) {
    Engine::ContentErrors errors;
    const auto catalogue = LoadUpgradeCatalogue(Document(R"(, "shop": ["Grill"],
                   "recommended": [{"name": "first", "level": 2, "item": "Grill", "grade": 1}],
                   "levelPresets": [{"level": 4, "forced": [{"item": "Patty", "grade": 0}]}])"),
                                                "upgrades/1.json", 1, errors);
    ASSERT_TRUE(catalogue) << errors.ToString();
    ASSERT_EQ(catalogue->shop.UpgradeItems().size(), 1u);
    const UpgradeShopItem& grill = *catalogue->shop.UpgradeItems()[0];
    EXPECT_TRUE(grill.IsSold());
    EXPECT_EQ(grill.UnlockAfterLvl(), 3);
    EXPECT_EQ(grill.Price()[1].GetValue(Resource::Glimbleberry), 250);
    EXPECT_EQ(grill.FastDeliveryPrices()[1].GetValue(Resource::Sugar), 6);
    EXPECT_EQ(grill.DeliveryTime()[1], 600);
    EXPECT_EQ(grill.Icons()[2], "g2");
    ASSERT_EQ(catalogue->recommended.Recommendeds.size(), 1u);
    // Compares addresses: the recommendation must share the shop's item, not hold an equal copy.
    EXPECT_EQ(catalogue->recommended.Recommendeds[0].Item.get(), &grill);
    // Levels count from 1 in the document and from 0 in the map. This stops the test if the key is
    // absent, because at(3) would throw.
    ASSERT_TRUE(catalogue->presets.contains(3)) << "level 4 is index 3";
    // Patty can be forced by a preset although it is not sold; the shop list is what demands a
    // sold item.
    EXPECT_EQ(catalogue->presets.at(3).ForcedUpgrades[0].upgradeShopItem->Name(), "Patty");
}

TEST(UpgradeCatalogue, NamesEachFaultWithItsField) {
    struct Case {
        std::string extra;
        std::string field;
        std::string rule;
    };
    // Each row breaks one rule. Grade 3 fails because Grill's grades run from 0 to 2, and the
    // repeated Grill is reported at its second place, shop[1].
    const Case cases[] = {
        {R"(, "shop": ["Patty"])", "shop[0]", "to be sold"},
        {R"(, "shop": ["Oven"])", "shop[0]", "no upgrade item named 'Oven'"},
        {R"(, "shop": ["Grill", "Grill"])", "shop[1]", "in the shop twice"},
        {R"(, "recommended": [{"level": 1, "item": "Grill", "grade": 3}])", "recommended[0].grade", "0 to 2"},
        {R"(, "levelPresets": [{"level": 0, "forced": []}])", "levelPresets[0].level", "at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Engine::ContentErrors errors;
        EXPECT_FALSE(LoadUpgradeCatalogue(Document(c.extra), "upgrades/1.json", 1, errors));
        const std::string text = errors.ToString();
        EXPECT_NE(text.find(c.field), std::string::npos) << text;
        EXPECT_NE(text.find(c.rule), std::string::npos) << text;
    }
    // The same document is valid for restaurant 1. Loading it as restaurant 2 must fail, since its
    // items name restaurant 1.
    Engine::ContentErrors errors;
    EXPECT_FALSE(LoadUpgradeCatalogue(Document(R"(, "shop": ["Grill"])"), "upgrades/2.json", 2, errors));
    EXPECT_NE(errors.ToString().find("belongs to restaurant 1, not 2"), std::string::npos)
        << errors.ToString();
}

// The item has two icons where three are needed, one price where two are needed, and a negative
// second delivery time. All three errors are expected from one load, so the loader must go on
// after the first. A table of the wrong length is named as a whole, a bad value by its index.
TEST(UpgradeCatalogue, AShopItemNeedsEveryShopTableInFull) {
    Engine::ContentErrors errors;
    const std::string text =
        R"({"items": [{"name": "Grill", "upgradeType": "MainDishStove", "icons": ["a", "b"],
        "price": [{"Glimbleberry": 1}], "deliveryTime": [0, -5], "fastDeliveryPrices": [{"Sugar": 1}, {"Sugar": 1}]}]})";
    EXPECT_FALSE(LoadUpgradeCatalogue(text, "upgrades/1.json", 1, errors));
    const std::string all = errors.ToString();
    for (const char* expected : {"items[0].icons", "items[0].price", "items[0].deliveryTime[1]"}) {
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    }
}

}  // namespace
