// The adventure as the game builds it from content: the map's button, story window and path map (the unlock
// refused at 9999 and taken at 10000, the truck standing on the next level, the briefing started without
// asking for a regular life), and the adventure level's windows: leaving on the last life, the final prize
// paid in full and then halved, the map starting a finished run over.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/adventure/LoseAdventurePopup.h"
#include "meta/adventure/WinAdventurePopup.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/bot/Bot.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::LevelWindowsFixture;

// Starts from a player who has the adventure unlocked and a run under way. The counter is the
// number of adventure levels done, from zero, so a counter of 3 means that level 4 comes next.
// Adventure lives are kept apart from the regular ones, which the tests read through GetLives.
class AdventureFixture : public LevelWindowsFixture {
public:
    // The base opens the session on the adventure's restaurant; the run is then written into its
    // progress before any scene is started by Play or OpenMap.
    explicit AdventureFixture(int counter = 0, int lives = 3)
        : LevelWindowsFixture(1, Adventure::Restaurant) {
        Progress().SetDozzleLostAdventureUnlocked(1);
        SetRun(counter, lives);
        // The guide has been seen: the path map opens without its panels.
        Progress().CompleteAdventureTutor(0);
        Progress().CompleteAdventureTutor(1);
    }
    ProgressManager& Progress() { return session->Progress(); }
    ResourceStorage& Wallet() { return session->World().ProjectContainer().Get<ResourceStorage>(); }
    // The reset comes first, because it would wipe the values set after it. Lives can only be
    // added, so the difference to the current count is passed: if the reset leaves 3 and 1 is
    // wanted, it adds -2.
    void SetRun(int counter, int lives) {
        Progress().ResetAdventure0();
        Progress().SetAdventure_0Level(counter);
        Progress().AddAdventureLives(lives - Progress().GetAdventure0Lives());
    }
    void OpenMap() {
        session->LoadMap();
        session->Advance(1.0);
    }
    // A missing or hidden object records a failure and returns false without tapping, so callers
    // wrap it in ASSERT_TRUE to stop there.
    bool TapObject(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        if (object == nullptr || !object->ActiveInHierarchy()) {
            ADD_FAILURE() << "nothing to tap at " << path;
            return false;
        }
        Tap(*object);
        session->Advance(0.3);
        return true;
    }
    // An object under a hidden parent counts as not shown, even when it is active itself.
    bool Shown(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    int Berries() { return Wallet().GetResource(Resource::Glimbleberry); }
    int Sugar() { return Wallet().GetResource(Resource::Sugar); }
};

TEST(AdventureMap, TheUnlockIsRefusedAt9999AndTakenAt10000) {
    AdventureFixture f;
    // Undoes the unlock made by the fixture's constructor.
    f.Progress().SetDozzleLostAdventureUnlocked(0);
    // Adding the difference brings the purse to exactly 9999 whatever a new player starts with.
    f.Wallet().AddResource(Resource::Glimbleberry, 9999 - f.Berries());
    f.OpenMap();
    ASSERT_TRUE(f.TapObject("MapUI/AdventureButton"));
    EXPECT_EQ(f.Top(), "TheStoryPopup");
    EXPECT_TRUE(f.Shown("MapUI/TheStoryPopup/Panel/Locked"));
    EXPECT_FALSE(f.Shown("MapUI/TheStoryPopup/Panel/Unlocked"));
    EXPECT_EQ(f.Text("MapUI/TheStoryPopup/Panel/Locked/UnlockText"),
              "Unlock the adventure for 10000 berries");

    f.Press("TheStoryPopup", "Panel/Locked/Unlock");
    EXPECT_EQ(f.Top(), "NotEnoughPopup");
    // A refused unlock must leave both the berries and the locked state as they were.
    EXPECT_EQ(f.Berries(), 9999);
    EXPECT_EQ(f.Progress().GetDozzleLostAdventureUnlocked(), 0);
    f.Press("NotEnoughPopup", "HideButton");
    EXPECT_TRUE(f.analytics.Has("event: button_DozzleLost_adv_unlocked_notenough_cancel"));

    // One berry brings the purse to exactly 10000, so the price itself has to be enough, and
    // paying it leaves 0.
    f.Wallet().AddResource(Resource::Glimbleberry, 1);
    f.Press("TheStoryPopup", "Panel/Locked/Unlock");
    EXPECT_EQ(f.Berries(), 0);
    EXPECT_EQ(f.Progress().GetDozzleLostAdventureUnlocked(), 1);
    // The same popup stays open and swaps its locked panel for the unlocked one.
    EXPECT_EQ(f.Top(), "TheStoryPopup");
    EXPECT_TRUE(f.Shown("MapUI/TheStoryPopup/Panel/Unlocked"));
    EXPECT_FALSE(f.Shown("MapUI/TheStoryPopup/Panel/Locked"));
}

TEST(AdventureMap, ThePathMapShowsTheRunAndStartsItsLevelWithoutARegularLife) {
    AdventureFixture f(3, 2);
    // With no regular life left, the level can only start if the adventure does not ask for one.
    f.session->Profiles().ActiveProfile()->Lives = 0;
    f.session->Profiles().ActiveProfile()->LifeTime = f.clock.Now();
    f.OpenMap();
    ASSERT_TRUE(f.TapObject("MapUI/AdventureButton"));
    f.Press("TheStoryPopup", "Panel/Unlocked/Start");
    ASSERT_EQ(f.Top(), "AdventureMapPopup");
    const std::string path = "MapUI/AdventureMapPopup/Panel/";
    for (int i = 1; i <= 7; ++i) {
        const std::string point = path + "Path/Point" + std::to_string(i);
        // With a counter of 3, points 1 to 3 are shown and lit, point 4 is hidden because the
        // truck stands there, and points 5 to 7 are shown unlit. The number is checked on the
        // hidden point too.
        EXPECT_EQ(f.Shown(point), i != 4) << i;
        EXPECT_EQ(f.Shown(point + "/On"), i < 4) << i;
        EXPECT_EQ(f.Text(point + "/Number"), std::to_string(i));
    }
    // Two lives are left of three, so the second mark is lit and the third is not.
    EXPECT_EQ(f.Shown(path + "Lives/Life2/On"), true);
    EXPECT_EQ(f.Shown(path + "Lives/Life3/On"), false);

    f.Press("AdventureMapPopup", "Panel/Start");
    EXPECT_EQ(f.Top(), "BriefingWindow");
    // Analytics count levels from one: counter 3 is reported as level 4.
    EXPECT_TRUE(f.analytics.Has("event: screenview_level_4_boosters"));
    f.Press("BriefingWindow", "Play");
    // The blocker covers the map as soon as Play is pressed, while the scene change is still
    // running.
    EXPECT_TRUE(f.Shown("MapUI/AdventureMapPopup/RaycastBlocker"));
    f.session->Advance(1.5);
    EXPECT_EQ(f.SceneName(), "Restaurant4");
}

TEST(AdventureLevel, LeavingOnTheLastLifeShowsTheOutOfLivesPopupAndTheMapStartsOver) {
    AdventureFixture f(2, 1);
    // Kept to prove at the end that losing in the adventure costs no regular life.
    const int regularLives = f.Progress().GetLives();
    f.Play();
    // LevelNum counts from zero, so it equals the counter, while the analytics lines below say 3
    // for the same level.
    EXPECT_EQ(f.level->LevelNum(), 2);
    f.Lose();
    ASSERT_EQ(f.Top(), "LoseWindow");
    EXPECT_TRUE(f.analytics.Has("event: screenview_level_3_lose"));
    EXPECT_TRUE(f.analytics.Has("level failed: 4DozzleLost_3 0"));
    EXPECT_EQ(f.Button("LoseWindow", "Retry"), nullptr) << "no retry in the adventure";

    f.Press("LoseWindow", "Continue");
    EXPECT_EQ(f.Progress().GetAdventure0Lives(), 0);
    EXPECT_EQ(f.Top(), "LoseAdventurePopup");
    // The popup opens inside the level; the map loads only after Exit.
    EXPECT_EQ(f.SceneName(), "Restaurant4");
    auto* popup = f.session->World().ActiveScene().FindObjectOfType<LoseAdventurePopup>();
    ASSERT_NE(popup, nullptr);
    popup->Exit();
    popup->Exit();  // a second tap takes nothing more
    f.session->Advance(1.5);
    EXPECT_EQ(f.SceneName(), "MapScene");
    EXPECT_EQ(f.Progress().GetLives(), regularLives);
    // The map's first frame started the run over.
    EXPECT_EQ(f.Progress().GetAdventure_0Level(), 0);
    EXPECT_EQ(f.Progress().GetAdventure0Lives(), 3);
}

TEST(AdventureLevel, TheLastLevelPaysTheFinalPrizeThenHalfOfItOnTheNextRun) {
    // The strings are what the popup must show, and the numbers are what the purse and the booster
    // count must gain.
    struct Run {
        const char* berries;
        const char* sugar;
        const char* boosters;
        int paidBerries, paidSugar, paidBoosters;
    };
    // One fixture serves both runs, because the second prize is halved by the completion stored
    // after the first.
    AdventureFixture f(6, 3);
    for (const Run& run : {Run{"1000", "100", "10", 1000, 100, 10}, Run{"500", "50", "5", 500, 50, 5}}) {
        f.SetRun(6, 3);
        f.Play();
        f.Win();
        // The win itself moves the counter from 6 to 7, before any prize is collected.
        EXPECT_EQ(f.Progress().GetAdventure_0Level(), 7);
        ASSERT_EQ(f.Top(), "WinWindow");
        EXPECT_TRUE(f.analytics.Has("milestone: foodtruck__4__DozzleLost__7"));
        f.Press("WinWindow", "Continue");
        ASSERT_EQ(f.Top(), "WinAdventurePopup");
        EXPECT_TRUE(f.analytics.Has("event: button_level_7_complete_continue"));
        const std::string panel = "GameUI/WinAdventurePopup/Panel/";
        EXPECT_EQ(f.Text(panel + "Berries/Count"), run.berries);
        EXPECT_EQ(f.Text(panel + "Sugar/Count"), run.sugar);
        EXPECT_EQ(f.Text(panel + "Boosters/Count"), run.boosters);
        // Read after the win and before the prize is taken, so the differences below hold the
        // prize alone.
        const int berries = f.Berries();
        const int sugar = f.Sugar();
        const int boosters = f.Progress().GetBoosterCount(Boosters::AutoDelivery);
        auto* popup = f.session->World().ActiveScene().FindObjectOfType<WinAdventurePopup>();
        ASSERT_NE(popup, nullptr);
        popup->OnContinueClick();
        popup->OnContinueClick();  // paid once
        EXPECT_EQ(f.Berries() - berries, run.paidBerries);
        EXPECT_EQ(f.Sugar() - sugar, run.paidSugar);
        EXPECT_EQ(f.Progress().GetBoosterCount(Boosters::AutoDelivery) - boosters, run.paidBoosters);
        EXPECT_EQ(f.Progress().GetAdventure0IsCompleted(), 1);
        f.session->Advance(1.5);
        EXPECT_EQ(f.SceneName(), "MapScene");
        EXPECT_EQ(f.Progress().GetAdventure_0Level(), 0) << "the finished run starts over";
    }
}

TEST(AdventureLevel, AnEarlierLevelsContinueGoesToTheMapAsAWin) {
    AdventureFixture f(2, 3);
    f.Play();
    f.Win();
    EXPECT_EQ(f.Progress().GetAdventure_0Level(), 3);
    EXPECT_TRUE(f.analytics.Has("event: 4_DozzleLost_3_complete"));
    EXPECT_TRUE(f.analytics.Has("level completed: 4_DozzleLost_3"));
    // Progression completion and milestone events must be absent here; Count matches by prefix, so
    // any text after it would be caught.
    EXPECT_EQ(f.analytics.Count("progression: complete"), 0);
    EXPECT_EQ(f.analytics.Count("milestone:"), 0);
    f.Press("WinWindow", "Continue");
    f.session->Advance(1.5);
    EXPECT_EQ(f.SceneName(), "MapScene");
    // The map leaves an unfinished run alone: the counter stays at 3 and no life is lost.
    EXPECT_EQ(f.Progress().GetAdventure_0Level(), 3);
    EXPECT_EQ(f.Progress().GetAdventure0Lives(), 3);
}

}  // namespace
