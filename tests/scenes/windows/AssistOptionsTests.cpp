/*
 * Checks the three play assists from the switch to its effect. The settings popup is driven by
 * real taps, and the result is read from the preference store, from the drawn text sizes and from
 * the level's clock. Map tests use MapWindowsFixture, while the speed test plays a level and sets
 * the option straight in the store before the level starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/display/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/store/PreferenceStore.h"
#include "progress/PlayAssistOptions.h"
#include "scenes/windows/MapWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::LevelWindowsFixture;
using WindowsTest::MapWindowsFixture;

TEST(AssistOptions, EachSettingsSwitchIsStoredAndShowsItsState) {
    // Pairs a switch's object name with the function that reads its stored value, so one loop body
    // covers all three.
    struct Case {
        const char* button;
        bool (*stored)(const Engine::PreferenceStore&);
    };
    for (const Case c :
         {Case{"SlowGame", &PlayAssists::SlowGame}, Case{"DishShapes", &PlayAssists::DishShapes},
          Case{"LargerText", &PlayAssists::LargerText}}) {
        // A new fixture for each switch, so no option set by the case before is still on.
        MapWindowsFixture f;
        f.Open();
        f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings"));
        f.session->Advance(0.3);
        ASSERT_EQ(f.Top(), "SettingsPopup");
        auto* off = f.session->World().ActiveScene().FindObject(std::string("MapUI/SettingsPopup/Panel/") +
                                                                c.button + "/Off");
        ASSERT_NE(off, nullptr) << c.button;
        EXPECT_TRUE(off->ActiveSelf()) << c.button;  // off at first
        // The first press turns the option on and the second turns it off. The Off mark found
        // above is read after both, so it has to show the opposite of the stored value each time.
        for (bool on : {true, false}) {
            f.Press("SettingsPopup", c.button);
            EXPECT_EQ(c.stored(f.session->Store()), on) << c.button;
            EXPECT_EQ(off->ActiveSelf(), !on) << c.button;
        }
    }
}

// Sizes come back in draw order, which lets two calls on the same screen be compared index by
// index.
std::vector<float> DrawnFontSizes(Zuzuvidi::GameSession& session) {
    Engine::DrawList list;
    Engine::CollectDrawList(session.World(), session.Screen().Size(), list);
    std::vector<float> sizes;
    for (const Engine::DrawCommand& command : list.Commands()) {
        if (const auto* text = std::get_if<Engine::DrawText>(&command)) {
            sizes.push_back(text->fontSize);
        }
    }
    return sizes;
}

// Switching larger text on grows every text on screen by a quarter at once; a session started later with it
// stored starts with it.
TEST(LargerText, SwitchingItScalesEveryUiTextAtOnceAndANewSessionStartsWithIt) {
    MapWindowsFixture f;
    f.Open();
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings"));
    f.session->Advance(0.3);
    ASSERT_EQ(f.Top(), "SettingsPopup");
    const std::vector<float> before = DrawnFontSizes(*f.session);
    ASSERT_FALSE(before.empty());
    f.Press("SettingsPopup", "LargerText");
    const std::vector<float> after = DrawnFontSizes(*f.session);
    // The comparison by index only makes sense while the same texts are drawn before and after the
    // switch.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(after[i], before[i] * PlayAssists::LargerTextScale) << i;
    }
    f.Press("SettingsPopup", "LargerText");
    // Compared exactly, so switching off has to give back the very same sizes and leave no
    // rounding behind.
    EXPECT_EQ(DrawnFontSizes(*f.session), before);

    for (int stored : {0, 1}) {
        Zuzuvidi::SessionOptions options;
        options.clock = &f.clock;
        // The value is in the store when the session is created, so the scale has to be picked up
        // there without a press.
        options.initialEntries.push_back({PlayAssists::LargerTextKey, stored});
        Engine::ContentErrors errors;
        const auto session = Zuzuvidi::GameSession::Create(options, errors);
        ASSERT_TRUE(session) << errors.ToString();
        EXPECT_FLOAT_EQ(session->Screen().TextScale(), stored == 1 ? PlayAssists::LargerTextScale : 1.0f);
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
        // The slow case expects 4.0 × 0.75 = 3.0 seconds; the 0.05 allows for time moving in whole
        // frames.
        EXPECT_NEAR(time.TimeSinceStart() - before, slow ? 3.0 : 4.0, 0.05) << slow;
        level.Pause();
        const double paused = time.TimeSinceStart();
        f.session->Advance(1.0);
        // An exact match: while paused, not even one frame may be added.
        EXPECT_DOUBLE_EQ(time.TimeSinceStart(), paused) << slow;
    }
}

}  // namespace
