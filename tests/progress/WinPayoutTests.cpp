/*
 * Checks that a win's payout is money plus reward plus bonus, doubled when asked, and that it
 * stops at the largest int instead of wrapping.
 */
#include "progress/resources/WinPayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Zuzuvidi::WinBerries;

TEST(WinPayout, SumsAndDoublesWithoutWrapping) {
    constexpr int Max = std::numeric_limits<int>::max();
    // Max / 2 + 1 is 1073741824, so doubling it passes Max by exactly one.
    const struct {
        int money;
        int reward;
        int bonus;
        bool doubled;
        int expected;
    } cases[] = {
        {120, 40, 5, false, 165},       {120, 40, 5, true, 330},
        {10, Max, 0, false, Max},        // a reward at the top of the range
        {0, Max / 2 + 1, 0, true, Max},  // the masters' doubling
        {Max, Max, Max, true, Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " + " << c.reward << " + " << c.bonus);
        EXPECT_EQ(WinBerries(c.money, c.reward, c.bonus, c.doubled), c.expected);
    }
}

}  // namespace
