/*
 * Checks the slower game from two sides: the switch in the map's settings popup and the pace of a
 * running level. Both tests meet at the session's store, which the first reads after each press
 * and the second writes before the level starts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "progress/PlayAssistOptions.h"
#include "scenes/windows/MapWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::LevelWindowsFixture;
using WindowsTest::MapWindowsFixture;

TEST(SlowGame, TheSettingsSwitchIsStoredAndShowsItsState) {
    MapWindowsFixture f;
    f.Open();
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings"));
    f.session->Advance(0.3);
    ASSERT_EQ(f.Top(), "SettingsPopup");
    auto* off = f.session->World().ActiveScene().FindObject("MapUI/SettingsPopup/Panel/SlowGame/Off");
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->ActiveSelf());  // off at first
    // The first press turns the stored value on and the second turns it off, and the Off mark is
    // active exactly while the value is false.
    for (bool on : {true, false}) {
        f.Press("SettingsPopup", "SlowGame");
        EXPECT_EQ(PlayAssists::SlowGame(f.session->Store()), on);
        EXPECT_EQ(off->ActiveSelf(), !on);
    }
}

// Four real seconds of play are three of the level's with the slower game; a paused level stays still.
TEST(SlowGame, TheLevelRunsAtThreeQuartersOfItsSpeedAndStopsWhenPaused) {
    for (bool slow : {false, true}) {
        LevelWindowsFixture f(3);
        PlayAssists::SetSlowGame(f.session->Store(), slow);
        Level& level = f.Play();
        auto& time = f.session->World().GetTime();
        const double before = time.TimeSinceStart();
        f.session->Advance(4.0);
        EXPECT_NEAR(time.TimeSinceStart() - before, slow ? 3.0 : 4.0, 0.05) << slow;
        level.Pause();
        // Taken after the pause, so the next second must add nothing and the times can be compared
        // exactly.
        const double paused = time.TimeSinceStart();
        f.session->Advance(1.0);
        EXPECT_DOUBLE_EQ(time.TimeSinceStart(), paused) << slow;
    }
}

}  // namespace
