/*
 * Checks an array indexed by an enumeration: its creation, its access by enumeration value or by
 * number, and its reading from JSON. The access tests fill an array from Create() or a list and
 * read it back. The JSON tests go through Read, which returns the success flag, the array and the
 * errors together, so that a failed check can print the reasons.
 */
#include "common/EnumedArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/ConfigReader.h"
#include "common/Enums.h"

namespace Zuzuvidi {
namespace {

// The inner parentheses keep the comma between the template arguments from splitting the macro's
// arguments. Create() sizes the array from the enumeration, while a default-constructed array is
// empty.
TEST(EnumedArrayTest, CreateHoldsOneDefaultElementPerValue) {
    EXPECT_EQ((EnumedArray<int, Boosters>::Create().Length()), 5);
    EXPECT_EQ((EnumedArray<int, DishEnum>::Create().Length()), 32);
    EXPECT_EQ((EnumedArray<std::string, FoodComponentEnum>::Create().Length()), 20);
    for (int value : EnumedArray<int, Resource>::Create()) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ((EnumedArray<int, Resource>().Length()), 0);
}

TEST(EnumedArrayTest, EnumAndIntAccessReachTheSameElement) {
    auto amounts = EnumedArray<int, Boosters>::Create();
    // AutoDelivery has index 3 and BurnProtection index 1, so each value is written one way and
    // read back both ways or the other way. Index 0 is never written and must still be 0.
    amounts.SetValue(Boosters::AutoDelivery, 7);
    amounts.SetValue(1, 4);
    EXPECT_EQ(amounts.GetValue(3), 7);
    EXPECT_EQ(amounts.GetValue(Boosters::AutoDelivery), 7);
    EXPECT_EQ(amounts.GetValue(Boosters::BurnProtection), 4);
    EXPECT_EQ(amounts.GetValue(0), 0);

    auto flags = EnumedArray<bool, Resource>::Create();
    flags.SetValue(Resource::Sugar, true);
    EXPECT_TRUE(flags.GetValue(1));
}

TEST(EnumedArrayTest, OutOfRangeAccessThrowsLikeAnArrayBoundsFault) {
    auto amounts = EnumedArray<int, Resource>::Create();
    EXPECT_THROW(amounts.GetValue(2), std::out_of_range);
    EXPECT_THROW(amounts.GetValue(-1), std::out_of_range);
    // The cast gives a Resource beyond the two declared ones, showing that access by enumeration
    // value is bounds-checked as well.
    EXPECT_THROW(amounts.SetValue(static_cast<Resource>(5), 1), std::out_of_range);
    // An authored array shorter than the enumeration faults on the missing entries only.
    EnumedArray<int, Boosters> shortArray({1, 2});
    EXPECT_EQ(shortArray.Length(), 2);
    EXPECT_EQ(shortArray.GetValue(Boosters::BurnProtection), 2);
    EXPECT_THROW(shortArray.GetValue(Boosters::Cake), std::out_of_range);
}

struct ReadResult {
    bool ok;
    EnumedArray<int, Resource> array;
    Engine::ContentErrors errors;
};

ReadResult Read(const char* text) {
    ReadResult result{false, {}, {}};
    // The reader reports into result.errors, so the messages outlive this local reader and leave
    // with the result.
    ConfigReader reader("test.json", result.errors);
    result.ok = ReadJson(reader, Json::parse(text), "reward", result.array);
    return result;
}

// Position decides the meaning in a list: entry 0 goes to Glimbleberry and entry 1 to Sugar.
TEST(EnumedArrayTest, ReadsAListInDeclarationOrder) {
    const auto result = Read("[50, 3]");
    ASSERT_TRUE(result.ok) << result.errors.ToString();
    EXPECT_EQ(result.array.GetValue(Resource::Glimbleberry), 50);
    EXPECT_EQ(result.array.GetValue(Resource::Sugar), 3);
}

// The object form may leave names out: the array still gets its full length of 2, with 0 for the
// absent Glimbleberry.
TEST(EnumedArrayTest, ReadsAnObjectByNameWithMissingNamesAtDefault) {
    const auto result = Read(R"({"Sugar": 2})");
    ASSERT_TRUE(result.ok) << result.errors.ToString();
    EXPECT_EQ(result.array.Length(), 2);
    EXPECT_EQ(result.array.GetValue(Resource::Glimbleberry), 0);
    EXPECT_EQ(result.array.GetValue(Resource::Sugar), 2);
}

// Bad members of an object are reported one by one, so the first case gives two messages. A list
// of the wrong length gives a single message for the whole list, since its entries can no longer
// be matched to values.
TEST(EnumedArrayTest, ReportsEveryBadEntry) {
    struct Case {
        const char* text;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {R"({"Gold": 5, "Sugar": "x"})",
         {"Content: [test.json] reward.Gold: unknown Resource 'Gold'",
          "Content: [test.json] reward.Sugar: expected a whole number, got \"x\""}},
        {"[1, 2, 3]", {"Content: [test.json] reward: expected 2 entries, one per Resource value, got 3"}},
        {"[1]", {"Content: [test.json] reward: expected 2 entries, one per Resource value, got 1"}},
        {"5", {"Content: [test.json] reward: expected a list or an object keyed by Resource names, got 5"}},
    };
    for (const auto& c : cases) {
        const auto result = Read(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        // Must stop the test on a mismatch, because the loop below indexes All() by the expected
        // count.
        ASSERT_EQ(result.errors.Size(), c.messages.size()) << c.text << "\n" << result.errors.ToString();
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(result.errors.All()[i].ToString(), c.messages[i]);
        }
    }
}

}  // namespace
}  // namespace Zuzuvidi
