/*
 * Checks the combo counter and the level's goal counters by serving dishes to two clients.
 * Building composes the scene and may already raise a first report, so listeners are attached
 * before it. After StartGame a short advance brings the clients to the counter, and from then on
 * each served dish feeds the combo and whichever counter matches the level's goal.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// Two clients of three dishes each, both at the counter from the start.
LevelConfig SixDishes(LevelGoals goal = LevelGoals::Clients, int target = 2) {
    // With random order sizes switched off, the six dishes split evenly, 6 / 2 = 3 for each
    // client. The target is in the unit of the goal: clients, dishes, likes or money.
    return LevelConfig({.ClientNum = 2,
                        .LevelTarget = target,
                        .LevelGoal = goal,
                        .Dishes = {DishEnum::MainDish, DishEnum::MainDish, DishEnum::MainDish,
                                   DishEnum::Drink, DishEnum::Drink, DishEnum::Drink},
                        .NotRandomizeOrdersCount = true});
}

TEST(ComboHandler, QuickDeliveriesCountUpToTheCapAndAPauseResetsWithinFiveFrames) {
    OutcomeFixture f;
    std::vector<Engine::GameObject*> indicators;
    Engine::Image* timer = nullptr;
    // The callback runs inside Build, when the combo component already exists, so the images are
    // wired up before the level starts.
    f.Build(SixDishes(), 2, [&] {
        for (int i = 0; i < 5; ++i) {
            indicators.push_back(&f.world.Create("Indicator" + std::to_string(i)));
            f.combo->_indicators.push_back(&indicators.back()->AddComponent<Engine::Image>());
        }
        timer = &f.world.Create("Timer").AddComponent<Engine::Image>();
        f.combo->_timerImage = timer;
    });
    f.level->StartGame();
    f.world.Advance(0.1);  // both clients are at the counter

    int delivered = 0;
    for (int position = 0; position < 2; ++position) {
        auto& client = f.Position(position);
        // Each delivery removes a dish from the order, which ends the loop once this client has
        // everything.
        while (!client.Order().empty()) {
            OutcomeFixture::Serve(client, client.Order().front());
            ++delivered;
            // The count follows the deliveries up to 5, and the sixth leaves it there.
            EXPECT_EQ(f.combo->ComboCount(), std::min(delivered, 5)) << "after delivery " << delivered;
            f.world.Advance(1.0);  // well within the 3 s combo time
        }
    }
    ASSERT_EQ(delivered, 6);
    EXPECT_EQ(f.combo->ComboCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(indicators[static_cast<std::size_t>(i)]->ActiveSelf()) << i;
    }

    EXPECT_NEAR(timer->FillAmount(), 2.0f / 3.0f, 0.05f) << "1 s of the 3 s used";
    // 1 s has passed since the last delivery; the combo lasts until its 3 s are used up.
    int frames = 0;
    // Goes frame by frame to check that the combo holds until the timer is empty. The limit turns
    // a timer that never runs out into a failure instead of an endless loop.
    while (f.combo->Timer() > 0.0f) {
        EXPECT_EQ(f.combo->ComboCount(), 5);
        f.world.Frames(1);
        ASSERT_LT(++frames, 200);
    }
    int framesToReset = 0;
    // The reset may come a few frames after the timer reaches zero, so up to five are allowed.
    while (f.combo->ComboCount() != 0) {
        f.world.Frames(1);
        ASSERT_LE(++framesToReset, 5);
    }
    EXPECT_FALSE(f.combo->IsActive());
    EXPECT_FALSE(indicators[0]->ActiveSelf());
}

TEST(ComboHandler, ResetAndIncreaseFromCode) {
    OutcomeFixture f;
    f.Build(SixDishes(), 2);
    f.combo->IncreaseCombo();
    f.combo->IncreaseCombo();
    EXPECT_EQ(f.combo->ComboCount(), 2);
    EXPECT_TRUE(f.combo->IsActive());
    f.combo->ResetCombo();
    EXPECT_EQ(f.combo->ComboCount(), 0);
    // Values set from outside are held between 0 and 5: 9 becomes 5 and -1 becomes 0.
    f.combo->SetComboCount(9);
    EXPECT_EQ(f.combo->ComboCount(), 5);
    f.combo->SetComboCount(-1);
    EXPECT_EQ(f.combo->ComboCount(), 0);
}

struct Report {
    int current;
    int target;
};

class GoalReports : public ::testing::Test {
protected:
    // Call this before Build, because a dish goal sends its first report while the level is being
    // built. The subscriptions are collected in a member so that they outlast this method.
    void Listen(OutcomeFixture& f) {
        subs += f.events.CountChangeHandler.Subscribe([this](int c, int t) { reports.push_back({c, t}); });
        subs += f.events.CountChangeByClientHandler.Subscribe([this](Client&) { ++byClient; });
    }
    std::vector<Report> reports;
    int byClient = 0;
    Engine::Subscriptions subs;
};

// One dish out of three produces no report. Serving the other two completes the client, and only
// then does the counter move, to 1 of 2.
TEST_F(GoalReports, ClientsCountFullyServedClients) {
    OutcomeFixture f;
    Listen(f);
    f.Build(SixDishes(LevelGoals::Clients, 2), 2);
    f.level->StartGame();
    f.world.Advance(0.1);  // both clients are at the counter
    OutcomeFixture::Serve(f.Position(0), DishEnum::MainDish);
    EXPECT_TRUE(reports.empty());
    OutcomeFixture::ServeAll(f.Position(0));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].current, 1);
    EXPECT_EQ(reports[0].target, 2);
    EXPECT_EQ(byClient, 1);
}

TEST_F(GoalReports, DishesReportAtStartAndOnEveryDelivery) {
    OutcomeFixture f;
    Listen(f);
    f.Build(SixDishes(LevelGoals::Dishes, 6), 2);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].current, 0);
    EXPECT_EQ(byClient, 0);
    f.level->StartGame();
    f.world.Advance(0.1);  // both clients are at the counter
    OutcomeFixture::Serve(f.Position(0), DishEnum::MainDish);
    OutcomeFixture::Serve(f.Position(1), DishEnum::Drink);
    // The opening report of 0 plus one for each of the two deliveries makes three. The opening one
    // has no client, so the per-client count is 2.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].current, 2);
    EXPECT_EQ(reports[2].target, 6);
    EXPECT_EQ(byClient, 2);
}

TEST_F(GoalReports, LikesCountOnlyClientsServedBeforeHalfTheirPatience) {
    OutcomeFixture f;
    Listen(f);
    f.Build(SixDishes(LevelGoals::Likes, 2), 2);
    f.level->StartGame();
    f.world.Advance(0.1);  // both clients are at the counter
    OutcomeFixture::ServeAll(f.Position(0));
    // About 11 of the 20 s are used, leaving roughly 9, which is under the halfway mark of 10. The
    // client is still served in full afterwards, but adds no report.
    f.world.Advance(11.0);  // client 1 is below half of its 20 s and loses its like
    ASSERT_FALSE(f.Position(1).HasLike());
    OutcomeFixture::ServeAll(f.Position(1));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].current, 1);
    EXPECT_EQ(f.likes->Likes(), 1);
}

TEST_F(GoalReports, MoneyReportsTheLevelsMoneyWhenTheCounterAnnouncesIt) {
    OutcomeFixture f;
    Listen(f);
    f.Build(SixDishes(LevelGoals::Money, 100), 2);
    f.level->StartGame();
    f.world.Advance(2.0);
    // Drops whatever was reported earlier, so that the single report below belongs to this
    // client's money. It arrives only after a delay, not at the moment of serving.
    reports.clear();
    OutcomeFixture::ServeAll(f.Position(0));
    EXPECT_TRUE(reports.empty());
    f.world.Advance(1.6);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].current, f.level->Money());
    EXPECT_EQ(reports[0].target, 100);
    EXPECT_EQ(byClient, 0) << "the money goal has no per-client report";
}

// A dish is delivered and time passes, but no client is fully served, so a level that counts
// clients has nothing to report.
TEST_F(GoalReports, OnlyTheLevelsGoalKindReports) {
    OutcomeFixture f;
    Listen(f);
    f.Build(SixDishes(LevelGoals::Clients, 2), 2);
    f.level->StartGame();
    f.world.Advance(0.1);                                      // both clients are at the counter
    OutcomeFixture::Serve(f.Position(0), DishEnum::MainDish);  // would move a dish counter
    f.world.Advance(2.0);                                      // would move a money counter
    EXPECT_TRUE(reports.empty());
}

}  // namespace
