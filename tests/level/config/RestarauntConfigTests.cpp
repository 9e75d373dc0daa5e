/*
 * Loads restaurant descriptions from JSON and checks both outcomes: a valid text gives a filled
 * RestarauntConfig, a faulty one gives an empty optional and messages in a ContentErrors
 * collector. Larger inputs come from fixture files read by address, while short inline texts cover
 * faults in the structure of the document. Expected messages are compared as complete strings, so
 * a change of wording in the loader has to be made here as well.
 */
#include "level/config/RestarauntConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/config/ConfigFixtures.h"

namespace Zuzuvidi {
namespace {

using ::testing::ElementsAre;
using Testing::ErrorMessages;
using Testing::ReadConfigFixture;
using ::testing::UnorderedElementsAreArray;

// The address is used twice: it picks the fixture text and it names the file inside messages,
// which is why the expected strings contain it. The caller owns the collector and can read it
// after a failed load.
std::optional<RestarauntConfig> Load(const std::string& address, Engine::ContentErrors& errors) {
    return LoadRestarauntConfig(ReadConfigFixture(address), address, errors);
}

TEST(RestarauntConfigLoadTest, ValidFileLoadsEveryField) {
    Engine::ContentErrors errors;
    const auto restaurant = Load("restaurants/valid.json", errors);
    // Stops the test on a failed load, because the lines below dereference the optional; the
    // collected messages are printed as the explanation.
    ASSERT_TRUE(restaurant) << errors.ToString();
    EXPECT_TRUE(errors.Empty());
    EXPECT_EQ(restaurant->RestNum(), 2);
    EXPECT_EQ(restaurant->SceneName(), "Restaurant2");
    EXPECT_EQ(restaurant->FoodTruckName(), "pizza");
    // The sizes are asserted, not just expected, since the checks below index both lists at 0 and
    // 1.
    ASSERT_EQ(restaurant->Levels().size(), 2u);
    ASSERT_EQ(restaurant->InfiniteLevels().size(), 2u);

    const LevelConfig& first = restaurant->Levels()[0];
    EXPECT_EQ(first.Name(), "Pizza 1");
    EXPECT_EQ(first.Reward().GetValue(Resource::Glimbleberry), 40);
    EXPECT_EQ(first.Reward().GetValue(Resource::Sugar), 0);
    EXPECT_EQ(first.ClientNum(), 4);
    EXPECT_EQ(first.LevelTarget(), 3);
    EXPECT_EQ(first.LevelGoal(), LevelGoals::Clients);
    EXPECT_EQ(first.LevelBonusGoal(), LevelBonusGoals::None);
    // ElementsAre compares order and repeats too, so the three MainDish entries must come out at
    // exactly these places.
    EXPECT_THAT(first.Dishes(), ElementsAre(DishEnum::MainDish, DishEnum::MainDish, DishEnum::MainDishUp1,
                                            DishEnum::Drink, DishEnum::MainDish));
    EXPECT_EQ(first.TimeBetweenClients(), 2);
    EXPECT_EQ(first.AddWaitingTime(), 5);
    EXPECT_EQ(first.LevelTime(), 0.0f);
    EXPECT_FALSE(first.Randomize());
    EXPECT_FALSE(first.NotRandomizeOrdersCount());
    // The two client type members differ in shape: the list may be empty, while the table keeps an
    // entry for each ClientType, so a type can be looked up even when no client has it.
    EXPECT_TRUE(first.ClientTypesList.empty());
    EXPECT_EQ(first.ClientTypes().Length(), EnumCount<ClientType>);

    const LevelConfig& second = restaurant->Levels()[1];
    // This name is made of the file address and the position of the level, counted from 0, so the
    // second level ends in levels[1].
    EXPECT_EQ(second.Name(), "restaurants/valid.json levels[1]");
    EXPECT_EQ(second.Reward().GetValue(Resource::Glimbleberry), 60);
    EXPECT_EQ(second.Reward().GetValue(Resource::Sugar), 2);
    EXPECT_EQ(second.ClientsForContinue(), 3);
    EXPECT_EQ(second.ClientNum(), 5);
    EXPECT_EQ(second.ClientTypes().GetValue(ClientType::Happy), 1);
    EXPECT_EQ(second.ClientTypes().GetValue(ClientType::Tumblo), 2);
    EXPECT_EQ(second.ClientTypes().GetValue(ClientType::AnyDish), 0);
    EXPECT_FLOAT_EQ(second.LevelTime(), 90.5f);
    EXPECT_FLOAT_EQ(second.BonusTime(), 15.0f);
    EXPECT_EQ(second.LevelTarget(), 200);
    EXPECT_EQ(second.LevelGoal(), LevelGoals::Money);
    EXPECT_EQ(second.LevelBonusGoal(), LevelBonusGoals::NoBurntFood);
    EXPECT_EQ(second.Dishes().size(), 7u);
    EXPECT_TRUE(second.Randomize());
    EXPECT_TRUE(second.NotRandomizeOrdersCount());
    EXPECT_THAT(second.LockedComponents(),
                ElementsAre(FoodComponentEnum::MainDec2, FoodComponentEnum::DrinkUp1));

    const LevelConfig& endless = restaurant->InfiniteLevels()[0];
    // There is one entry for each of the 3 clients, and the order of the list is part of the
    // check.
    EXPECT_THAT(endless.ClientTypesList,
                ElementsAre(ClientType::Regular, ClientType::AnyDish, ClientType::Forgetful));
    EXPECT_EQ(endless.LevelGoal(), LevelGoals::Dishes);
    EXPECT_FALSE(endless.HasTooManyOrders());  // 9 dishes for 3 clients: exactly 3 each
    EXPECT_EQ(restaurant->InfiniteLevels()[1].LevelBonusGoal(), LevelBonusGoals::NoTrash);
    EXPECT_FLOAT_EQ(restaurant->InfiniteLevels()[1].LevelTime(), -1.0f);  // no clock
}

TEST(RestarauntConfigLoadTest, LevelNumbersPastTheRegularLevelsReplayThePool) {
    Engine::ContentErrors errors;
    const auto restaurant = Load("restaurants/valid.json", errors);
    ASSERT_TRUE(restaurant) << errors.ToString();
    // Addresses are compared, so GetLevel must point at the elements held by the restaurant and
    // not at copies. Such a pointer is valid only while the restaurant lives.
    EXPECT_EQ(restaurant->GetLevel(1).Level, &restaurant->Levels()[1]);
    EXPECT_FALSE(restaurant->IsBonusLevel(1));
    // With 2 regular levels, number 2 is the first one past them and gives pool entry 0, number 3
    // gives entry 1, and number 4 starts the pool over at entry 0.
    EXPECT_EQ(restaurant->GetLevel(2).Level, &restaurant->InfiniteLevels()[0]);
    EXPECT_EQ(restaurant->GetLevel(3).Level, &restaurant->InfiniteLevels()[1]);
    EXPECT_EQ(restaurant->GetLevel(4).Level, &restaurant->InfiniteLevels()[0]);
    EXPECT_TRUE(restaurant->IsBonusLevel(2));
}

// Pairs a faulty fixture with the one message it must cause. A bare pointer is enough for the
// address because the string literals below live for the whole run.
struct BrokenCase {
    const char* address;
    std::string message;
};

// Adds nothing to the base class; it exists to carry the parameter type and to give TEST_P a suite
// name.
class BrokenRestaurantTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRestaurantTest, IsRejectedNamingFileLevelAndField) {
    Engine::ContentErrors errors;
    EXPECT_FALSE(Load(GetParam().address, errors));
    // ElementsAre with a single argument also demands that there is exactly one message, so a
    // fault must not drag further errors along.
    EXPECT_THAT(ErrorMessages(errors), ElementsAre(GetParam().message));
}

// Each entry runs as a test of its own. In the first, 4 clients allow 4 * 3 = 12 dishes, so 13 is
// the smallest count that is rejected. In the last, 4 special clients exceed the 3 clients of the
// level by one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRestaurantTest,
    ::testing::Values(
        BrokenCase{
            "restaurants/too_many_dishes.json",
            "Content: [restaurants/too_many_dishes.json] levels[1].dishes: 13 dishes for 4 clients, more "
            "than 3 per client"},
        BrokenCase{"restaurants/empty_infinite.json",
                   "Content: [restaurants/empty_infinite.json] infiniteLevels: must not be empty: level "
                   "numbers past "
                   "the regular levels replay it"},
        BrokenCase{
            "restaurants/unknown_dish.json",
            "Content: [restaurants/unknown_dish.json] levels[0].dishes[1]: unknown DishEnum 'MainDsh'"},
        BrokenCase{
            "restaurants/types_list_length.json",
            "Content: [restaurants/types_list_length.json] infiniteLevels[0].clientTypesList: 3 client types "
            "for 4 clients; the list needs one per client"},
        // The Regular entry is not counted.
        BrokenCase{"restaurants/too_many_typed_clients.json",
                   "Content: [restaurants/too_many_typed_clients.json] levels[0].clientTypes: 4 clients of "
                   "special types "
                   "for 3 clients"}));

// Loading must go on after a fault instead of stopping at the first, so that one run shows all ten
// problems of the fixture.
TEST(RestarauntConfigLoadTest, EveryErrorOfAFileIsReported) {
    Engine::ContentErrors errors;
    EXPECT_FALSE(Load("restaurants/many_errors.json", errors));
    const std::string file = "Content: [restaurants/many_errors.json] ";
    // The order of the messages is left open, but the set must match in full: a missing message
    // fails the test and so does an additional one.
    EXPECT_THAT(
        ErrorMessages(errors),
        UnorderedElementsAreArray({
            file + "restNum: must be at least 1, got 0",
            file + "sceneName: must not be empty",
            file + "levels[0].timeBetweenClients: expected a whole number, got \"2\"",
            file + "levels[0].target: must not be negative, got -2",
            file + "levels[0].goal: unknown LevelGoals 'Everything'",
            file + "levels[1].clientsNum: unknown field",
            file + "levels[1].clientTypes.Grumpy: unknown ClientType 'Grumpy'",
            file + "levels[1].bonusTime: must not be negative, got -5",
            file + "levels[1].dishes: 4 dishes for 1 client, more than 3 per client",
            file + "infiniteLevels: must not be empty: level numbers past the regular levels replay it",
        }));
}

// Input with the wrong JSON shape has to end in an empty optional and a message; an exception
// leaving the loader would fail the test.
TEST(RestarauntConfigLoadTest, StructuralFaultsAreReportedNotThrown) {
    struct Case {
        const char* text;
        std::string message;
    };
    // A fault of the root itself has no field path, so in the first row the colon follows the
    // bracket directly. The other rows have the path in between.
    const Case cases[] = {
        {"[1, 2]", "Content: [r.json]: expected an object, got a list"},
        {R"({"restNum": 1, "sceneName": "S", "foodTruckName": "t", "levels": {}, "infiniteLevels": [3]})",
         "Content: [r.json] levels: expected a list, got an object"},
        {R"({"restNum": 1, "sceneName": "S", "foodTruckName": "t", "levels": []})",
         "Content: [r.json] infiniteLevels: required field is missing"},
        {R"({"restNum": 1, "sceneName": "S", "foodTruckName": "t", "levels": [], "infiniteLevels": [{"clientNum": 0,
           "target": 1, "goal": "Clients", "dishes": []}]})",
         "Content: [r.json] infiniteLevels[0].clientNum: must be at least 1, got 0"},
    };
    for (const auto& c : cases) {
        Engine::ContentErrors errors;
        EXPECT_FALSE(LoadRestarauntConfig(c.text, "r.json", errors)) << c.text;
        // Contains is used instead of an exact list because a text may hold more than one fault:
        // in the second row levels is an object and the only infinite level is a number.
        EXPECT_THAT(ErrorMessages(errors), ::testing::Contains(c.message)) << c.text;
    }
}

}  // namespace
}  // namespace Zuzuvidi
