/*
 * Checks how play becomes achievement progress and how progress becomes rewards. The observer
 * listens to the wallet, level, booster and daily events and writes a progress number per goal to
 * the store; the book reads those numbers into ordered rows with a state, and pays the wallet and
 * boosters on a claim. Both work over the same progress and wallet, so a test creates the observer
 * before it fires events, and calls UpdateAchievements after progress changes, before it reads the
 * rows.
 */
#include <gtest/gtest.h>

#include <map>

#include "meta/achievements/AchievementBook.h"
#include "meta/achievements/AchievementsObserver.h"
#include "meta/support/MetaFixture.h"
#include "meta/windows/LevelWindowEvents.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::Achievements;

namespace {

using Goal = AchievementGoalType;
using State = AchievementUIStateEnum;

// The icon and text keys are derived from the goal's name only to fill the fields; the tests
// depend on the goal, its amount and the rewards.
Achievement Make(Goal goal, int amount, std::vector<AchievementReward> rewards) {
    Achievement achievement;
    achievement.Icon = "ui/achievements/" + EnumToString(goal);
    achievement.TitleLocaleKey = "ach_" + EnumToString(goal) + "_title";
    achievement.DescriptionLocaleKey = "ach_" + EnumToString(goal) + "_desc";
    achievement.Goal = {goal, amount};
    achievement.Rewards = std::move(rewards);
    return achievement;
}

class AchievementsTests : public Testing::MetaFixture {
protected:
    // The observer as the run creates it, over the save as it stands.
    AchievementsObserver& Observe() {
        // emplace destroys an earlier observer before building the new one, so a test that calls
        // this repeatedly has one listener at a time and an event is counted once.
        observer.emplace(progress, wallet, windows, events, boosterUsed);
        observer->Awake();
        return *observer;
    }
    int Progress(Goal goal) const { return progress.GetAchievementProgress(goal); }
    // Every goal's stored progress that is not 0.
    std::map<Goal, int> Written() const {
        // Walks all goals, not just the expected ones, so a goal written by mistake makes the map
        // comparison fail.
        std::map<Goal, int> written;
        for (const Goal goal : AllValues<Goal>()) {
            if (progress.GetAchievementProgress(goal) != 0) {
                written[goal] = progress.GetAchievementProgress(goal);
            }
        }
        return written;
    }
    // Goals from the top row down; a position here is the index that Claim takes.
    std::vector<Goal> Order() const {
        std::vector<Goal> goals;
        for (const auto& row : book->Rows()) {
            goals.push_back(row.achievement->Goal.type);
        }
        return goals;
    }
    State StateOf(Goal goal) const {
        for (const auto& row : book->Rows()) {
            if (row.achievement->Goal.type == goal) {
                return row.state;
            }
        }
        // A missing row fails the test without stopping it, and the state returned is just a
        // filler.
        ADD_FAILURE() << "no row for " << EnumToString(goal);
        return State::disabled;
    }

    // The event sources are declared before the observer, so they are destroyed after it and it
    // never outlives what it listens to.
    UI::LevelWindowEvents windows;
    Engine::Event<Boosters> boosterUsed;
    std::optional<AchievementsObserver> observer;
    // The order matters: it is the order of the rows while nothing is claimable. The berries goal
    // is second and has two rewards, so a claim on it shows that the whole reward list is paid.
    std::vector<Achievement> list = {
        Make(Goal::completeSomeLevels, 3, {{AchievementRewardType::sugar, 10, "ui/hud/sugar"}}),
        Make(Goal::accomulateBerries, 500,
             {{AchievementRewardType::sugar, 5, "ui/hud/sugar"},
              {AchievementRewardType::speedBooster, 2, "ui/hud/booster_InstantCooking"}}),
        Make(Goal::useBooster_speed, 1, {{AchievementRewardType::berries, 100, "ui/hud/berry"}}),
        Make(Goal::completeDailyTasks, 1,
             {{AchievementRewardType::ravavudOzivizs, 1, "ui/hud/booster_Cake"}}),
    };
    // Empty until a test builds it, as the observer's own tests need no rows.
    std::optional<AchievementBook> book;
};

// Restaurants 1 and 3 stand at their last level numbers, 29 and 69, while 48 is one short of the
// 49 that finishes restaurant 2. The stock goals copy the amounts held. The count of completed
// levels is not filled in from the level numbers, so it is absent from the result.
TEST_F(AchievementsTests, TheStartUpFillReadsFinishedRestaurantsAndTheStock) {
    store.SetInt("LevelNum1", 29);
    store.SetInt("LevelNum2", 48);
    store.SetInt("LevelNum3", 69);
    store.SetInt("Glimbleberry", 420);
    store.SetInt("Sugar", 12);
    // The amounts were written straight to the store, so the wallet has to read them again before
    // the observer looks at it.
    wallet.Reload();
    Observe();
    EXPECT_EQ(Written(), (std::map<Goal, int>{{Goal::completeRestaraunt1, 1},
                                              {Goal::completeRestaraunt3, 1},
                                              {Goal::accomulateBerries, 420},
                                              {Goal::accomulateSugar, 12}}));
}

// The last level differs by restaurant: 29 finishes restaurant 1 but is an ordinary level in
// restaurant 2, which ends at 49. An assistant adds its own goal, and None adds nothing.
TEST_F(AchievementsTests, AWonLevelCountsItsAssistantAndARestaurantOnlyOnItsLastLevel) {
    struct Case {
        int restNum;
        int lvlNum;
        GlimbleAssist assistant;
        std::map<Goal, int> written;
    };
    const Case cases[] = {
        {1, 4, GlimbleAssist::None, {{Goal::completeSomeLevels, 1}}},
        {1, 29, GlimbleAssist::None, {{Goal::completeSomeLevels, 1}, {Goal::completeRestaraunt1, 1}}},
        {2, 29, GlimbleAssist::None, {{Goal::completeSomeLevels, 1}}},
        {2,
         49,
         GlimbleAssist::SpeedUp,
         {{Goal::completeSomeLevels, 1},
          {Goal::completeRestaraunt2, 1},
          {Goal::completeLevelWithQuillon, 1}}},
        {3,
         69,
         GlimbleAssist::AddWaitingTime,
         {{Goal::completeSomeLevels, 1},
          {Goal::completeRestaraunt3, 1},
          {Goal::completeLevelWithTessaly, 1}}},
        {4,
         2,
         GlimbleAssist::BonusMoney,
         {{Goal::completeSomeLevels, 1}, {Goal::completeLevelWithEldwick, 1}}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty store, otherwise the level count would carry over from
        // the case before.
        store.DeleteAll();
        Observe();
        windows.OnLevelCompleteHandler(c.restNum, c.lvlNum, c.assistant);
        EXPECT_EQ(Written(), c.written) << c.restNum << "/" << c.lvlNum;
    }
    // The store is not cleared here, so the 1 left by the last case grows to 2: this goal counts
    // up with each win.
    windows.OnLevelCompleteHandler(1, 5, GlimbleAssist::None);
    EXPECT_EQ(Progress(Goal::completeSomeLevels), 2);
}

TEST_F(AchievementsTests, BoostersAndTheDailyWeeksSetTheirGoalsButTheCakeChangesNothing) {
    Observe();
    // The cake is used first and alone, so anything found in the store at this point could only
    // come from it.
    boosterUsed(Boosters::Cake);
    EXPECT_TRUE(Written().empty());
    boosterUsed(Boosters::InstantCooking);
    boosterUsed(Boosters::BurnProtection);
    boosterUsed(Boosters::BonusMoney);
    boosterUsed(Boosters::AutoDelivery);
    events.DailyQuestsCompletedHandler();
    events.DailyRewardsCompletedHandler();
    EXPECT_EQ(Written(), (std::map<Goal, int>{{Goal::useBooster_antiBurn, 1},
                                              {Goal::useBooster_berriesMultyplier, 1},
                                              {Goal::useBooster_speed, 1},
                                              {Goal::useBooster_delivery, 1},
                                              {Goal::completeDailyTasks, 1},
                                              {Goal::completeDailyRewards, 1}}));
}

TEST_F(AchievementsTests, TheStockGoalFollowsTheAmountHeldAndFallsWhenSpent) {
    Observe();
    book.emplace(progress, wallet, list);
    wallet.AddResource(Resource::Glimbleberry, 600);
    book->UpdateAchievements();
    EXPECT_EQ(StateOf(Goal::accomulateBerries), State::active);
    ASSERT_TRUE(wallet.SubtractResource(Resource::Glimbleberry, 200));
    // Read before the book updates: the observer stores 600 - 200 = 400 as soon as the wallet
    // changes, while the row's state is checked after UpdateAchievements. 400 is below the goal of
    // 500, so the row can no longer be claimed.
    EXPECT_EQ(Progress(Goal::accomulateBerries), 400);
    book->UpdateAchievements();
    EXPECT_EQ(StateOf(Goal::accomulateBerries), State::disabled);
    EXPECT_FALSE(book->Claim(0));
    EXPECT_EQ(Sugar(), 0);
}

TEST_F(AchievementsTests, AClaimPaysEveryRewardOnceAndStaysDoneWhenProgressFalls) {
    Observe();
    book.emplace(progress, wallet, list);
    wallet.AddResource(Resource::Glimbleberry, 500);
    book->UpdateAchievements();
    // Claim takes a position on screen, not in the list. The berries goal is second in the list
    // but was moved to the top as the only claimable row, so row 0 is the right one.
    ASSERT_EQ(Order().front(), Goal::accomulateBerries);
    ASSERT_TRUE(book->Claim(0));
    EXPECT_EQ(Sugar(), 5);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::InstantCooking), 2);
    // The claim is remembered in its own key, apart from the progress. That is why the row stays
    // done after the berries are spent and progress drops to 0.
    EXPECT_EQ(store.GetInt("Achievement__rewarded_accomulateBerries"), 1);
    EXPECT_EQ(StateOf(Goal::accomulateBerries), State::done);
    ASSERT_TRUE(wallet.SubtractResource(Resource::Glimbleberry, 500));
    book->UpdateAchievements();
    EXPECT_EQ(StateOf(Goal::accomulateBerries), State::done);
    // Tries every row, as the paid one may have moved; the others have not reached their goals.
    for (std::size_t row = 0; row < list.size(); ++row) {
        EXPECT_FALSE(book->Claim(row));
    }
    EXPECT_EQ(Sugar(), 5);
}

TEST_F(AchievementsTests, ClaimableRowsGatherAtTheTopAndTheListIsRedrawnAfterAClaim) {
    Observe();
    book.emplace(progress, wallet, list);
    book->UpdateAchievements();
    EXPECT_EQ(Order(), (std::vector<Goal>{Goal::completeSomeLevels, Goal::accomulateBerries,
                                          Goal::useBooster_speed, Goal::completeDailyTasks}));
    boosterUsed(Boosters::InstantCooking);
    events.DailyQuestsCompletedHandler();
    book->UpdateAchievements();
    // Each claimable row in list order moves to the top, so the last of them ends first.
    EXPECT_EQ(Order(), (std::vector<Goal>{Goal::completeDailyTasks, Goal::useBooster_speed,
                                          Goal::completeSomeLevels, Goal::accomulateBerries}));
    ASSERT_TRUE(book->Claim(0));
    // The reward type ravavudOzivizs is paid out as a Cake booster.
    EXPECT_EQ(progress.GetBoosterCount(Boosters::Cake), 1);
    // The claim reorders the rows itself, with no UpdateAchievements, and works from the order on
    // screen: daily, speed, levels, berries. Only speed is still claimable and moves up, leaving
    // the claimed daily row second. Starting again from the list would have put it last.
    EXPECT_EQ(Order(), (std::vector<Goal>{Goal::useBooster_speed, Goal::completeDailyTasks,
                                          Goal::completeSomeLevels, Goal::accomulateBerries}));
    EXPECT_EQ(StateOf(Goal::completeDailyTasks), State::done);
    EXPECT_EQ(StateOf(Goal::useBooster_speed), State::active);
}

}  // namespace
