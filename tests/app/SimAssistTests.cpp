// The simulator's --assist argument.

#include <gtest/gtest.h>

#include "app/SimAssist.h"

namespace {

using Zuzuvidi::GlimbleAssist;
using Zuzuvidi::ParseSimAssist;

TEST(SimAssist, NamesAnAssistantWithAnOptionalLevel) {
    struct Case {
        const char* text;
        GlimbleAssist assist;
        int level;
    };
    // An empty argument is a valid one and gives no assistant, and a name without a level reads as
    // level 0, just like an explicit "BonusMoney:0".
    for (const Case c : {Case{"", GlimbleAssist::None, 0}, Case{"SpeedUp", GlimbleAssist::SpeedUp, 0},
                         Case{"AddWaitingTime:3", GlimbleAssist::AddWaitingTime, 3},
                         Case{"BonusMoney:0", GlimbleAssist::BonusMoney, 0}}) {
        const auto parsed = ParseSimAssist(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->assist, c.assist) << c.text;
        EXPECT_EQ(parsed->level, c.level) << c.text;
    }
    // The word "None" is refused although empty text yields that value; a colon needs digits and
    // nothing after them.
    for (const char* bad : {"None", "speedup", "SpeedUp:", "SpeedUp:-1", "SpeedUp:2x", "Cake:1"}) {
        EXPECT_FALSE(ParseSimAssist(bad)) << bad;
    }
}

}  // namespace
