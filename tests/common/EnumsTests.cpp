/*
 * Pins the number, name and count of the game's enumerations and checks the conversions between
 * them. One table ties chosen numbers to their expected names, while a typed test walks all values
 * of each listed enumeration through name, index and back. The remaining tests cover the counts,
 * rejected input, undeclared values and names that occur in more than one enumeration.
 */
#include "common/Enums.h"

#include <gtest/gtest.h>

#include <string>

namespace Zuzuvidi {
namespace {

// These literals are the independent reference for the sizes: the round-trip test compares its
// walk only with EnumCount itself, so a value added or removed consistently would pass there and
// fail here.
TEST(EnumsTest, CountsMatchTheDeclarations) {
    EXPECT_EQ(EnumCount<DishEnum>, 32);
    EXPECT_EQ(EnumCount<FoodComponentEnum>, 20);
    EXPECT_EQ(EnumCount<ClientType>, 5);
    EXPECT_EQ(EnumCount<Boosters>, 5);
    EXPECT_EQ(EnumCount<Resource>, 2);
    EXPECT_EQ(EnumCount<UpgradeEnum>, 6);
    EXPECT_EQ(EnumCount<GlimbleAssist>, 4);
    EXPECT_EQ(EnumCount<GlimbleEnum>, 13);
    EXPECT_EQ(EnumCount<ZuzuvidIkin>, 8);
    EXPECT_EQ(EnumCount<LevelGoals>, 4);
    EXPECT_EQ(EnumCount<LevelBonusGoals>, 4);
    EXPECT_EQ(EnumCount<LevelState>, 5);
    EXPECT_EQ(EnumCount<DifficultyType>, 3);
}

// Names build preference keys and analytics texts, and numbers are stored in the profile: both must match the
// declared table at every position, including where the name tables could drift apart.
struct NamedValue {
    // The expected name; text holds what EnumToString actually returned.
    std::string name;
    // Shown in the failure message only. The conversion uses the number written in the cast of the
    // same row, so the two must be kept equal by hand.
    int number;
    std::string text;
};

class EnumNameTest : public ::testing::TestWithParam<NamedValue> {};

// The conversion has already run while the parameter table was built, so only the two strings are
// left to compare.
TEST_P(EnumNameTest, NameAndNumberAgree) {
    const auto& expected = GetParam();
    EXPECT_EQ(expected.text, expected.name) << "number " << expected.number;
}

// Apart from the first row, values are cast from numbers, so reordering an enumeration makes a row
// fail instead of moving along with the name. The same text can belong to different numbers:
// RawSecondDish is 18 as a DishEnum and 12 as a FoodComponentEnum.
INSTANTIATE_TEST_SUITE_P(
    Values, EnumNameTest,
    ::testing::Values(NamedValue{"MainDishUp1Dec2", 6, EnumToString(DishEnum::MainDishUp1Dec2)},
                      NamedValue{"SecondDishUp1Dec1", 23, EnumToString(static_cast<DishEnum>(23))},
                      NamedValue{"DrinkUp1", 15, EnumToString(static_cast<DishEnum>(15))},
                      NamedValue{"RawSecondDish", 18, EnumToString(static_cast<DishEnum>(18))},
                      NamedValue{"SecondDishUp3Dec3", 31, EnumToString(static_cast<DishEnum>(31))},
                      NamedValue{"DrinkUp2", 10, EnumToString(static_cast<FoodComponentEnum>(10))},
                      NamedValue{"RawSecondDish", 12, EnumToString(static_cast<FoodComponentEnum>(12))},
                      NamedValue{"SecondDec3", 19, EnumToString(static_cast<FoodComponentEnum>(19))},
                      NamedValue{"AnyDish", 3, EnumToString(static_cast<ClientType>(3))},
                      NamedValue{"InstantCooking", 0, EnumToString(static_cast<Boosters>(0))},
                      NamedValue{"Cake", 4, EnumToString(static_cast<Boosters>(4))},
                      NamedValue{"Sugar", 1, EnumToString(static_cast<Resource>(1))},
                      NamedValue{"MainDishStove_dish", 1, EnumToString(static_cast<UpgradeEnum>(1))},
                      NamedValue{"MainDishStove", 5, EnumToString(static_cast<UpgradeEnum>(5))},
                      NamedValue{"BonusMoney", 3, EnumToString(static_cast<GlimbleAssist>(3))},
                      NamedValue{"GobbetGlimble", 8, EnumToString(static_cast<GlimbleEnum>(8))},
                      NamedValue{"Mirrel", 7, EnumToString(static_cast<GlimbleEnum>(7))},
                      NamedValue{"Regular7", 7, EnumToString(static_cast<ZuzuvidIkin>(7))},
                      NamedValue{"Likes", 3, EnumToString(static_cast<LevelGoals>(3))},
                      NamedValue{"None", 3, EnumToString(static_cast<LevelBonusGoals>(3))},
                      NamedValue{"Finished", 2, EnumToString(static_cast<LevelState>(2))},
                      NamedValue{"Hard", 2, EnumToString(static_cast<DifficultyType>(2))}));

// An empty fixture that lets the same test body run once for each type in AllEnums. A new
// enumeration gets the round-trip check only when it is added to that list.
template <typename E>
class EnumRoundTripTest : public ::testing::Test {};

using AllEnums =
    ::testing::Types<DishEnum, FoodComponentEnum, ClientType, Boosters, Resource, UpgradeEnum, GlimbleAssist,
                     GlimbleEnum, ZuzuvidIkin, LevelGoals, LevelBonusGoals, LevelState, DifficultyType>;
TYPED_TEST_SUITE(EnumRoundTripTest, AllEnums);

// Indices must run from 0 without gaps in the order of AllValues, and the name and the index must
// each lead back to the same value.
TYPED_TEST(EnumRoundTripTest, EveryValueParsesBackFromItsName) {
    int expectedIndex = 0;
    for (TypeParam value : AllValues<TypeParam>()) {
        // The macro evaluates its arguments once, so the counter moves on by exactly one per
        // value.
        EXPECT_EQ(ToIndex(value), expectedIndex++);
        const auto name = EnumName(value);
        // Stops at a nameless value, since an empty name cannot be parsed back.
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseEnum<TypeParam>(name), value) << name;
        EXPECT_EQ(EnumFromIndex<TypeParam>(ToIndex(value)), value);
    }
    EXPECT_EQ(expectedIndex, EnumCount<TypeParam>);
}

// Matching is exact about case and spaces, and a number in text form is not a name. Resource has
// indices 0 and 1, so 2 and -1 fall just outside on either side.
TEST(EnumsTest, ParsingIsExactAndRejectsUnknownNames) {
    EXPECT_EQ(ParseEnum<DishEnum>("MainDish"), DishEnum::MainDish);
    EXPECT_FALSE(ParseEnum<DishEnum>("maindish"));
    EXPECT_FALSE(ParseEnum<DishEnum>("MainDish "));
    EXPECT_FALSE(ParseEnum<DishEnum>(""));
    EXPECT_FALSE(ParseEnum<Boosters>("1"));
    EXPECT_FALSE(EnumFromIndex<Resource>(2));
    EXPECT_FALSE(EnumFromIndex<Resource>(-1));
}

// Boosters ends at 4, so 7 is undeclared: EnumName gives an empty text, while EnumToString falls
// back to the digits.
TEST(EnumsTest, UndeclaredValueHasNoNameAndPrintsItsNumber) {
    const auto undeclared = static_cast<Boosters>(7);
    EXPECT_FALSE(IsDeclared(undeclared));
    EXPECT_TRUE(EnumName(undeclared).empty());
    EXPECT_EQ(EnumToString(undeclared), "7");
}

// An equal name does not mean an equal number: BonusMoney is 2 in Boosters but 3 in GlimbleAssist,
// so an index must not be carried from one enumeration to another.
TEST(EnumsTest, NamesSharedBetweenEnumerationsStayApart) {
    EXPECT_EQ(ToIndex(Boosters::BonusMoney), 2);
    EXPECT_EQ(ToIndex(GlimbleAssist::BonusMoney), 3);
    EXPECT_EQ(ToIndex(GlimbleAssist::None), 0);
    EXPECT_EQ(ToIndex(LevelBonusGoals::None), 3);
    EXPECT_EQ(ToIndex(ClientType::Tumblo), 2);
    EXPECT_EQ(ToIndex(GlimbleEnum::Tumblo), 5);
    EXPECT_EQ(ToIndex(DishEnum::Drink), 14);
    EXPECT_EQ(ToIndex(FoodComponentEnum::Drink), 8);
}

}  // namespace
}  // namespace Zuzuvidi
