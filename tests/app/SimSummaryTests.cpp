/*
 * Checks how finished simulator runs become figures: the margin of one run over its target, and
 * one summary entry for each pair of level and bot. The runs are built by hand, so no game is
 * played and every expected number can be worked out from the few values given to the helper. The
 * order of the runs in a list matters, as the tests use it to tell sorting and tie-breaking from
 * mere arrival order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/SimSummary.h"

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::App;
using Bot::LossCause;
using Bot::RunOutcome;

// Seconds and taps are fixed at 10 and 12, so the mean rate is 1.2 taps per second however many
// runs are put together.
SimRun Played(const std::string& bot, int level, RunOutcome outcome, LossCause cause, int reached, int target,
              LevelGoals goal = LevelGoals::Clients, int money = 0) {
    SimRun run;
    run.bot = bot;
    run.result.restaurant = 1;
    run.result.level = level;
    run.result.outcome = outcome;
    run.result.lossCause = cause;
    run.result.goal = goal;
    run.result.goalCount = reached;
    run.result.target = target;
    run.result.money = money;
    run.result.seconds = 10.0;
    run.result.taps = 12;
    return run;
}

TEST(SimSummary, TheMarginIsTheShareOfTheTargetPassedOrMissed) {
    struct Case {
        const char* name;
        SimRun run;
        double margin;
    };
    // The margin is (reached - target) / target: 10 of 8 gives 2 / 8 = 0.25. In the money case 120
    // against 100 gives 0.2, where the counter's 90 would give -0.1. A target of 0 gives 0 and is
    // not divided by.
    const std::vector<Case> cases = {
        {"a quarter over", Played("good", 1, RunOutcome::Win, LossCause::None, 10, 8), 0.25},
        {"half short", Played("good", 1, RunOutcome::Lose, LossCause::Clients, 4, 8), -0.5},
        // The money counter hears of the last coins late; the level's money is what the judge counts.
        {"money counts the level's money",
         Played("good", 1, RunOutcome::Win, LossCause::None, 90, 100, LevelGoals::Money, 120), 0.2},
        {"no target", Played("good", 1, RunOutcome::Win, LossCause::None, 3, 0), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MarginOverTarget(c.run.result), c.margin) << c.name;
    }
}

TEST(SimSummary, OneEntryPerLevelAndBotWithItsWinsMarginAndMainLoss) {
    // Level 2 stands first on purpose: the summary has to sort by level and not keep the order of
    // arrival.
    const std::vector<SimRun> runs = {
        Played("casual", 2, RunOutcome::Lose, LossCause::Clock, 5, 10),
        Played("casual", 1, RunOutcome::Win, LossCause::None, 12, 10),
        Played("good", 1, RunOutcome::Win, LossCause::None, 15, 10),
        Played("casual", 1, RunOutcome::Lose, LossCause::BonusGoal, 6, 10),
        Played("casual", 1, RunOutcome::Lose, LossCause::Clients, 8, 10),
        Played("casual", 1, RunOutcome::Lose, LossCause::Clients, 9, 10),
        Played("casual", 1, RunOutcome::Timeout, LossCause::None, 5, 10),
    };
    const auto summary = SummariseRuns(runs);
    ASSERT_EQ(summary.size(), 3u);
    // By level, and within a level the bots in the order they first came.
    EXPECT_EQ(summary[0].level, 1);
    EXPECT_EQ(summary[0].bot, "casual");
    EXPECT_EQ(summary[1].level, 1);
    EXPECT_EQ(summary[1].bot, "good");
    EXPECT_EQ(summary[2].level, 2);

    const auto& casual = summary[0];
    EXPECT_EQ(casual.runs, 5);
    EXPECT_EQ(casual.wins, 1);
    EXPECT_EQ(casual.losses, 3);  // the timeout is neither
    // The timeout still counts as a run, so one win in five gives 0.2, not one in four.
    EXPECT_DOUBLE_EQ(casual.WinRate(), 0.2);
    // The terms are 12, 6, 8, 9 and 5 against 10; the timeout's -0.5 counts too, for a mean of
    // -0.2.
    EXPECT_DOUBLE_EQ(casual.MeanMargin(), (0.2 - 0.4 - 0.2 - 0.1 - 0.5) / 5);
    EXPECT_EQ(casual.MainLossCause(), LossCause::Clients);
    EXPECT_EQ(casual.LossesBy(LossCause::Clients), 2);
    EXPECT_DOUBLE_EQ(casual.MeanTapsPerSecond(), 1.2);

    EXPECT_EQ(summary[1].MainLossCause(), LossCause::None);  // never lost
    EXPECT_EQ(summary[2].MainLossCause(), LossCause::Clock);
}

TEST(SimSummary, ATieBetweenCausesNamesTheFirstInOrder) {
    // The bonus goal comes first in the list, so the expected answer shows that a tie follows the
    // order of the causes, not of the runs.
    const auto summary = SummariseRuns({
        Played("casual", 1, RunOutcome::Lose, LossCause::BonusGoal, 1, 10),
        Played("casual", 1, RunOutcome::Lose, LossCause::Clients, 1, 10),
    });
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].MainLossCause(), LossCause::Clients);
}

}  // namespace
