/*
 * Tests the loading of upgrade catalogues and food menus from JSON, the prices read from them, and
 * the check of restaurant levels against a menu. The upgrade items load first, because a menu
 * component refers to one by name and takes its price table from it. Loaders return an empty
 * optional on failure and collect the faults in a ContentErrors, which the broken fixtures compare
 * message by message. Faults at run time, such as a grade outside its table, are logged instead
 * and answered with a usable value.
 */
#include "level/config/FoodMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "level/config/ConfigFixtures.h"
#include "level/config/ContentChecks.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {
namespace {

using ::testing::ElementsAre;
using Testing::ErrorMessages;
using Testing::ReadConfigFixture;
using ::testing::UnorderedElementsAreArray;

// Keeps its own error list, so a fault in the upgrades fixture never mixes with the menu errors a
// test compares. On failure it returns an empty catalogue instead of reading an empty optional.
UpgradeShopItems LoadValidUpgrades() {
    Engine::ContentErrors errors;
    auto items =
        LoadUpgradeShopItems(ReadConfigFixture("upgrades/valid.json"), "upgrades/valid.json", errors);
    EXPECT_TRUE(items) << errors.ToString();
    return items ? *items : UpgradeShopItems{};
}

std::optional<FoodMenuScriptable> LoadMenu(const std::string& address, Engine::ContentErrors& errors) {
    return LoadFoodMenu(ReadConfigFixture(address), address, LoadValidUpgrades(), errors);
}

TEST(UpgradeShopItemLoadTest, ValidCatalogueLoadsItsTables) {
    const auto items = LoadValidUpgrades();
    ASSERT_EQ(items.size(), 3u);
    const auto grill = FindUpgradeShopItem(items, "Grill");
    ASSERT_TRUE(grill);
    EXPECT_EQ(grill->RestarauntNum(), 2);
    ASSERT_TRUE(grill->UpgradeType().Enabled());
    EXPECT_EQ(grill->UpgradeType().Value(), UpgradeEnum::MainDishStove);
    EXPECT_FALSE(grill->FoodType().Enabled());
    ASSERT_TRUE(grill->Speed.Enabled());
    // Grades count from 0, so grade 2 is the third and last entry of the table.
    EXPECT_EQ(grill->Speed.Value().GetValue(2), 4);
    EXPECT_EQ(grill->Cargo.Value().GetValue(0), 2);
    // An item may lack a cost table. The broken menu below relies on that: a component linked to
    // Grill has nothing to price it.
    EXPECT_FALSE(grill->Cost.Enabled());
    // Names are matched by exact case.
    EXPECT_FALSE(FindUpgradeShopItem(items, "grill"));
}

TEST(UpgradeShopItemLoadTest, BrokenCatalogueReportsEveryItem) {
    Engine::ContentErrors errors;
    EXPECT_FALSE(
        LoadUpgradeShopItems(ReadConfigFixture("upgrades/broken.json"), "upgrades/broken.json", errors));
    const std::string file = "Content: [upgrades/broken.json] ";
    // Loading goes on after a fault, so one pass lists them all. Items 0 and 3 each produce two
    // messages. The order is left open.
    EXPECT_THAT(ErrorMessages(errors),
                UnorderedElementsAreArray({
                    file + "items[0]: sets both upgradeType and foodType; an item raises one",
                    file + "items[0].cargo: has 2 entries; one per upgrade level needs 3",
                    file + "items[1].cost[2]: must not be negative, got -20",
                    file + "items[2].name: another item is already named 'Patty'",
                    file + "items[3].restaurant: must be at least 1, got 0",
                    file + "items[3]: sets neither upgradeType nor foodType",
                    file + "items[4].cargo: has 4 entries but speed has 3",
                }));
}

TEST(PropertyTest, GradeOutsideTheTableIsLoggedAndClamped) {
    const Property cargo({2, 3, 4});
    Engine::CapturingLogSink log;
    EXPECT_EQ(cargo.GetValue(1), 3);
    EXPECT_TRUE(log.Entries().empty());
    // Grade 5 falls back to the last index, 2, and grade -1 to index 0. An empty table has no
    // entry to fall back to and gives 0.
    EXPECT_EQ(cargo.GetValue(5), 4);
    EXPECT_EQ(cargo.GetValue(-1), 2);
    EXPECT_EQ(Property(std::vector<int>{}).GetValue(0), 0);
    EXPECT_EQ(log.Count("Upgrades: grade 5 outside the table of 3 entries, using 2"), 1);
    // One entry for each of the three calls outside a table; the valid lookup of grade 1 added
    // none.
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST(FoodMenuLoadTest, ValidMenuLoadsDishesAndComponents) {
    Engine::ContentErrors errors;
    const auto menu = LoadMenu("menus/valid.json", errors);
    ASSERT_TRUE(menu) << errors.ToString();

    const Dish& pizza = menu->GetDish(DishEnum::MainDish);
    EXPECT_EQ(pizza.Name, "Pizza");
    EXPECT_THAT(pizza.FoodComponents,
                ElementsAre(FoodComponentEnum::RawMainDish, FoodComponentEnum::MainDish));
    EXPECT_EQ(pizza.RawSprite(), "dish/MainDish_raw");
    EXPECT_EQ(pizza.CookedSprite(), "dish/MainDish_cooked");
    EXPECT_EQ(pizza.BurntSprite(), "dish/MainDish_burnt");
    EXPECT_EQ(menu->GetDish(DishEnum::MainDishUp1).Name, "MainDishUp1");
    EXPECT_EQ(menu->GetDish(DishEnum::MainDishUp1).BurntSprite(), "");
    EXPECT_TRUE(menu->GetDish(DishEnum::MainDishUp1Dec2).IsOnMenu());
    // A dish absent from the menu can still be looked up, so callers have to ask IsOnMenu and not
    // rely on the lookup failing.
    EXPECT_FALSE(menu->GetDish(DishEnum::SecondDish).IsOnMenu());
    EXPECT_EQ(menu->Dishes().Length(), 32);

    const FoodComponent& dough = menu->FoodComponents.GetValue(FoodComponentEnum::MainDish);
    EXPECT_EQ(dough.Name, "Dough");
    ASSERT_NE(dough.UpgradeConfig(), nullptr);
    EXPECT_EQ(dough.UpgradeConfig()->Name(), "Patty");
    // The prices come from the linked upgrade item, one per upgrade level, which is also why there
    // must be three icons.
    EXPECT_THAT(dough.Price(), ElementsAre(10, 14, 20));
    EXPECT_EQ(dough.Icons().size(), 3u);
    EXPECT_TRUE(dough.BonusIcons().Enabled());
    EXPECT_THAT(dough.BonusIcons().Value(), ElementsAre("food/MainDish_bonus"));

    const FoodComponent& cheese = menu->FoodComponents.GetValue(FoodComponentEnum::MainUp1);
    // No upgrade item is linked, so the price list is empty. That is valid and not an error.
    EXPECT_EQ(cheese.UpgradeConfig(), nullptr);
    EXPECT_TRUE(cheese.Price().empty());
    // Disabled bonus icons still carry a value, so Enabled has to be checked before the value is
    // used.
    EXPECT_FALSE(cheese.BonusIcons().Enabled());
    EXPECT_THAT(cheese.BonusIcons().Value(), ElementsAre("food/MainUp1_bonus"));
    EXPECT_EQ(menu->FoodComponents.GetValue(FoodComponentEnum::SecondDec3).Name, "SecondDec3");
}

TEST(FoodMenuTest, PricesComponentsAtTheirFoodLevel) {
    Engine::ContentErrors errors;
    auto loaded = LoadMenu("menus/valid.json", errors);
    ASSERT_TRUE(loaded) << errors.ToString();
    // The menu is moved into shared ownership here, so the loaded optional must not be read
    // afterwards.
    const FoodMenu foodMenu(std::make_shared<const FoodMenuScriptable>(std::move(*loaded)));
    EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::MainDish, 0), 10);
    EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::MainDish, 2), 20);
    EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::Drink, 1), 7);
    // Without an upgrade entry a component is free, whatever the level.
    for (int level : {0, 1, 2, 7}) {
        EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::MainUp1, level), 0);
        EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::RawMainDish, level), 0);
    }

    // A damaged saved level neither faults nor gives a made-up price: the top price is used and the fault
    // logged.
    Engine::CapturingLogSink log;
    // Levels run from 0 to 2, so 3 is the first one past the end and gets the price of level 2.
    EXPECT_EQ(foodMenu.GetFoodComponentPrice(FoodComponentEnum::MainDish, 3), 20);
    EXPECT_TRUE(log.Contains("Upgrades: grade 3 outside the table"));
    // A FoodMenu built without a menu also answers with 0 and a log entry.
    EXPECT_EQ(FoodMenu().GetFoodComponentPrice(FoodComponentEnum::MainDish, 0), 0);
    EXPECT_TRUE(log.Contains("FoodMenu: no menu set"));
}

struct BrokenMenuCase {
    const char* address;
    // The part after the address; the test puts the common prefix in front.
    std::vector<std::string> messages;
};

class BrokenMenuTest : public ::testing::TestWithParam<BrokenMenuCase> {};

TEST_P(BrokenMenuTest, ReportsEveryFault) {
    Engine::ContentErrors errors;
    // A menu with any of these faults is rejected as a whole, and no partly loaded menu is
    // returned.
    EXPECT_FALSE(LoadMenu(GetParam().address, errors));
    std::vector<std::string> expected;
    for (const auto& message : GetParam().messages) {
        expected.push_back("Content: [" + std::string(GetParam().address) + "] " + message);
    }
    EXPECT_THAT(ErrorMessages(errors), UnorderedElementsAreArray(expected));
}

// The first file has a single fault, while the second gathers ten to show that loading does not
// stop early. One bad link can cause several: Grill on MainUp1 is a station item and also has no
// cost table.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenMenuTest,
    ::testing::Values(
        BrokenMenuCase{
            "menus/unsorted_components.json",
            {"dishes.MainDish.components: not in ascending order: MainDish (1) before RawMainDish (0)"}},
        BrokenMenuCase{
            "menus/broken.json",
            {
                "dishes.MainDish.components[1]: unknown FoodComponentEnum 'Ketchup'",
                "dishes.MainDishUp1.components: a dish needs at least one component",
                "dishes.DrinkUp1.components: same components [Drink] as Drink",
                "dishes.Smoothie: unknown DishEnum 'Smoothie'",
                "components.MainDish.upgrade: unknown upgrade item 'Burger'",
                "components.Drink.upgrade: upgrade item 'Patty' raises MainDish, not Drink",
                "components.Drink.icons: has 1 icons; one per upgrade level needs 3",
                "components.MainUp1.upgrade: upgrade item 'Grill' raises a station, not a food component",
                "components.MainUp1.upgrade: upgrade item 'Grill' has no cost table to price it",
                "components.MainUp1.icons: has 0 icons; one per upgrade level needs 3",
            }}));

TEST(ContentChecksTest, LevelDishesMustBeOnTheMenu) {
    // One list serves both loads and the first check, so finding it empty later proves that all
    // three went without a fault.
    Engine::ContentErrors errors;
    const auto menu = LoadMenu("menus/valid.json", errors);
    const auto restaurant =
        LoadRestarauntConfig(ReadConfigFixture("restaurants/valid.json"), "restaurants/valid.json", errors);
    ASSERT_TRUE(menu && restaurant) << errors.ToString();
    EXPECT_TRUE(CheckDishesOnMenu(*restaurant, "restaurants/valid.json", *menu, "menus/valid.json", errors));
    EXPECT_TRUE(errors.Empty());

    // Built in code with one dish off the menu in each of the two level lists, so both are seen to
    // be checked.
    const RestarauntConfig offMenu(
        {.Levels = {LevelConfig({.ClientNum = 2, .Dishes = {DishEnum::MainDish, DishEnum::SecondDish}})},
         .InfiniteLevels = {LevelConfig({.Dishes = {DishEnum::DrinkUp3}})}});
    // The restaurant address only labels the messages; no file of that name is read.
    EXPECT_FALSE(CheckDishesOnMenu(offMenu, "restaurants/9.json", *menu, "menus/valid.json", errors));
    // The order is fixed here: normal levels are reported before infinite ones. Indices count from
    // 0, so the second dish is dishes[1].
    EXPECT_THAT(
        ErrorMessages(errors),
        ElementsAre("Content: [restaurants/9.json] levels[0].dishes[1]: dish SecondDish is not on the menu "
                    "menus/valid.json",
                    "Content: [restaurants/9.json] infiniteLevels[0].dishes[0]: dish DrinkUp3 is not on the "
                    "menu menus/valid.json"));
}

}  // namespace
}  // namespace Zuzuvidi
