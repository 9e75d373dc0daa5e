// The map scene as the game builds it from content: what a fresh player sees, a truck's play button
// starting its level, the reward shower after a win and the refusal at no lives.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/ContentCopy.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/MapHandOff.h"
#include "meta/map/MapFoodTruck.h"
#include "meta/map/MapResourcesEmitter.h"
#include "meta/map/MapUIAnimation.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/map/MapSceneBuilder.h"
#include "scenes/offers/OffersSeenToday.h"
#include "services/scenes/SceneLoader.h"

namespace {

using namespace Zuzuvidi;

// Returns null when the session can't be created, after recording the failure, so callers check
// the pointer before going on. The progress, the lives and the seen offers are set before LoadMap,
// because the map is built from that state. The default of -1 for lives leaves a new player's
// count alone.
std::unique_ptr<GameSession> OpenMap(int levelsDone = 0, int lives = -1, SessionOptions options = {}) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(session) << errors.ToString();
    // EXPECT_TRUE records a failure without leaving the function, so this guard keeps the null
    // session from being used below.
    if (!session) {
        return nullptr;
    }
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelsDone);
    if (lives >= 0) {
        // Lives are taken one at a time through the progress manager: from a fresh player's 5 down
        // to 0 is five calls. A target at or above the current count changes nothing.
        while (session->Progress().GetLives() > lives) {
            session->Progress().SubtractLife();
        }
    }
    OffersTest::OffersSeenToday(*session);
    session->LoadMap();
    session->Advance(1.0);
    return session;
}

std::string Text(GameSession& session, const std::string& path) {
    auto* object = Bot::FindSceneObject(session.World(), path);
    auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<none>";
}

// False means either that the object is absent or that it, or a parent of it, is inactive.
bool Shown(GameSession& session, const std::string& path) {
    auto* object = Bot::FindSceneObject(session.World(), path);
    return object != nullptr && object->ActiveInHierarchy();
}

// True says only that the tap was made, not that a level was offered: at no lives it still returns
// true and the refill window opens. Callers check what the tap led to.
bool TapTruck(GameSession& session, int restNum) {
    auto* play = Bot::FindSceneObject(session.World(), MapTruckPlayObject(restNum));
    const auto point = play != nullptr ? Bot::ScreenPointOf(session.World(), *play) : std::nullopt;
    if (!point) {
        return false;
    }
    session.Input().InjectTap(*point);
    session.Advance(1.5);  // the fade-in, then the level's load
    return true;
}

TEST(MapScene, AFreshPlayerSeesTheFirstTruckOpenAtLevelOneAndTheOthersLocked) {
    auto session = OpenMap();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->World().ActiveScene().Name(), SceneLoader::MapScene);
    // The disc shows the number of the next level, one more than the levels done: 0 stored reads
    // as "1".
    EXPECT_EQ(Text(*session, "MapUI/Map/Trucks/Truck1/Play/Disc/Level"), "1");
    // The lock's text is levels done out of the restaurant's regular ones, so it changes if the
    // content gets another number of levels.
    EXPECT_EQ(Text(*session, "MapUI/Map/Trucks/Truck1/Lock/Text"), "0/30");
    EXPECT_TRUE(Shown(*session, "MapUI/Map/Trucks/Truck1/Unlocked"));
    // Trucks 2 and 3 have their kitchens and wait for the truck before them.
    for (int restNum : {2, 3}) {
        const std::string truck = "MapUI/" + MapTruckWidget(restNum);
        EXPECT_FALSE(Shown(*session, truck + "/Play")) << restNum;
        EXPECT_TRUE(Shown(*session, truck + "/Locked")) << restNum;
        EXPECT_FALSE(Shown(*session, truck + "/Locked/Soon")) << restNum;
    }
    EXPECT_EQ(Text(*session, "MapUI/Map/TopPanel/Lives/Heart/Count"), "5");
    EXPECT_EQ(Text(*session, "MapUI/Map/MoneyPanel/Berries/Text"), "0");
    // The buttons of windows still to come are not on the screen.
    for (const char* hidden : {"Shop", "Quests", "Assistants", "Offers"}) {
        EXPECT_FALSE(Shown(*session, std::string("MapUI/Map/BottomPanel/") + hidden)) << hidden;
    }
    EXPECT_TRUE(Shown(*session, "MapUI/Map/TopPanel/Settings"));
    EXPECT_FALSE(Shown(*session, "MapUI/Map/Trucks/Truck1/Upgrade"));
}

// A truck whose restaurant the content lacks says it is coming and counts nothing.
TEST(MapScene, ATruckWithoutItsKitchenSaysItIsComingSoon) {
    // Declared before the session, the copy is destroyed after it, so it outlives the game reading
    // from it. The restaurant file is removed from the copy, which leaves the content of the other
    // tests whole.
    Zuzuvidi::Testing::ContentCopy copy;
    std::filesystem::remove(copy.Root() / "restaurants" / "3.json");
    SessionOptions options;
    options.contentRoot = copy.Root();
    // The -1 is there only to reach the third parameter; it keeps the default lives.
    auto session = OpenMap(0, -1, options);
    ASSERT_TRUE(session);
    const std::string third = "MapUI/" + MapTruckWidget(3);
    EXPECT_FALSE(Shown(*session, third + "/Play"));
    EXPECT_TRUE(Shown(*session, third + "/Locked/Soon"));
    EXPECT_FALSE(Shown(*session, third + "/Lock"));
}

TEST(MapScene, PastTheRegularLevelsTheTruckShowsTheInfinitySign) {
    // 30 done is the whole "0/30" of the first truck, so there is no regular level left to number
    // and the sign takes the label's place.
    auto session = OpenMap(30);
    ASSERT_TRUE(session);
    EXPECT_TRUE(Shown(*session, "MapUI/Map/Trucks/Truck1/Play/Disc/Infinity"));
    EXPECT_FALSE(Shown(*session, "MapUI/Map/Trucks/Truck1/Play/Disc/Level"));
}

TEST(MapScene, TheTrucksPlayButtonOffersItsNextLevelInTheBriefing) {
    auto session = OpenMap(4);
    ASSERT_TRUE(session);
    ASSERT_TRUE(TapTruck(*session, 1));
    auto* briefing = UI::OpenWindowNamed(session->World().ActiveScene(), "BriefingWindow");
    ASSERT_NE(briefing, nullptr);
    std::string error;
    ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
    // The scene is fetched only after TapToPlay, since starting the level replaces the map as the
    // active scene.
    auto& scene = session->World().ActiveScene();
    EXPECT_EQ(scene.Name(), "Restaurant1");
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    // Level numbers count from zero, so with 4 levels done the next one is number 4, the fifth
    // level.
    EXPECT_EQ(level->LevelNum(), 4);
}

// The threshold belongs to the restaurant before: truck 2 waits for 30 levels of restaurant 1,
// truck 3 for 50 levels of restaurant 2.
struct NextTruck {
    int restNum;          // the truck that opens
    int levelsToOpen;     // levels of the restaurant before it that open it
    const char* scene;    // its level scene
    const char* station;  // a slot of its own kitchen
};

// The map with this many levels done in the restaurant before the truck (and restaurant 1 finished).
std::unique_ptr<GameSession> OpenMapBefore(const NextTruck& next, int levelsDone) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create({}, errors);
    EXPECT_TRUE(session) << errors.ToString();
    if (session) {
        session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), 30);
        // This write must come second. For truck 2 it hits the same key as the line above, so 29
        // replaces the 30 and the truck stays one level short; for truck 3 it sets restaurant 2's
        // count and restaurant 1 stays finished.
        session->Store().SetInt(ProgressManager::LevelNum + std::to_string(next.restNum - 1), levelsDone);
        OffersTest::OffersSeenToday(*session);
        session->LoadMap();
        session->Advance(1.0);
    }
    return session;
}

// A player who has finished a restaurant's levels plays on at the next: its truck opens (once, with the
// unlock remembered) and offers its first level, which plays in its own kitchen. One level short, it stays
// locked.
TEST(MapScene, FinishingATrucksLevelsOpensTheNextTruckAtItsFirstLevel) {
    for (const NextTruck& next :
         {NextTruck{2, 30, "Restaurant2", "RollerSlot1"}, NextTruck{3, 50, "Restaurant3", "ConeIronSlot1"}}) {
        const std::string unlocked = "Restaurant_" + std::to_string(next.restNum) + "_Unlocked";
        {
            // One level short means 29 for truck 2 and 49 for truck 3. The inner block ends this
            // session before the next one is created.
            auto session = OpenMapBefore(next, next.levelsToOpen - 1);
            ASSERT_TRUE(session);
            EXPECT_FALSE(Shown(*session, MapTruckPlayObject(next.restNum))) << next.restNum;
            // The default of 0 makes a flag that was not written read the same as a locked one.
            EXPECT_EQ(session->Store().GetInt(unlocked, 0), 0) << next.restNum;
        }
        auto session = OpenMapBefore(next, next.levelsToOpen);
        ASSERT_TRUE(session);
        const std::string truck = "MapUI/" + MapTruckWidget(next.restNum);
        EXPECT_TRUE(Shown(*session, truck + "/Unlocked")) << next.restNum;
        // Progress is kept per restaurant, so the new truck starts at "1" whatever was done in the
        // one before.
        EXPECT_EQ(Text(*session, truck + "/Play/Disc/Level"), "1") << next.restNum;
        // The test itself doesn't write this flag; opening the map with enough levels done does.
        EXPECT_EQ(session->Store().GetInt(unlocked, 0), 1) << next.restNum;
        ASSERT_TRUE(TapTruck(*session, next.restNum));
        ASSERT_NE(UI::OpenWindowNamed(session->World().ActiveScene(), "BriefingWindow"), nullptr);
        std::string error;
        ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
        auto& scene = session->World().ActiveScene();
        EXPECT_EQ(scene.Name(), next.scene);
        auto* level = scene.FindObjectOfType<Level>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Restaraunt(), next.restNum);
        EXPECT_EQ(level->LevelNum(), 0);
        // A station such as RollerSlot1 or ConeIronSlot1 shows that the scene was built with this
        // restaurant's kitchen, which the scene's name alone would not prove.
        EXPECT_NE(scene.FindObject(next.station), nullptr) << next.restNum;
    }
}

TEST(MapScene, AtNoLivesATapStaysOnTheMap) {
    auto session = OpenMap(2, 0);
    ASSERT_TRUE(session);
    EXPECT_EQ(Text(*session, "MapUI/Map/TopPanel/Lives/Heart/Count"), "0");
    // The play button can still be tapped at no lives; the refusal comes after the tap, as the
    // refill window in place of the briefing.
    ASSERT_TRUE(TapTruck(*session, 1));
    auto& scene = session->World().ActiveScene();
    EXPECT_EQ(scene.Name(), SceneLoader::MapScene);
    EXPECT_EQ(UI::TopWindowName(scene), "RefillLivesPopup");
}

TEST(MapScene, AfterAWinTheRewardShowerPlaysOverTheTruck) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create({}, errors);
    ASSERT_TRUE(session) << errors.ToString();
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), 1);
    // The hand-off has to be in the project container before LoadMap, as a won level leaves it.
    // OpenMap offers no place for that step, so this test sets up its session by hand.
    session->World().ProjectContainer().Get<MapHandOff>() = MapHandOff{1, false, true};
    session->LoadMap();
    session->Advance(0.1);
    auto* truck = Bot::FindSceneObject(session->World(), "MapUI/" + MapTruckWidget(1));
    ASSERT_NE(truck, nullptr);
    auto* shower = truck->GetComponent<MapResourcesEmitter>();
    ASSERT_NE(shower, nullptr);
    // Long enough for the icons to finish their flight; a second after the map opens some are
    // still in the air.
    session->Advance(3.0);
    // The shower is the berries and one icon more. Equal counts started and landed mean that none
    // is left in flight.
    EXPECT_EQ(shower->Started(), MapResourcesEmitter::Berries + 1);
    EXPECT_EQ(shower->Landed(), MapResourcesEmitter::Berries + 1);
}

}  // namespace
