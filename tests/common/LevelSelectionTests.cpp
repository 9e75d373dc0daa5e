/*
 * Checks which level a level number leads to: a regular one while the number is inside the list,
 * otherwise one from the infinite pool. SelectLevel's result tests as true only when there is a
 * level to play, and IsBonusLevel is checked against the same boundary.
 */
#include "common/LevelSelection.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zuzuvidi {
namespace {

struct Level {
    int id;
};

// Ids run upward from firstId, so pool levels starting at 100 cannot be mistaken for regular ones.
std::vector<Level> MakeLevels(int count, int firstId) {
    std::vector<Level> levels;
    for (int i = 0; i < count; ++i) {
        levels.push_back({firstId + i});
    }
    return levels;
}

TEST(LevelSelectionTest, InfiniteEntryIsTheRemainderOfTheLevelNumberItself) {
    const auto levels = MakeLevels(10, 0);
    const auto infinite = MakeLevels(3, 100);
    struct Case {
        int levelNum;
        bool infinite;
        int index;
    };
    // With 10 regular levels and a pool of 3, number 10 gives 10 % 3 = 1, so the pool starts at
    // its second entry, not its first.
    const Case cases[] = {{0, false, 0}, {9, false, 9}, {10, true, 1},
                          {11, true, 2}, {12, true, 0}, {13, true, 1}};
    for (const auto& c : cases) {
        const auto choice = SelectLevel(levels, infinite, c.levelNum);
        ASSERT_TRUE(choice) << c.levelNum;
        EXPECT_EQ(choice.IsInfinite, c.infinite) << c.levelNum;
        EXPECT_EQ(choice.Index, c.index) << c.levelNum;
        EXPECT_EQ(choice.Level->id, (c.infinite ? 100 : 0) + c.index) << c.levelNum;
        EXPECT_EQ(IsBonusLevel(levels.size(), c.levelNum), c.infinite) << c.levelNum;
    }
}

TEST(LevelSelectionTest, NumbersThatCannotBePlayedGiveNothing) {
    const auto levels = MakeLevels(2, 0);
    const auto pool = MakeLevels(2, 100);
    const std::vector<Level> none;
    EXPECT_FALSE(SelectLevel(levels, pool, -1));
    EXPECT_FALSE(IsBonusLevel(levels.size(), -1));
    // An empty pool must be caught before the remainder is taken; IsInfinite is still set although
    // no level is found.
    const auto pastTheEnd = SelectLevel(levels, none, 2);
    EXPECT_FALSE(pastTheEnd);
    EXPECT_TRUE(pastTheEnd.IsInfinite);
    // Without regular levels every number replays the pool.
    const auto onlyPool = SelectLevel(none, pool, 3);
    ASSERT_TRUE(onlyPool);
    EXPECT_EQ(onlyPool.Level->id, 101);
}

}  // namespace
}  // namespace Zuzuvidi
