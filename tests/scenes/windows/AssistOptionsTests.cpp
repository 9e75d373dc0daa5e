#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PreferenceStore.h"
#include "progress/PlayAssistOptions.h"
#include "scenes/windows/MapWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::LevelWindowsFixture;
using WindowsTest::MapWindowsFixture;

TEST(AssistOptions, EachSettingsSwitchIsStoredAndShowsItsState) {
    struct Case {
        const char* button;
        bool (*stored)(const Engine::PreferenceStore&);
    };
    for (const Case c :
         {Case{"SlowGame", &PlayAssists::SlowGame}, Case{"DishShapes", &PlayAssists::DishShapes}}) {
        MapWindowsFixture f;
        f.Open();
        f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings"));
        f.session->Advance(0.3);
        ASSERT_EQ(f.Top(), "SettingsPopup");
        auto* off = f.session->World().ActiveScene().FindObject(std::string("MapUI/SettingsPopup/Panel/") +
                                                                c.button + "/Off");
        ASSERT_NE(off, nullptr) << c.button;
        EXPECT_TRUE(off->ActiveSelf()) << c.button;  // off at first
        for (bool on : {true, false}) {
            f.Press("SettingsPopup", c.button);
            EXPECT_EQ(c.stored(f.session->Store()), on) << c.button;
            EXPECT_EQ(off->ActiveSelf(), !on) << c.button;
        }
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
        const double paused = time.TimeSinceStart();
        f.session->Advance(1.0);
        EXPECT_DOUBLE_EQ(time.TimeSinceStart(), paused) << slow;
    }
}

}  // namespace
