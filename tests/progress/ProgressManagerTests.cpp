/*
 * Checks the progress facade that the rest of the game uses for levels, boosters, lives, offers,
 * upgrades, deliveries and achievements. Some values live in the preference store under their own
 * keys, others in the shared profile record, and the tests look into both places to see where a
 * call writes. They also count the store's flushes, because some operations save at once and
 * others leave that to a later save. Time comes from a fake clock, so refills and offers are
 * tested by moving it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/TimeText.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradeShopItem.h"
#include "support/TestWorld.h"

using namespace Zuzuvidi;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

// The date is the same for each call, so the times in one test can be compared by hour and minute
// alone.
DateTime Local(int hour, int minute, int second = 0) {
    return DateTime(2024, 5, 1, hour, minute, second, DateTimeKind::Local);
}

// The facade over an in-memory store, a loaded profile and a clock at UTC+2 reading 2024-05-01 10:00 local.
class ProgressManagerTests : public ::testing::Test {
protected:
    // Members are built in the order of their declaration below, so the store, clock and profiles
    // exist before progress refers to them. The offset is set before the local time, which is
    // interpreted through it. Initialize comes last and loads a fresh record, without which
    // Profile() would dereference null.
    ProgressManagerTests() : profiles(store, clock), progress(profiles, store, clock) {
        clock.SetUtcOffset(TimeSpan(2, 0, 0));
        clock.SetLocalNow(Local(10, 0));
        profiles.Initialize();
    }

    // The function shares its name with the namespace. Profile:: still finds the namespace,
    // because lookup of a name before :: ignores functions.
    Profile::PlayerProfile& Profile() { return *profiles.ActiveProfile(); }
    void SetLocalNow(DateTime local) { clock.SetLocalNow(local); }

    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    Profile::ProfileManager profiles;
    ProgressManager progress;
};

}  // namespace

// Four boosters start at 5, with a single event for the whole grant. Cake is not part of it and
// does not even get an entry. The grant is not flushed, so it reaches permanent storage with a
// later save.
TEST_F(ProgressManagerTests, StartingBoostersOnlyOnAStoreThatNeverHadThem) {
    int raised = 0;
    auto subscription = progress.BoosterBuyHandler.Subscribe([&] { ++raised; });
    const int flushesBefore = store.SaveCount();

    EXPECT_TRUE(progress.GrantStartingBoosters());
    EXPECT_EQ(raised, 1);
    for (Boosters booster :
         {Boosters::InstantCooking, Boosters::BurnProtection, Boosters::BonusMoney, Boosters::AutoDelivery}) {
        EXPECT_EQ(progress.GetBoosterCount(booster), 5) << EnumName(booster);
    }
    EXPECT_EQ(progress.GetBoosterCount(Boosters::Cake), 0);
    EXPECT_FALSE(store.HasKey("CakeCount"));
    EXPECT_EQ(store.SaveCount(), flushesBefore);

    // Spent to 0 and restarted: BonusMoneyCount exists, so nothing is granted again.
    store.SetInt("BonusMoneyCount", 0);
    store.SetInt("AutoDeliveryCount", 1);
    EXPECT_FALSE(progress.GrantStartingBoosters());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::BonusMoney), 0);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::AutoDelivery), 1);
}

TEST_F(ProgressManagerTests, StartingBoostersAreGrantedOnTheFirstFrame) {
    // This world gets its own progress component over the fixture's store. Creating it grants
    // nothing; the stock is written when the first frame runs.
    TestWorld world;
    auto& object = world.Create("Services");
    object.AddComponent<ProgressManager>(profiles, store, clock);
    EXPECT_FALSE(store.HasKey("BonusMoneyCount"));
    world.Frames(1);
    EXPECT_EQ(store.GetInt("BonusMoneyCount"), 5);
}

// Subtracting stops at 0, while adding has neither a lower bound at zero nor a small cap. After
// adding -3 the stock is -3, and the next subtraction brings it up to 0 instead of down to -4.
TEST_F(ProgressManagerTests, BoosterStockBounds) {
    progress.SubtractBoosterCount(Boosters::Cake);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::Cake), 0);
    progress.AddBoosterCount(Boosters::Cake, 2);
    progress.SubtractBoosterCount(Boosters::Cake);
    EXPECT_EQ(store.GetInt("CakeCount"), 1);
    progress.AddBoosterCount(Boosters::InstantCooking, -3);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::InstantCooking), -3);
    progress.SubtractBoosterCount(Boosters::InstantCooking);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::InstantCooking), 0);
    progress.AddBoosterCount(Boosters::AutoDelivery, 1000);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::AutoDelivery), 1000);
}

TEST_F(ProgressManagerTests, RestaurantShownOnTheMap) {
    struct Case {
        int levels1;
        int levels2;
        int expected;
    };
    // Thirty levels in the first restaurant lead to the second, and fifty in the second lead to
    // the third. The second count is checked on its own: 29 and 50 give 3 although the first
    // threshold was missed.
    const Case cases[] = {{0, 0, 1},  {29, 0, 1},  {30, 0, 2}, {30, 49, 2},
                          {0, 50, 3}, {29, 50, 3}, {80, 60, 3}};
    for (const Case& c : cases) {
        store.SetInt("LevelNum1", c.levels1);
        store.SetInt("LevelNum2", c.levels2);
        EXPECT_EQ(progress.GetRestNumForMap(), c.expected) << c.levels1 << "/" << c.levels2;
    }
}

// Pins the exact key of each operation, because a changed key would orphan progress already saved.
// Some keys are spelled irregularly and have to stay that way.
TEST_F(ProgressManagerTests, OperationsUseTheirKeysAndFlushOnlyWhereTheySay) {
    struct Case {
        const char* name;
        std::function<void()> operation;
        const char* key;
        Engine::PreferenceValue value;
        bool flushes;
    };
    // The date is stored as its tick count in text form, as the number is far too large for an int
    // entry.
    const DateTime rewardDate(2024, 5, 1, 0, 0, 0, DateTimeKind::Local);
    // The rows share one store and run in order, so some depend on earlier ones. The adventure
    // level goes from 5 to 6, the achievement from 8 to 8 + 3 = 11, and the adventure lives from
    // their default of 3 to 3 + 4 = 7.
    const Case cases[] = {
        {"AddLevelNum", [&] { progress.AddLevelNum(3); }, "LevelNum3", 1, false},
        {"TutorComplete", [&] { progress.TutorComplete(1, 3); }, "Tutor1_3", 1, false},
        {"MapTutorComplete", [&] { progress.MapTutorComplete(2, 14); }, "MapTutor2_14", 1, false},
        {"SetResources", [&] { progress.SetResources(Resource::Sugar, 12); }, "Sugar", 12, false},
        {"AddBoosterCount", [&] { progress.AddBoosterCount(Boosters::BurnProtection, 2); },
         "BurnProtectionCount", 2, false},
        {"SetRavavudOzivizsUpgradeLevel", [&] { progress.SetRavavudOzivizsUpgradeLevel(2); },
         "RavavudOzivizUpgradeLevel", 2, true},
        {"SetRavavudOzivizNextRewardTime",
         [&] { progress.SetRavavudOzivizNextRewardTime("2024-05-02 10:00:00"); },
         "RavavudOzivizsNextRewardTime", std::string("2024-05-02 10:00:00"), true},
        {"SetLastDailyRewardDate", [&] { progress.SetLastDailyRewardDate(rewardDate); },
         "DailyRewardLastDate", std::to_string(rewardDate.Ticks()), true},
        {"SetLastDailyRewardLevel", [&] { progress.SetLastDailyRewardLevel(4); }, "DailyRewardLevel", 4,
         true},
        {"SetDozzleLostAdventureUnlocked", [&] { progress.SetDozzleLostAdventureUnlocked(1); },
         "DozzleLost_adv_unlocked", 1, true},
        {"SetAdventure_0Level", [&] { progress.SetAdventure_0Level(5); }, "DozzleLost_adv_", 5, true},
        {"AddAdventure0LevelNum", [&] { progress.AddAdventure0LevelNum(); }, "DozzleLost_adv_", 6, false},
        {"AddAdventureLives", [&] { progress.AddAdventureLives(4); }, "DozzleLost_adv_Lives", 7, true},
        {"CompleteAdventureTutor", [&] { progress.CompleteAdventureTutor(1); }, "DozzleLost_adv_tutor1", 1,
         true},
        {"SetAdventure0Completed", [&] { progress.SetAdventure0Completed(); }, "DozzleLost_adv_isCompleted",
         1, true},
        {"SetAchievementProgress", [&] { progress.SetAchievementProgress("ServeClients", 8); },
         "Achievement_progress_ServeClients", 8, true},
        {"IncrementAchievementProgress", [&] { progress.IncrementAchievementProgress("ServeClients", 3); },
         "Achievement_progress_ServeClients", 11, true},
        {"SetAchievementAsRewarded", [&] { progress.SetAchievementAsRewarded(Resource::Sugar); },
         "Achievement__rewarded_Sugar", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken again for each row, so the difference counts the flushes of that one operation.
        const int flushes = store.SaveCount();
        c.operation();
        const Engine::PreferenceValue* stored = store.Find(c.key);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(*stored, c.value);
        EXPECT_EQ(store.SaveCount() - flushes, c.flushes ? 1 : 0);
    }
    // The getters must use the same keys as the setters above. The neighbouring tutorial step,
    // which was not completed, stays false.
    EXPECT_TRUE(progress.IsTutorComplete(1, 3));
    EXPECT_FALSE(progress.IsTutorComplete(1, 4));
    EXPECT_TRUE(progress.IsMapTutorComplete(2, 14));
    EXPECT_EQ(progress.IsAdventureTutorCompleted(1), 1);
    EXPECT_EQ(progress.IsAdventureTutorCompleted(0), 0);
    EXPECT_EQ(progress.GetAchievementProgress("ServeClients"), 11);
    EXPECT_EQ(progress.GetAchievementIsRewarded(Resource::Sugar), 1);
    EXPECT_EQ(Engine::ParseTicks(progress.GetLastDailyRewardDate())->Ticks(), rewardDate.Ticks());
}

// Reading does not create entries: after these calls the store still holds nothing but the
// profile. Adventure lives are the exception among the numbers, with 3 as the default instead of
// 0.
TEST_F(ProgressManagerTests, AbsentEntriesReadAsTheirDefaults) {
    EXPECT_EQ(progress.GetLevelNum(1), 0);
    EXPECT_EQ(progress.GetResources(Resource::Glimbleberry), 0);
    EXPECT_EQ(progress.GetRavavudOzivizNextRewardTime(), "");
    EXPECT_EQ(progress.GetLastDailyRewardDate(), "");
    EXPECT_EQ(progress.GetAdventure0Lives(), 3);
    EXPECT_EQ(progress.GetAdventure_0Level(), 0);
    EXPECT_EQ(progress.GetAchievementIsRewarded("Any"), 0);
    EXPECT_TRUE(store.Entries().size() == 1u);  // only the profile
}

TEST_F(ProgressManagerTests, AdventureLivesGoBelowZeroAndResetRestoresThem) {
    Engine::CapturingLogSink log;
    store.SetInt("DozzleLost_adv_Lives", 0);
    // Unlike the ordinary lives, the adventure lives have no floor: taking one from 0 stores -1. A
    // reset returns the level to 0 and the lives to 3.
    progress.SubtractAdventure0Life();
    EXPECT_EQ(store.GetInt("DozzleLost_adv_Lives"), -1);
    EXPECT_TRUE(log.Contains("DozzleLost_adv_Lives: -1"));
    progress.SetAdventure_0Level(7);
    progress.ResetAdventure0();
    EXPECT_EQ(progress.GetAdventure_0Level(), 0);
    EXPECT_EQ(progress.GetAdventure0Lives(), 3);
}

// ----- lives -----

TEST_F(ProgressManagerTests, SpendingAFullSetStartsTheRefillClock) {
    Profile().LifeTime = Local(6, 0);  // whatever it held before does not count while lives are full
    const int saves = store.SaveCount();
    // Spending the first of five lives starts the refill period at the current time, 10:00, and
    // saves once.
    progress.SubtractLife();
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(Profile().Lives, 4);
    EXPECT_EQ(Profile().LifeTime, Local(10, 0));

    // One second before the 30 minutes are over, reading the lives changes neither the count nor
    // the start time.
    SetLocalNow(Local(10, 29, 59));
    EXPECT_EQ(progress.GetLives(), 4);
    EXPECT_EQ(progress.GetLivesTime(), Local(10, 0));

    SetLocalNow(Local(10, 30));
    // Reading the lives performs the refill. It adds the life to the record and moves LifeTime on
    // by one period, so the getter has side effects and its result depends on the clock.
    EXPECT_EQ(progress.GetLives(), 5);
    EXPECT_EQ(Profile().LifeTime, Local(10, 30));
    // Not saved by the refill itself.
    EXPECT_EQ(Profile::ProfileFromJson(store.GetString("Profile"), clock).profile.Lives, 4);
}

TEST_F(ProgressManagerTests, RefillAcrossThirtyMinutePeriods) {
    struct Case {
        int lives;
        int minutesAgo;
        int expectedLives;
        int lifeTimeMovedMinutes;
    };
    // Each whole 30 minutes gives one life and moves LifeTime by the same amount. For 95 minutes
    // that is three periods: 2 lives become 5, LifeTime moves 90 minutes, and the remaining 5
    // count towards the next period.
    const Case cases[] = {
        {2, 95, 5, 90},    // the unfinished period carries over
        {1, 65, 3, 60},    //
        {0, 29, 0, 0},     //
        {0, 30, 1, 30},    //
        {4, 600, 5, 600},  // lives above 5 are dropped, the clock still moves whole periods
        {5, 600, 5, 0},    // full: nothing happens
        {7, 90, 7, 0},     // more than full (granted elsewhere): left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.minutesAgo << " minutes");
        const DateTime start = Local(10, 0) - TimeSpan(0, c.minutesAgo, 0);
        // Both fields are set afresh for each case, since the GetLives call in the previous case
        // changed them.
        Profile().Lives = c.lives;
        Profile().LifeTime = start;
        SetLocalNow(Local(10, 0));
        EXPECT_EQ(progress.GetLives(), c.expectedLives);
        EXPECT_EQ(Profile().LifeTime, start + TimeSpan(0, c.lifeTimeMovedMinutes, 0));
    }
}

// The running period then starts at the clock's new time, never after it: the countdown is at most one
// period (the rest of a period moved back would otherwise make it up to twice as long).
TEST_F(ProgressManagerTests, AClockSetBackTakesALifePerWholePeriodAndMovesThePeriodBack) {
    struct Case {
        int lives;
        int minutesBack;
        int expectedLives;
        int lifeTimeMovedBackMinutes;
    };
    // The loss is the number of whole periods in the jump, and LifeTime moves to the new clock
    // time. Going back 70 minutes takes two lives, 3 to 1, and the start moves from 10:00 to
    // 08:50. With 1 life and 95 minutes the three periods would give -2, so the count stops at 0.
    const Case cases[] = {
        {3, 10, 3, 10},  // less than a period: no life taken
        {3, 30, 2, 30},  // exactly one period
        {3, 70, 1, 70},  // two whole periods
        {1, 95, 0, 95},  // never below 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, clock " << c.minutesBack << " minutes back");
        Profile().Lives = c.lives;
        Profile().LifeTime = Local(10, 0);
        SetLocalNow(Local(10, 0) - TimeSpan(0, c.minutesBack, 0));
        EXPECT_EQ(progress.GetLives(), c.expectedLives);
        EXPECT_EQ(Profile().LifeTime, Local(10, 0) - TimeSpan(0, c.lifeTimeMovedBackMinutes, 0));
    }
}

// Changes are clamped to the range from 0 to 5: 4 + 3 gives 5, and 5 - 9 gives 0.
TEST_F(ProgressManagerTests, AddAndSubtractLivesStayWithinBounds) {
    Profile().Lives = 4;
    progress.AddLives(3);
    EXPECT_EQ(Profile().Lives, 5);
    progress.AddLives(-9);
    EXPECT_EQ(Profile().Lives, 0);

    // With no life left to take, the running period keeps its start, so a failed attempt cannot
    // push back the next refill. The profile is saved all the same.
    Profile().LifeTime = Local(9, 59);
    const int saves = store.SaveCount();
    progress.SubtractLife();
    EXPECT_EQ(Profile().Lives, 0);
    EXPECT_EQ(Profile().LifeTime, Local(9, 59));
    EXPECT_EQ(store.SaveCount(), saves + 1);
}

// ----- offers -----

TEST_F(ProgressManagerTests, MastersHelpIsOnForThreeDaysAfterAccepting) {
    EXPECT_FALSE(progress.MastersHelpEnabled());  // never accepted
    struct Case {
        TimeSpan sinceAccepted;
        bool enabled;
    };
    // Both ends are excluded: at the moment of accepting and at exactly three days the help is
    // off. Three arguments to TimeSpan are hours, minutes and seconds; four begin with days, so
    // (2, 23, 59, 59) is one second short of three days.
    const Case cases[] = {
        {TimeSpan(0, 0, 0), false},      {TimeSpan(0, 1, 0), true},
        {TimeSpan(2, 23, 59, 59), true}, {TimeSpan(3, 0, 0, 0), false},
        {TimeSpan(3, 0, 0, 1), false},   {-TimeSpan(0, 1, 0), false},  // accepted "in the future"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::FormatConstant(c.sinceAccepted));
        progress.SetMastersOfferAcceptedTime(Local(10, 0) - c.sinceAccepted);
        EXPECT_EQ(progress.MastersHelpEnabled(), c.enabled);
    }
}

// The getter has a side effect on its first call: it stores the current time as the start of the
// offer and saves the profile. An hour later it returns the same start and does not save again.
TEST_F(ProgressManagerTests, SugarOfferTimeStartsLazilyAndIsSaved) {
    const int saves = store.SaveCount();
    const DateTime first = progress.GetSugarOfferTime();
    EXPECT_EQ(first, Local(10, 0));
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_NE(store.GetString("Profile").find(R"("SugarOfferTime":"2024-05-01T10:00:00+02:00")"),
              std::string::npos);

    SetLocalNow(Local(11, 0));
    EXPECT_EQ(progress.GetSugarOfferTime(), first);
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(progress.GetMasterOfferTime(), DateTime::MinValue());  // no lazy start there
}

// ----- upgrades -----

TEST_F(ProgressManagerTests, LastUpgradesSnapshotFollowsWriteLastUpgrades) {
    // The items carry their own restaurant number, 2 for the grill and 1 for the bun, and the
    // calls below pass a different one on purpose to show which of the two is used.
    const UpgradeShopItem grill(
        {.Name = "Grill", .RestarauntNum = 2, .UpgradeType = Optional(UpgradeEnum::MainTable)});
    const UpgradeShopItem bun(
        {.Name = "Bun", .RestarauntNum = 1, .FoodType = Optional(FoodComponentEnum::MainUp1)});

    // The levels go into the profile's map, under keys built from a prefix, the restaurant number
    // and the enum name, such as Upgrade2MainTable.
    progress.SetUpgradeLevel(2, UpgradeEnum::MainTable, 1);
    progress.SetFoodUpgradeLevel(1, FoodComponentEnum::MainUp1, 2);
    EXPECT_EQ(Profile().Upgrades.at("Upgrade2MainTable"), 1);
    EXPECT_EQ(Profile().Upgrades.at("FoodLevel1MainUp1"), 2);
    EXPECT_EQ(progress.GetItemUpgradeLevel(1, grill), 1);  // the item's own restaurant counts
    // The snapshot has not been written yet, so the last known level is 0 although the current
    // level is already 1.
    EXPECT_EQ(progress.GetLastItemUpgradeLevel(1, grill), 0);
    EXPECT_EQ(progress.GetLastFoodLevel(1, FoodComponentEnum::MainUp1), 0);

    const int saves = store.SaveCount();
    progress.WriteLastUpgrades();
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(progress.GetLastItemUpgradeLevel(1, grill), 1);
    EXPECT_EQ(progress.GetLastItemUpgradeLevel(3, bun), 2);

    // From here the two maps differ: the current level is 2 while the snapshot keeps 1 until
    // WriteLastUpgrades runs again. That gap is what shows an upgrade as new since the snapshot.
    progress.SetUpgradeLevel(2, UpgradeEnum::MainTable, 2);
    EXPECT_EQ(progress.GetItemUpgradeLevel(2, grill), 2);
    EXPECT_EQ(progress.GetLastUpgradeLevel(2, UpgradeEnum::MainTable), 1);

    // A key dropped from Upgrades is dropped from the snapshot too.
    Profile().Upgrades.erase("FoodLevel1MainUp1");
    progress.WriteLastUpgrades();
    EXPECT_EQ(Profile().LastUpgrades, Profile().Upgrades);
}

TEST_F(ProgressManagerTests, ItemWithoutStationOrFoodHasLevelMinusOne) {
    const UpgradeShopItem empty({.Name = "Nothing", .RestarauntNum = 1});
    progress.SetUpgradeLevel(1, UpgradeEnum::MainTable, 2);
    // -1 means that the item has nothing to upgrade. It differs from 0, which is the level of a
    // real station without an entry, as the DrinkMachine check shows.
    EXPECT_EQ(progress.GetItemUpgradeLevel(1, empty), -1);
    EXPECT_EQ(progress.GetLastItemUpgradeLevel(1, empty), -1);
    EXPECT_EQ(progress.GetUpgradeLevel(1, UpgradeEnum::DrinkMachine), 0);
    // These keys are part of the saved profile and contain the enum names, so renaming an enum
    // value would lose the levels stored under the old name.
    EXPECT_EQ(ProgressManager::UpgradeKey(2, UpgradeEnum::MainDishStove_dish), "Upgrade2MainDishStove_dish");
    EXPECT_EQ(ProgressManager::FoodLevelKey(3, FoodComponentEnum::SecondDec2), "FoodLevel3SecondDec2");
}

// ----- deliveries, assistants, products -----

TEST_F(ProgressManagerTests, DeliveryNotesAreCreatedOnFirstAccessAndRemovedByIdentity) {
    EXPECT_FALSE(Profile().DeliveryNotes.has_value());
    // The first access turns the absent list into an empty one inside the profile. The reference
    // points at that list, so the additions and removals below are visible through it.
    auto& notes = progress.GetDeliveryNotes();
    EXPECT_TRUE(Profile().DeliveryNotes.has_value());
    EXPECT_EQ(&notes, &*Profile().DeliveryNotes);

    auto first = std::make_shared<Profile::DeliveryNote>("Grill2", Local(9, 0), 60);
    // The twin has the same content as the first note but is another object. Removing by content
    // would take the first match and leave the wrong one; removal by address leaves the first in
    // place.
    auto twin = std::make_shared<Profile::DeliveryNote>("Grill2", Local(9, 0), 60);
    progress.AddDeliveryNote(first);
    progress.AddDeliveryNote(twin);
    progress.RemoveDeliveryNote(*twin);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], first);
    progress.RemoveDeliveryNote(*twin);  // no longer there: nothing happens
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(ProgressManagerTests, AssistantsAndIcon) {
    std::vector<GlimbleAssist> changes;
    auto subscription =
        progress.ChangeAssistHandler.Subscribe([&](GlimbleAssist a) { changes.push_back(a); });
    progress.AddAssistLevel(GlimbleAssist::SpeedUp);
    progress.AddAssistLevel(GlimbleAssist::SpeedUp);
    EXPECT_EQ(progress.GetAssistLevel(GlimbleAssist::SpeedUp), 2);
    // SpeedUp uses the second slot of the array, so two added levels leave the other three
    // assistants at 0.
    EXPECT_EQ((Profile().AssistInfo), (std::array<std::int32_t, 4>{0, 2, 0, 0}));

    const int saves = store.SaveCount();
    progress.SetGlimbleAssist(GlimbleAssist::BonusMoney);
    EXPECT_EQ(progress.GetCurrentAssist(), GlimbleAssist::BonusMoney);
    EXPECT_EQ(changes, std::vector<GlimbleAssist>{GlimbleAssist::BonusMoney});
    // Choosing an assistant raises the event but leaves the saving to a later call, whereas
    // choosing an icon below saves at once.
    EXPECT_EQ(store.SaveCount(), saves);

    progress.SetSelectedGlimbleIcon(GlimbleEnum::Tessaly);
    EXPECT_EQ(progress.GetSelectedGlimbleIcon(), GlimbleEnum::Tessaly);
    EXPECT_EQ(store.SaveCount(), saves + 1);

    Engine::CapturingLogSink log;
    // The enum value is used as an index into four slots, so a value outside them must be caught
    // before the access. The result is 0 and the log names the value.
    EXPECT_EQ(progress.GetAssistLevel(static_cast<GlimbleAssist>(9)), 0);
    EXPECT_TRUE(log.Contains("assistant 9 outside AssistInfo"));
}

TEST_F(ProgressManagerTests, RewardProductsAndNotificationsAreCreatedOnFirstRead) {
    Profile::RewardProductInfo& info = progress.GetRewardProductInfo("Sugar10");
    EXPECT_EQ(info, Profile::RewardProductInfo{});
    // Written through the returned reference, with no setter: the call hands out the record inside
    // the profile, and later calls return the same object.
    info.AdsLeft = 2;
    EXPECT_EQ(progress.GetRewardProductInfo("Sugar10").AdsLeft, 2);
    EXPECT_EQ(&progress.GetRewardProductInfo("Sugar10"), &info);

    EXPECT_EQ(progress.GetNotifyTime("shop"), DateTime::MinValue());
    // Asking for a notification time adds an entry holding the minimum date, so a read is enough
    // to change what the next save writes.
    EXPECT_EQ(Profile().NotifiesInfo.count("shop"), 1u);
    progress.SetNotifyTime("shop");
    EXPECT_EQ(progress.GetNotifyTime("shop"), Local(10, 0));
}

// The facade may exist before the profile is loaded. ProfileIsNull lets callers detect that state,
// and it follows the manager instead of being fixed at construction.
TEST_F(ProgressManagerTests, ProfileIsNullUntilTheFirstLoad) {
    Engine::MemoryPreferenceStore otherStore;
    Profile::ProfileManager otherProfiles(otherStore, clock);
    ProgressManager other(otherProfiles, otherStore, clock);
    EXPECT_TRUE(other.ProfileIsNull());
    otherProfiles.Initialize();
    EXPECT_FALSE(other.ProfileIsNull());
    EXPECT_FALSE(progress.ProfileIsNull());
}

TEST_F(ProgressManagerTests, CountersStopAtTheLargestIntInsteadOfWrapping) {
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        const char* key;
        std::function<void()> add;
    };
    // The added amounts differ on purpose. Steps of 1 land exactly on the largest int at first and
    // pass it on the second call, while steps of 3 and 10 would already pass it on the first.
    // Signed overflow is undefined in C++, so the limit has to be checked before the sum is
    // formed.
    const Case cases[] = {
        {"level counter", "LevelNum1", [&] { progress.AddLevelNum(1); }},
        {"adventure level", "DozzleLost_adv_", [&] { progress.AddAdventure0LevelNum(); }},
        {"booster stock", "CakeCount", [&] { progress.AddBoosterCount(Boosters::Cake, 3); }},
        {"adventure lives", "DozzleLost_adv_Lives", [&] { progress.AddAdventureLives(1); }},
        {"achievement", "Achievement_progress_ServeClients",
         [&] { progress.IncrementAchievementProgress("ServeClients", 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One below the limit, so both calls below are at the boundary whatever the step.
        store.SetInt(c.key, Max - 1);
        c.add();
        EXPECT_EQ(store.GetInt(c.key), Max);
        c.add();
        EXPECT_EQ(store.GetInt(c.key), Max);
    }
}
