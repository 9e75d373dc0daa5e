/*
 * Checks how a level is paused, resumed and left. The tests start a level through the fixture,
 * open the pause menu by its button, the back key or a simulated trip to the background, then
 * follow the window on top together with the level's state. Leaving is judged by the scene reached
 * and the lives left, and the sound switches by the active profile.
 */
#include <gtest/gtest.h>

#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::LevelWindowsFixture;

// In the first three levels of restaurant 1 leaving costs no life and goes at once; from the fourth the
// confirmation asks first.
TEST(PausePopup, TheMapButtonLeavesAtOnceOnlyInTheFirstThreeLevels) {
    struct Case {
        int level;
        bool confirms;
    };
    // The two cases sit on either side of the boundary: level 3 goes straight to the map with 5
    // lives, level 4 asks first and leaves 4.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        LevelWindowsFixture f(c.level);
        Level& level = f.Play();
        f.Tap(*f.session->World().ActiveScene().FindObject("GameUI/PauseButton"));
        f.session->Advance(0.3);
        ASSERT_EQ(f.Top(), "PausePopup") << c.level;
        EXPECT_EQ(level.State(), LevelState::Paused);
        f.Press("PausePopup", "Map");
        if (!c.confirms) {
            EXPECT_EQ(f.SceneName(), "MapScene") << c.level;
            EXPECT_EQ(f.session->Progress().GetLives(), 5);
            continue;
        }
        EXPECT_EQ(f.Top(), "ExitConfirmationWindow") << c.level;
        f.Press("ExitConfirmationWindow", "ExitButton");
        EXPECT_EQ(f.SceneName(), "MapScene");
        EXPECT_EQ(f.session->Progress().GetLives(), 4);
    }
}

TEST(PausePopup, TheBackKeyClosesTheConfirmationFirstThenThePauseMenuResumes) {
    LevelWindowsFixture f(4);
    Level& level = f.Play();
    f.Escape();  // during play: pauses
    ASSERT_EQ(f.Top(), "PausePopup");
    EXPECT_EQ(level.State(), LevelState::Paused);
    f.Press("PausePopup", "Retry");
    ASSERT_EQ(f.Top(), "ExitConfirmationWindow");
    f.Escape();
    EXPECT_EQ(f.Top(), "PausePopup");
    EXPECT_EQ(level.State(), LevelState::Paused);
    f.Escape();
    EXPECT_EQ(f.Top(), "none");
    EXPECT_EQ(level.State(), LevelState::Playing);
    // The state alone would not show that game time runs again after the pause.
    EXPECT_EQ(f.session->World().GetTime().TimeScale(), 1.0f);
}

TEST(PausePopup, BackgroundingPausesDuringPlayButNotOnTheStartScreen) {
    LevelWindowsFixture f(2);
    f.session->Start();
    f.session->Advance(0.3);
    f.TapMapPlayIfShown();
    Level* level = Bot::CurrentLevel(*f.session);
    ASSERT_NE(level, nullptr);
    // Going away and coming back happen with no frame between them, so a pause raised here has to
    // outlast the return to be seen by the checks.
    f.session->World().RaiseApplicationPause(true);
    f.session->World().RaiseApplicationPause(false);
    f.session->Advance(0.3);
    EXPECT_EQ(f.Top(), "none");

    std::string error;
    ASSERT_NE(Bot::TapToPlay(*f.session, error), nullptr) << error;
    f.session->World().RaiseApplicationPause(true);
    f.session->World().RaiseApplicationPause(false);
    f.session->Advance(0.3);
    EXPECT_EQ(f.Top(), "PausePopup");
    EXPECT_EQ(level->State(), LevelState::Paused);
}

TEST(PausePopup, TheSoundSwitchesAreKeptInTheProfile) {
    LevelWindowsFixture f(2);
    f.Play();
    f.Escape();
    f.Press("PausePopup", "Music");
    // Only the music flag may change; the sound flag is checked to show the two switches are
    // independent.
    EXPECT_FALSE(f.session->Profiles().ActiveProfile()->IsMusic);
    EXPECT_TRUE(f.session->Profiles().ActiveProfile()->IsSound);
    f.Press("PausePopup", "Music");
    EXPECT_TRUE(f.session->Profiles().ActiveProfile()->IsMusic);
}

}  // namespace
