// The map's course when its scene starts: first launch, the truck locks, the next level and bonus levels,
// the reopened briefing after a restart, the reward effects after a win and the no-lives path.

#include <gtest/gtest.h>

#include <algorithm>

#include "meta/map/MapFixture.h"
#include "meta/map/NextLevel.h"
#include "services/pool/ObjectPooler.h"

using namespace Zuzuvidi;
using MapTest::MapFixture;

namespace {

struct NextLevelCase {
    int completed;
    int expectedTarget;  // identifies the level configuration chosen
    int expectedNum;
    bool bonus;
};

}  // namespace

TEST(NextLevel, RegularLevelsInOrderThenTheInfinitePoolByTheCounterItself) {
    const auto restaurant = MapTest::Restaurant(1);
    // 3 regular levels (targets 1, 2, 3), infinite pool of 2 (targets 10, 11).
    for (const auto& c :
         {NextLevelCase{0, 1, 0, false}, NextLevelCase{2, 3, 2, false}, NextLevelCase{3, 11, 2, true},
          NextLevelCase{4, 10, 2, true}, NextLevelCase{5, 11, 2, true}}) {
        const NextLevelChoice next = ChooseNextLevel(restaurant, c.completed);
        ASSERT_NE(next.level, nullptr) << c.completed;
        EXPECT_EQ(next.level->LevelTarget(), c.expectedTarget) << c.completed;
        EXPECT_EQ(next.levelNum, c.expectedNum) << c.completed;
        EXPECT_EQ(next.isBonusLevel, c.bonus) << c.completed;
    }
}

TEST(Map, FirstLaunchPlaysNoEffectsAndUnlocksRestaurantOneOnce) {
    MapFixture map;
    map.Build();
    map.fixture.world.Advance(3.0);
    for (const auto& truck : map.trucks) {
        EXPECT_EQ(truck.shower->Started(), 0);
        EXPECT_FALSE(truck.star->Flying());
        EXPECT_EQ(truck.levelText->GetText(), "1");
        EXPECT_EQ(truck.lockText->GetText(), "0/2");
    }
    EXPECT_EQ(map.briefing.shown, 0);
    EXPECT_EQ(map.Sent("log", "screenview_map_ftue"), 1);
    EXPECT_FALSE(map.trucks[0].truck->IsLocked());
    EXPECT_TRUE(map.trucks[1].truck->IsLocked());
    EXPECT_TRUE(map.trucks[2].truck->IsLocked());
    EXPECT_TRUE(map.trucks[0].play->GetGameObject().ActiveSelf());
    EXPECT_FALSE(map.trucks[1].play->GetGameObject().ActiveSelf());
    EXPECT_EQ(map.fixture.store.GetInt(MapFoodTruck::UnlockKey(1), 0), 1);
    EXPECT_EQ(map.fixture.store.GetInt(MapFoodTruck::UnlockKey(2), 0), 0);
    EXPECT_EQ(map.Sent("progression", "unlock"), 1);

    // The map built again (the next visit) finds the key and sends nothing more.
    map.fixture.world.Scene().DestroyAll();
    map.trucks.clear();
    map.Build();
    map.fixture.world.Frames(2);
    EXPECT_EQ(map.Sent("progression", "unlock"), 1);
    EXPECT_EQ(map.Sent("log", "screenview_map_ftue"), 2);
}

TEST(Map, TheUnlockEventNamesTheTruck) {
    MapFixture map;
    map.Build();
    map.fixture.world.Frames(2);
    const auto& sent = map.fixture.analytics->Sent();
    const auto event = std::find_if(sent.begin(), sent.end(),
                                    [](const auto& e) { return e.Field("progression1") == "unlock"; });
    ASSERT_NE(event, sent.end());
    EXPECT_EQ(event->name, "progression:complete");
    const std::vector<std::pair<std::string, Analytics::AnalyticsValue>> expected{
        {"progression1", "unlock"}, {"progression2", "01Truck1"}, {"progression3", "unlock_truck"}};
    EXPECT_EQ(event->fields, expected);
}

TEST(Map, ATruckOpensAtExactlyItsThreshold) {
    struct Case {
        int previousLevels;
        bool locked;
    };
    for (const auto& c : {Case{1, true}, Case{2, false}, Case{5, false}}) {
        MapFixture map;
        map.SetLevels(1, c.previousLevels);
        map.Build();
        map.fixture.world.Frames(2);
        const auto& truck = *map.trucks[1].truck;
        EXPECT_EQ(truck.IsLocked(), c.locked) << c.previousLevels;
        EXPECT_EQ(truck.lockedTruck->ActiveSelf(), c.locked) << c.previousLevels;
        EXPECT_EQ(truck.unlockedTruck->ActiveSelf(), !c.locked) << c.previousLevels;
        EXPECT_EQ(map.fixture.store.GetInt(MapFoodTruck::UnlockKey(2), 0), c.locked ? 0 : 1);
        // Truck 3 waits for restaurant 2, whatever restaurant 1 holds.
        EXPECT_TRUE(map.trucks[2].truck->IsLocked());
    }
}

TEST(Map, AtTheRegularCountTheInfinitySignShowsAndABonusLevelIsOffered) {
    MapFixture map;
    map.SetLevels(1, MapFixture::RegularLevels);
    map.Build();
    map.fixture.world.Frames(2);
    const auto& truck = map.trucks[0];
    EXPECT_TRUE(truck.infinity->ActiveSelf());
    EXPECT_FALSE(truck.levelText->GetGameObject().ActiveSelf());
    // The badge reached its count: it is switched off at once.
    EXPECT_FALSE(truck.lock->GetGameObject().ActiveSelf());

    ASSERT_TRUE(truck.play->Click());
    EXPECT_EQ(map.briefing.shown, 1);
    EXPECT_TRUE(map.briefing.info.isBonus);
    EXPECT_EQ(map.briefing.info.levelNum, MapFixture::RegularLevels - 1);
    // Counter 3 mod a pool of 2: the second infinite level.
    ASSERT_NE(map.briefing.info.level, nullptr);
    EXPECT_EQ(map.briefing.info.level->LevelTarget(), 11);
    EXPECT_EQ(map.Sent("log", "button_map_level_1_4"), 1);
}

TEST(Map, ARestartReopensTheBriefingUnlessAMapTutorialStepIsActive) {
    for (const bool tutorialStep : {false, true}) {
        MapFixture map;
        map.SetLevels(1, 1);
        map.HandOff() = MapHandOff{1, true, false};
        map.tutorial.activeStep = tutorialStep;
        map.Build(true);
        map.fixture.world.Frames(2);
        EXPECT_EQ(map.tutorial.initialized, 1);
        EXPECT_EQ(map.briefing.shown, tutorialStep ? 0 : 1) << tutorialStep;
        if (!tutorialStep) {
            EXPECT_EQ(map.briefing.info.restNum, 1);
            EXPECT_EQ(map.briefing.info.levelNum, 1);
            EXPECT_FALSE(map.briefing.info.isBonus);
        }
        EXPECT_EQ(map.trucks[0].shower->Started(), 0);
    }
}

TEST(Map, AtNoLivesThePlayButtonOpensTheRefillPopupInsteadOfTheBriefing) {
    MapFixture map;
    map.lives.lives = 0;
    map.Build();
    map.fixture.world.Frames(2);
    ASSERT_TRUE(map.trucks[0].play->Click());
    EXPECT_EQ(map.briefing.shown, 0);
    EXPECT_EQ(map.popup.shown, 1);
    EXPECT_EQ(map.popup.shownFor, &map.lives);
    // The tap is still logged, as the player pressed play.
    EXPECT_EQ(map.Sent("log", "button_map_level_1_1"), 1);
}

TEST(Map, AWinShowersResourcesAndFliesAStarToTheBadge) {
    MapFixture map;
    map.SetLevels(1, 1);
    map.HandOff() = MapHandOff{1, false, true};
    map.Build();
    map.fixture.world.Frames(2);
    const auto& truck = map.trucks[0];
    // The refresh after the effects already shows the new count while the star flies.
    EXPECT_EQ(truck.lockText->GetText(), "1/2");
    EXPECT_TRUE(truck.star->Flying());
    EXPECT_EQ(map.trucks[1].shower->Started(), 0);

    map.fixture.world.Advance(5.0);
    EXPECT_EQ(truck.shower->Started(), MapResourcesEmitter::Berries + 1);
    EXPECT_EQ(truck.shower->Landed(), MapResourcesEmitter::Berries + 1);
    // Every copy came from the scene's pool and went back to it.
    const auto& pool = map.fixture.world.Container().Get<Pool::ObjectPooler>();
    EXPECT_EQ(pool.HandedOutCount(), 0);
    // (the fixture's sugar flies the berry's template)
    EXPECT_EQ(pool.QueuedCount(truck.shower->_berryTemplate->Name()), MapResourcesEmitter::Berries + 1);
    // The sugar's landing pulses both counters once.
    EXPECT_EQ(map.sugarCounter->Pulses(), 1);
    EXPECT_EQ(map.berryCounter->Pulses(), 1);
    EXPECT_FALSE(truck.star->Flying());
    EXPECT_EQ(truck.lock->LastState(), MapLockBadge::Star);
    EXPECT_TRUE(truck.lock->GetGameObject().ActiveSelf());
    // Nothing that flew is left on screen.
    int shown = 0;
    for (const auto* image : map.fixture.world.Scene().FindObjectsOfType<Engine::Image>(false)) {
        shown += image->Sprite() == "ui/hud/berry" || image->Sprite() == "ui/hud/star" ? 1 : 0;
    }
    EXPECT_EQ(shown, 0);
}

TEST(Map, StarsStopTwoLevelsPastTheRegularCount) {
    struct Case {
        int counterAfterWin;
        bool star;
    };
    // The count before the win is one less; a star flies while it is at most the regular count.
    for (const auto& c : {Case{MapFixture::RegularLevels, true}, Case{MapFixture::RegularLevels + 1, true},
                          Case{MapFixture::RegularLevels + 2, false}}) {
        MapFixture map;
        map.SetLevels(1, c.counterAfterWin);
        map.HandOff() = MapHandOff{1, false, true};
        map.Build();
        map.fixture.world.Frames(2);
        EXPECT_EQ(map.trucks[0].star->Flying(), c.star) << c.counterAfterWin;
        map.fixture.world.Advance(3.0);
        EXPECT_EQ(map.trucks[0].shower->Started(), MapResourcesEmitter::Berries + 1) << c.counterAfterWin;
    }
}

TEST(Map, TheLastRegularWinUnlocksTheBadgeAfterTheStar) {
    MapFixture map;
    // Badges that count to the whole restaurant, so the badge stays on until the star lands.
    map.SetLevels(1, MapFixture::RegularLevels);
    map.HandOff() = MapHandOff{1, false, true};
    map.Build();
    map.trucks[0].truck->_levelsToUnlockNext = 10;
    map.fixture.world.Frames(2);
    auto& lock = *map.trucks[0].lock;
    EXPECT_EQ(map.trucks[0].lockText->GetText(), "3/10");
    map.fixture.world.Advance(map.trucks[0].star->_startPause + 0.5 + map.trucks[0].star->_duration + 0.1);
    EXPECT_EQ(lock.LastState(), MapLockBadge::Star);
    map.fixture.world.Advance(MapFoodTruck::HideLockDelay);
    EXPECT_EQ(lock.LastState(), MapLockBadge::Unlock);
    EXPECT_TRUE(lock.GetGameObject().ActiveSelf());
    map.fixture.world.Advance(MapFoodTruck::HideLockDuration + 0.1);
    EXPECT_FALSE(lock.GetGameObject().ActiveSelf());
}

TEST(Map, NothingOfTheLastLevelHappensAfterAnAdventureLevel) {
    MapFixture map;
    map.HandOff() = MapHandOff{Map::AdventureRestaurant, true, true};
    map.Build();
    map.fixture.world.Advance(2.0);
    EXPECT_EQ(map.briefing.shown, 0);
    for (const auto& truck : map.trucks) {
        EXPECT_EQ(truck.shower->Started(), 0);
    }
}

TEST(Map, ATruckWithoutContentStaysLockedWhateverTheCounters) {
    MapFixture map;
    map.SetLevels(1, 100);
    map.Build();
    map.trucks[1].truck->_restarauntConfig = nullptr;
    map.fixture.world.Frames(2);
    EXPECT_TRUE(map.trucks[1].truck->IsLocked());
    EXPECT_FALSE(map.trucks[1].play->GetGameObject().ActiveSelf());
    EXPECT_EQ(map.fixture.store.GetInt(MapFoodTruck::UnlockKey(2), 0), 0);
    EXPECT_EQ(map.Sent("progression", "unlock"), 1);  // restaurant 1's only
}
