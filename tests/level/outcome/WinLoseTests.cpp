/*
 * Plays short levels in simulated time and checks when a level is decided, with what result, and
 * when that result is announced. The timed tests build the level, start it because Build leaves it
 * paused at time scale 0, serve or neglect the clients, then advance past a delay. Two delays
 * follow one another: 2 s from the last client or the clock's end to the judgement, which makes
 * Finished true, then 2 s until the window opens and f.decisions gains an entry. A broken bonus
 * goal skips the first delay, so Finished and f.decisions have to be checked at different moments.
 */
#include <gtest/gtest.h>

#include "level/cooking/FoodSlot.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// The dish list gets one main dish per client, so Clients(3, 3) holds three. A levelTime of 0
// leaves the level without a countdown, and then only the clients or a bonus goal can end it.
LevelConfig Clients(int clientNum, int target, LevelBonusGoals bonus = LevelBonusGoals::None,
                    float levelTime = 0) {
    std::vector<DishEnum> dishes(static_cast<std::size_t>(clientNum), DishEnum::MainDish);
    return LevelConfig({.ClientNum = clientNum,
                        .LevelTime = levelTime,
                        .LevelTarget = target,
                        .LevelGoal = LevelGoals::Clients,
                        .LevelBonusGoal = bonus,
                        .Dishes = dishes});
}

TEST(WinLose, ReachingTheTargetDoesNotEndTheLevelTheJudgeDecidesTwoRealSecondsAfterTheLastClient) {
    OutcomeFixture f;
    f.Build(Clients(2, 1), 2);
    f.level->StartGame();
    // The clients need this moment to receive their orders: ServeAll on a position with an empty
    // order returns without serving anything.
    f.world.Advance(0.1);
    OutcomeFixture::ServeAll(f.Position(0));
    ASSERT_EQ(f.winLose->CurrentGoalCount(), 1);
    f.world.Advance(5.0);
    EXPECT_FALSE(f.Finished()) << "the target was reached, but a client is still there";

    OutcomeFixture::ServeAll(f.Position(1));
    // Game time runs four times faster; the judge still waits 2 s of real time.
    f.level->SetTimeScale(4.0f);
    // 1.9 s of real time is 7.6 s of game time at scale 4, so a judge that waited in game time
    // would have finished by now. The next 0.2 s brings the real wait to 2.1 s.
    f.world.Advance(1.9);
    EXPECT_FALSE(f.Finished());
    f.world.Advance(0.2);
    ASSERT_TRUE(f.Finished());
    EXPECT_EQ(f.progress.progress->GetLevelNum(1), 1) << "the win is recorded when decided";
    EXPECT_EQ(f.winWindow->ShowCount(), 0) << "the window opens 2 s later";

    f.world.Advance(0.6);  // 2.4 s of game time at scale 4
    EXPECT_EQ(f.winWindow->ShowCount(), 1);
    EXPECT_EQ(f.world.Time().TimeScale(), 0.0f);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
    EXPECT_EQ(f.loseWindow->ShowCount(), 0);
}

TEST(WinLose, TheClockRunningOutWithTheTargetMissedLosesAndTellsTheLoseWindowTheCount) {
    OutcomeFixture f;
    f.Build(Clients(3, 3, LevelBonusGoals::None, 10.0f), 3);
    f.level->StartGame();
    f.world.Advance(0.1);
    OutcomeFixture::ServeAll(f.Position(0));
    // The clock is over about 9 s into the level, when less than one second remains, so the
    // judgement falls at about 11 s. The checks at 10.1 s and 12.1 s lie on either side of it.
    f.world.Advance(10.0);
    ASSERT_TRUE(f.level->TimeIsOver());
    EXPECT_FALSE(f.Finished()) << "the level plays on for 2 s";
    f.world.Advance(2.0);
    ASSERT_TRUE(f.Finished());
    f.world.Advance(2.1);
    ASSERT_EQ(f.loseWindow->ShowCount(), 1);
    EXPECT_EQ(f.loseWindow->CurrentGoalCount(), 1.0f);
    EXPECT_EQ(f.world.Time().TimeScale(), 0.0f);
    EXPECT_EQ(f.decisions, std::vector<bool>{false});
    EXPECT_EQ(f.progress.progress->GetLevelNum(1), 0);
}

TEST(WinLose, TheMoneyGoalHeardOneAndAHalfSecondsLateStillCounts) {
    OutcomeFixture f;
    f.Build(LevelConfig({.ClientNum = 1,
                         .LevelTarget = 25,
                         .LevelGoal = LevelGoals::Money,
                         .Dishes = {DishEnum::MainDish, DishEnum::Drink}}));
    f.level->StartGame();
    f.world.Frames(1);
    auto& client = f.Position(0);
    OutcomeFixture::Serve(client, DishEnum::MainDish);
    // Payment depends on the patience left, so the timer has to be lowered before the last dish is
    // handed over. 0.4 of 20 s leaves 8 s, and the bill is 10 + 15 = 25.
    client.SetTimer(client.WaitingTime() * 0.4f);  // no tip: exactly 25
    OutcomeFixture::Serve(client, DishEnum::Drink);
    ASSERT_EQ(f.level->Money(), 25);
    EXPECT_EQ(f.winLose->CurrentGoalCount(), 0) << "the counter has not heard of the money yet";
    // The money has to reach the counter before the judge's 2 s are up. If it came later, the
    // judge would compare 0 with the target of 25 and the level would be lost.
    f.world.Advance(2.1);
    EXPECT_EQ(f.winLose->CurrentGoalCount(), 25);
    ASSERT_TRUE(f.Finished());
    f.world.Advance(2.1);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
}

// A burnable slot with a 1 s cook and a 1 s burn; the dish has no view, so it reaches a client at once.
FoodSlot& MakeSlot(OutcomeFixture& f) {
    // Both users call this from Build's extra callback, so the slot joins the scene before the
    // build ends.
    auto& slot = f.world.Create("Slot").AddComponent<FoodSlot>();
    slot.AcceptableDishes = {DishEnum::MainDish};
    slot._cookTime = 1.0f;
    slot._burnTime = 1.0f;
    slot._isBurnable = true;
    return slot;
}

enum class Breach { Burn, Trash, ClientLeaves };

struct BreachCase {
    const char* name;
    LevelBonusGoals bonus;
    Breach breach;
    // Whether the level must be finished right after the breach, without the judge's 2 s wait.
    bool loses;
};

class BonusGoalBreach : public ::testing::TestWithParam<BreachCase> {};

// The clients' target is already reached when the bonus goal is broken.
TEST_P(BonusGoalBreach, LosesAtOnceOnlyForItsOwnGoal) {
    const auto& c = GetParam();
    OutcomeFixture f;
    FoodSlot* slot = nullptr;
    f.Build(Clients(2, 1, c.bonus), 2, [&] { slot = &MakeSlot(f); });
    f.level->StartGame();
    f.world.Advance(0.1);
    OutcomeFixture::ServeAll(f.Position(0));
    ASSERT_EQ(f.winLose->CurrentGoalCount(), 1);

    switch (c.breach) {
        case Breach::Burn:
            ASSERT_TRUE(slot->Add(FoodComponentEnum::RawMainDish, false));
            // Cooking and burning take 1 s each, so the dish is burnt after 2 s. The check comes
            // at 2.2 s, too early for a delayed judgement to explain a finished level.
            f.world.Advance(2.2);
            ASSERT_TRUE(slot->IsBurnt());
            break;
        case Breach::Trash:
            ASSERT_TRUE(slot->Add(FoodComponentEnum::RawMainDish, false));
            // At 1.1 s the dish is cooked but not burnt, which would take 2 s. The breach is
            // therefore the trashing alone.
            f.world.Advance(1.1);
            slot->MoveToTrash();
            f.world.Advance(0.6);
            break;
        case Breach::ClientLeaves:
            // The second client's 20 s of patience run out, while the ordinary judgement is not
            // due until about 22 s.
            f.world.Advance(21.0);
            break;
    }
    EXPECT_EQ(f.Finished(), c.loses);
    f.world.Advance(2.1);
    if (c.loses) {
        EXPECT_EQ(f.decisions, std::vector<bool>{false});
        EXPECT_EQ(f.loseWindow->ShowCount(), 1);
    } else {
        // In UnservedWithoutBonusGoal the level is judged at about 22 s, but the result is
        // announced only at about 24 s. The list is still empty here, at 23.2 s.
        EXPECT_TRUE(f.decisions.empty());
    }
}

// The first three cases pair a breach with its own goal and the rest expect play to go on. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BonusGoalBreach,
    ::testing::Values(BreachCase{"BurntOnNoBurntFood", LevelBonusGoals::NoBurntFood, Breach::Burn, true},
                      BreachCase{"TrashOnNoTrash", LevelBonusGoals::NoTrash, Breach::Trash, true},
                      BreachCase{"UnservedOnNoUnservicedClient", LevelBonusGoals::NoUnservicedClient,
                                 Breach::ClientLeaves, true},
                      BreachCase{"BurntOnNoTrash", LevelBonusGoals::NoTrash, Breach::Burn, false},
                      BreachCase{"TrashOnNoBurntFood", LevelBonusGoals::NoBurntFood, Breach::Trash, false},
                      BreachCase{"BurntWithoutBonusGoal", LevelBonusGoals::None, Breach::Burn, false},
                      BreachCase{"UnservedWithoutBonusGoal", LevelBonusGoals::None, Breach::ClientLeaves,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WinLose, AClientWalkingAwayAfterTheClockRanOutKeepsNoUnservicedClient) {
    OutcomeFixture f;
    // This has to come before Build, which hands the behaviours to the clients' group.
    f.behaviours[0] = ClientBehaviour({.WaitingTime = 5.5f});
    // The clock shows 0 (and is over) once less than one of its 5 s remains; the judge decides 2 s after.
    f.Build(Clients(1, 0, LevelBonusGoals::NoUnservicedClient, 5.0f));
    f.level->StartGame();
    f.world.Advance(4.2);
    ASSERT_TRUE(f.level->TimeIsOver());
    ASSERT_GT(f.Position(0).OrdersCount(), 0);
    f.world.Advance(1.5);  // the client's 5.5 s are over, the judge has not decided yet
    ASSERT_EQ(f.Position(0).OrdersCount(), 0);
    EXPECT_FALSE(f.Finished());
    // By 8.7 s the judgement at about 6 s has also been announced. The target is 0, so a level
    // with nobody served still wins unless the bonus goal counts as broken.
    f.world.Advance(3.0);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
}

TEST(WinLose, OnlyTheFirstDecisionCountsUntilAContinue) {
    OutcomeFixture f;
    FoodSlot* slot = nullptr;
    f.Build(Clients(1, 1, LevelBonusGoals::NoBurntFood, 4.0f), 1, [&] { slot = &MakeSlot(f); });
    f.level->StartGame();
    f.world.Advance(0.1);
    ASSERT_TRUE(slot->Add(FoodComponentEnum::RawMainDish, false));
    f.world.Advance(2.2);  // burnt: lost at once
    ASSERT_TRUE(f.Finished());
    f.world.Advance(2.1);  // the window opens and time stops; the clock never reaches 0
    EXPECT_EQ(f.decisions, std::vector<bool>{false});

    f.level->Continue();
    EXPECT_EQ(f.level->State(), LevelState::Playing);
    // Trashing does not break NoBurntFood, so the burnt dish can be cleared without losing again.
    slot->MoveToTrash();
    f.world.Advance(0.1);
    OutcomeFixture::ServeAll(f.Position(0));
    f.world.Advance(2.1);  // all clients left: judged again, and won
    // The second judgement has been made but not yet announced, so the list still holds only the
    // first loss.
    EXPECT_EQ(f.decisions, (std::vector<bool>{false}));
    f.world.Advance(2.1);
    EXPECT_EQ(f.decisions, (std::vector<bool>{false, true}));
}

TEST(WinLose, TheAdventureJudgeAdvancesTheAdventure) {
    OutcomeFixture f;
    WinLoseAdv* adventureJudge = nullptr;
    f.Build(Clients(1, 1), 1,
            [&] { adventureJudge = &f.world.Create("AdvJudge").AddComponent<WinLoseAdv>(); });
    // The fixture's initialiser knows only its own WinLose, so this second judge has to be
    // initialised by hand.
    adventureJudge->Initialize();
    adventureJudge->Win();
    EXPECT_EQ(f.progress.progress->GetAdventure_0Level(), 1);
    EXPECT_EQ(f.progress.progress->GetLevelNum(1), 0);
    // The first decision binds the other judge too: this call must leave the restaurant's progress
    // at 0.
    f.winLose->Win();  // already decided
    EXPECT_EQ(f.progress.progress->GetLevelNum(1), 0);
}

}  // namespace

namespace {

// The last client pays, the player pauses at once and stays paused past the judging delay: the money
// counter's announcement is frozen with the game, so the judge must not decide on the old total, nor under
// the pause.
TEST(WinLose, APauseDuringTheJudgingDelayPostponesTheJudgementAndKeepsTheMoney) {
    OutcomeFixture f;
    f.Build(LevelConfig({.ClientNum = 1,
                         .LevelTarget = 25,
                         .LevelGoal = LevelGoals::Money,
                         .Dishes = {DishEnum::MainDish, DishEnum::Drink}}));
    f.level->StartGame();
    f.world.Frames(1);
    auto& client = f.Position(0);
    OutcomeFixture::Serve(client, DishEnum::MainDish);
    client.SetTimer(client.WaitingTime() * 0.4f);
    OutcomeFixture::Serve(client, DishEnum::Drink);
    f.level->Pause();
    // 5 s outlasts the judge's 2 s of real time, so only the pause can be holding the judgement
    // back.
    f.world.Advance(5.0);
    EXPECT_FALSE(f.Finished());
    EXPECT_EQ(f.level->State(), LevelState::Paused);
    f.level->UnPause();
    // Two frames are enough because the wait ran out during the pause. The win also shows that the
    // 25 was counted before the judgement, as a total of 0 would have lost.
    f.world.Frames(2);
    ASSERT_TRUE(f.Finished());
    f.world.Advance(2.1);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
}

}  // namespace
