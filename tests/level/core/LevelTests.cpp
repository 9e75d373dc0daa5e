/*
 * Runs one level scene in a simulated world and checks its states, time scale, lives, clock and
 * ways out, then checks what the loader leaves for the map. The scene tests share a fixture: Build
 * stores the progress, composes the scene and runs one frame, which leaves the level paused with
 * time standing still. StartGame must follow before the clock runs. Results are read from the
 * lives, the time scale and counters fed by event subscriptions. The loader test at the end needs
 * no level and raises the flow events itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"
#include "level/LevelInitializator.h"
#include "level/LevelLoader.h"
#include "level/LevelTime.h"
#include "level/MapHandOff.h"
#include "level/support/ProgressFixture.h"
#include "services/analytics/AnalyticsController.h"
#include "services/scenes/SceneLoader.h"

namespace {

using namespace Zuzuvidi;

// A level time of 0 means the level has no clock, which is the default here. The bonus time
// matters only to the tests that continue a level after its clock ran out.
LevelConfig MakeLevel(float levelTime = 0.0f, float bonusTime = 0.0f) {
    return LevelConfig({.ClientNum = 3,
                        .LevelTime = levelTime,
                        .BonusTime = bonusTime,
                        .LevelTarget = 2,
                        .LevelGoal = LevelGoals::Clients,
                        .Dishes = {DishEnum::MainDish, DishEnum::MainDish, DishEnum::Drink}});
}

class AdventurePopup : public IAdventureLosePopup {
public:
    void Show() override { ++shown; }
    int shown = 0;
};

// One level scene: the level, its clock and the initialiser, over the project-wide progress services.
class LevelSceneTest : public ::testing::Test {
protected:
    // Progress has to be stored before the level initialises, because the stored number decides
    // which config it plays. The same config goes into both lists, but each list holds its own
    // copy, so a test can tell by address whether the regular or the infinite list was used.
    void Build(int restNum, int levelNum, LevelConfig config = MakeLevel()) {
        restaurant = std::make_unique<RestarauntConfig>(RestarauntConfig::Init{.RestNum = restNum,
                                                                               .SceneName = "Level",
                                                                               .FoodTruckName = "burger",
                                                                               .Levels = {config},
                                                                               .InfiniteLevels = {config}});
        // The adventure keeps its level number under its own key, while other restaurants put
        // their number into the key: restaurant 2 reads "LevelNum2".
        if (restNum == Level::AdventureRestaurant) {
            fixture.store.SetInt("DozzleLost_adv_", levelNum);
        } else {
            fixture.store.SetInt("LevelNum" + std::to_string(restNum), levelNum);
        }
        auto& scene = fixture.world.Scene();
        analytics = fixture.analytics;
        scene.GetContainer().Bind<IAdventureLosePopup>(popup);
        auto& levelObject = fixture.world.Create("Level");
        level = &levelObject.AddComponent<Level>();
        level->SetRestaurant(*restaurant);
        scene.GetContainer().Bind(*level);
        auto& clockObject = fixture.world.Create("Clock");
        clockObject.SetActive(false);  // the clock shows itself when the level has one
        clock = &clockObject.AddComponent<LevelTime>();
        auto& initializator = fixture.world.Create("Init").AddComponent<LevelInitializator>();
        initializator.Add(*level);
        initializator.Add(*clock);
        // This frame lets the initialiser run. When Build returns, the config is chosen and the
        // level waits in Paused, so tests can look at it or start it at once.
        fixture.world.Frames(1);
    }
    int Lives() { return fixture.progress->GetLives(); }

    ProgressFixture fixture;
    AdventurePopup popup;
    std::unique_ptr<RestarauntConfig> restaurant;
    Analytics::AnalyticsController* analytics = nullptr;
    Level* level = nullptr;
    LevelTime* clock = nullptr;
};

// Walks through the whole cycle: paused at scale 0, playing at 1, paused at 0, playing at 1. The
// config is compared by address, which proves that the level plays the restaurant's own entry.
TEST_F(LevelSceneTest, InitialisingChoosesTheLevelAndFreezesTime) {
    Build(1, 0);
    EXPECT_EQ(level->State(), LevelState::Paused);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 0.0f);
    EXPECT_EQ(&level->Config(), &restaurant->Levels()[0]);
    level->StartGame();
    EXPECT_EQ(level->State(), LevelState::Playing);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
    level->Pause();
    EXPECT_EQ(fixture.world.Time().TimeScale(), 0.0f);
    level->UnPause();
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
    std::vector<std::string> designEvents;
    // Only the events for one backend are collected, so the exact comparison below isn't disturbed
    // by what is sent to others. Starting the level adds nothing to this list.
    for (const auto& event : analytics->Sent()) {
        if (event.backend == Analytics::GameBackendName) {
            designEvents.push_back(event.name);
        }
    }
    // The names carry a level number counted from 1, so stored level 0 appears as 1. Restaurant 1
    // is written with two digits, as 01.
    EXPECT_EQ(designEvents, (std::vector<std::string>{"pause:01burger__1", "continue:01burger__level1"}));
}

// Pause and UnPause still drive the time scale here but must leave the state alone. If UnPause put
// the level back to Playing, a level that was already decided would come to life again.
TEST_F(LevelSceneTest, PausingADecidedLevelKeepsItDecided) {
    Build(2, 0);
    level->StartGame();
    level->SetState(LevelState::Finished);  // the judge has decided; its window opens shortly
    level->Pause();
    EXPECT_EQ(level->State(), LevelState::Finished);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 0.0f);
    level->UnPause();
    EXPECT_EQ(level->State(), LevelState::Finished);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
}

// The restaurant has one regular level, index 0, so level 7 is past the end and the config comes
// from the infinite list. The level number stays 7 and isn't replaced by an index into that list.
TEST_F(LevelSceneTest, PastTheRegularLevelsTheInfinitePoolPlays) {
    Build(2, 7);
    EXPECT_EQ(&level->Config(), &restaurant->InfiniteLevels()[0]);
    EXPECT_EQ(level->LevelNum(), 7);
}

// One way of leaving a started level, with the price it should have. Level numbers count from 0,
// so the first three levels are 0, 1 and 2.
struct LifeCase {
    int restNum;
    int levelNum;
    bool restart;  // else exit
    int livesLost;
};

class LeavingCostsALife : public LevelSceneTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(LeavingCostsALife, OnlyPastTheFirstThreeLevelsOfTheFirstTruck) {
    const auto& c = GetParam();
    Build(c.restNum, c.levelNum);
    level->StartGame();
    // Only the difference in lives is compared, so the cases don't depend on how many lives a new
    // player starts with.
    const int before = Lives();
    int exits = 0;
    int restarts = 0;
    auto exitSub = fixture.flow->LevelExitHandler.Subscribe([&](int, int, bool isWin) {
        EXPECT_FALSE(isWin);
        ++exits;
    });
    auto restartSub = fixture.flow->LevelRestartHandler.Subscribe([&](int, int) { ++restarts; });
    if (c.restart) {
        level->Restart();
    } else {
        level->Exit();
    }
    EXPECT_EQ(before - Lives(), c.livesLost);
    EXPECT_EQ(restarts, c.restart ? 1 : 0);
    EXPECT_EQ(exits, c.restart ? 0 : 1);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
}

// Restaurant 1 is free up to level 2 and charges one life from level 3, whether by restart or
// exit. Restaurant 2 charges from its very first level, so the free levels belong to the first
// restaurant alone.
INSTANTIATE_TEST_SUITE_P(Levels, LeavingCostsALife,
                         ::testing::Values(LifeCase{1, 0, true, 0}, LifeCase{1, 1, false, 0},
                                           LifeCase{1, 2, true, 0}, LifeCase{1, 2, false, 0},
                                           LifeCase{1, 3, true, 1}, LifeCase{1, 3, false, 1},
                                           LifeCase{2, 0, true, 1}, LifeCase{2, 1, false, 1}));

TEST_F(LevelSceneTest, AdventureExitWithTheLastLifeShowsThePopupInsteadOfLeaving) {
    // Stored before Build so that the level starts with a single adventure life.
    fixture.store.SetInt("DozzleLost_adv_Lives", 1);
    Build(Level::AdventureRestaurant, 2);
    level->StartGame();
    int exits = 0;
    auto exitSub = fixture.flow->LevelExitHandler.Subscribe([&](int, int, bool) { ++exits; });
    // Exit takes the last life, 1 to 0, and then stops at the popup: no exit event is raised and
    // time stays frozen behind it.
    level->Exit();
    EXPECT_EQ(fixture.progress->GetAdventure0Lives(), 0);
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 0.0f);
    // QuickExit completes the departure that the popup held back. The life was already taken by
    // Exit, so the count stays 0 and is not charged a second time.
    level->QuickExit();
    EXPECT_EQ(fixture.progress->GetAdventure0Lives(), 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
}

// Restaurant 2 charges for leaving even at its first levels, so unchanged lives show that the way
// out after a win bypasses that charge.
TEST_F(LevelSceneTest, WinningLeavesForTheMapAsAWin) {
    Build(2, 0);
    level->StartGame();
    bool won = false;
    auto exitSub = fixture.flow->LevelExitHandler.Subscribe([&](int, int, bool isWin) { won = isWin; });
    const int lives = Lives();
    level->ToMapAfterWin();
    EXPECT_TRUE(won);
    EXPECT_EQ(Lives(), lives);
}

// The life is taken as soon as the app goes to the background and given back on return, so an app
// that never comes back has already paid. With n lives the count goes n-1, n, n-1.
TEST_F(LevelSceneTest, AppPauseAndResumeKeepTheLivesAndQuittingCostsOne) {
    Build(2, 5);
    level->StartGame();
    const int lives = Lives();
    fixture.world.World().RaiseApplicationPause(true);
    EXPECT_EQ(Lives(), lives - 1);
    fixture.world.World().RaiseApplicationPause(false);
    EXPECT_EQ(Lives(), lives);
    fixture.world.World().RaiseApplicationQuit();
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(LevelSceneTest, AppPauseAfterTheLevelEndedCostsNothing) {
    Build(2, 5);
    level->StartGame();
    // The state is what decides: once it is Finished, neither the pause nor the quit that follows
    // takes a life.
    level->SetState(LevelState::Finished);
    const int lives = Lives();
    fixture.world.World().RaiseApplicationPause(true);
    fixture.world.World().RaiseApplicationQuit();
    EXPECT_EQ(Lives(), lives);
}

// Build creates the clock object inactive, and with a level time of 0 nothing turns it on. Even
// 200 seconds of play neither raise the event nor mark the time as over.
TEST_F(LevelSceneTest, WithoutALevelTimeThereIsNoClock) {
    Build(2, 0, MakeLevel(0.0f));
    int fired = 0;
    auto sub = fixture.events->TimeIsOverHandler.Subscribe([&] { ++fired; });
    level->StartGame();
    fixture.world.Advance(200.0);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(clock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->TimeIsOver());
}

// The shown seconds drop the fraction, so 90.5 reads 90. After 89.4 s there are 1.1 s left, which
// still reads 1 and doesn't fire. The event comes when the display reaches 0, and five more
// seconds must not raise it again.
TEST_F(LevelSceneTest, AClockOf90AndAHalfShows90AndFiresWithLessThanASecondLeft) {
    Build(2, 0, MakeLevel(90.5f));
    EXPECT_EQ(clock->Seconds(), 90);
    EXPECT_EQ(clock->LabelText(), "90");
    int fired = 0;
    auto sub = fixture.events->TimeIsOverHandler.Subscribe([&] { ++fired; });
    level->StartGame();
    fixture.world.Advance(89.4);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(clock->Seconds(), 1);
    fixture.world.Advance(0.2);  // 89.6 s used: 0.9 s left
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock->LabelText(), "0");
    EXPECT_TRUE(level->TimeIsOver());
    fixture.world.Advance(5.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(LevelSceneTest, TheClockStandsStillWhilePaused) {
    Build(2, 0, MakeLevel(60.0f));
    fixture.world.Advance(10.0);  // before play: time scale 0 and paused
    EXPECT_EQ(clock->Seconds(), 60);
    level->StartGame();
    // 60 - 10.5 leaves 49.5, shown as 49. The ten seconds before StartGame are not part of the
    // sum.
    fixture.world.Advance(10.5);
    EXPECT_EQ(clock->Seconds(), 49);
    level->Pause();
    fixture.world.Advance(10.0);
    EXPECT_EQ(clock->Seconds(), 49);
}

// Seconds played on a 60 s clock, and what the clock should show once the level is continued.
struct ContinueCase {
    double secondsUsed;
    int shownAfterContinue;
};

class ContinueGivesTimeBack : public LevelSceneTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueGivesTimeBack, BonusTimeAtZeroAtLeastThirtyOtherwise) {
    Build(2, 0, MakeLevel(60.0f, 20.0f));
    level->StartGame();
    fixture.world.Advance(GetParam().secondsUsed);
    // Puts the level into the state of a decided one by hand, with time frozen. Continue has to
    // undo both, back to Playing and scale 1, besides refilling the clock.
    level->SetState(LevelState::Finished);
    fixture.world.Time().SetTimeScale(0.0f);
    level->Continue();
    EXPECT_EQ(clock->Seconds(), GetParam().shownAfterContinue);
    EXPECT_FALSE(level->TimeIsOver());
    EXPECT_EQ(level->State(), LevelState::Playing);
    EXPECT_EQ(fixture.world.Time().TimeScale(), 1.0f);
}

// With 20 s of bonus time, an empty clock gets exactly the bonus, even though that is less than
// 30. A clock with time left is raised to 30 if it has less, so 12 becomes 30 and 45 stays.
INSTANTIATE_TEST_SUITE_P(SecondsLeft, ContinueGivesTimeBack,
                         ::testing::Values(ContinueCase{61.0, 20},    // ran out
                                           ContinueCase{48.0, 30},    // 12 left
                                           ContinueCase{15.0, 45}));  // 45 left: unchanged

TEST(LevelLoaderTest, ExitAndRestartLeaveTheHandOffForTheMap) {
    TestWorld world;
    int mapLoads = 0;
    // The callback runs when the map scene is loaded, which makes each load countable.
    world.World().RegisterScene("MapScene", [&](Engine::Scene&) { ++mapLoads; });
    auto& services = world.World().ProjectScene().CreateObject("ProjectContext");
    auto& loader = services.AddComponent<SceneLoader>();
    world.World().ProjectContainer().Bind(loader);
    auto& flow = world.World().ProjectContainer().BindNew<LevelFlowEvents>();
    auto& handOff = world.World().ProjectContainer().BindNew<MapHandOff>();
    services.AddComponent<LevelLoader>();
    world.Frames(1);
    // Set to false first, so that finding it true below proves that the restart wrote it.
    handOff.OpenBriefing = false;
    flow.LevelRestartHandler.Invoke(2, 4);
    world.Frames(3);  // the map is in place
    EXPECT_EQ(handOff.LastRest, 2);
    EXPECT_TRUE(handOff.OpenBriefing);
    EXPECT_EQ(mapLoads, 1);
    // A different restaurant and a win are used so that values left over from the restart can't
    // satisfy the checks. Unlike a restart, an exit clears the briefing flag.
    flow.LevelExitHandler.Invoke(3, 1, true);
    world.Frames(3);
    EXPECT_EQ(handOff.LastRest, 3);
    EXPECT_FALSE(handOff.OpenBriefing);
    EXPECT_TRUE(handOff.IsWin);
    EXPECT_EQ(mapLoads, 2);
    // The exit has just cleared the flag, so it is raised again by hand to show that a level's
    // initialisation clears it too.
    handOff.OpenBriefing = true;
    flow.LevelInitializeHandler.Invoke();
    EXPECT_FALSE(handOff.OpenBriefing);
}

}  // namespace
