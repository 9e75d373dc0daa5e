#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "meta/lives/RefillLivesPopup.h"
#include "meta/windows/BriefingWindow.h"
#include "meta/windows/SettingsPopup.h"
#include "scenes/windows/MapWindowsFixture.h"

// A phone held upright shows the map's windows about as large as the same phone turned sideways: a window
// drawn for landscape grows to fill most of the screen's width, stays whole on screen, and its panel is
// drawn at least four fifths of its landscape size (the settings window takes its portrait placement).

namespace {

using namespace Zuzuvidi;
using WindowsTest::MapWindowsFixture;

struct Shown {
    Engine::Rect panel;
    bool whole = true;
    std::string outside;
};

// The window's panel on screen, and whether every shown part of the window lies on the screen.
Shown Measure(MapWindowsFixture& f, const std::string& window) {
    Shown shown;
    auto* root = f.session->World().ActiveScene().FindObject("MapUI/" + window);
    const Engine::Vector2 screen = f.session->Screen().Size();
    for (auto* rect : root->GetComponentsInChildren<Engine::RectTransform>()) {
        if (&rect->GetGameObject() == root) {
            continue;
        }
        const Engine::Rect r = rect->ScreenRect();
        if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > screen.x + 0.5f ||
            r.y + r.height > screen.y + 0.5f) {
            shown.whole = false;
            shown.outside = rect->GetGameObject().Name();
        }
    }
    shown.panel = f.session->World()
                      .ActiveScene()
                      .FindObject("MapUI/" + window + "/Panel")
                      ->GetComponent<Engine::RectTransform>()
                      ->ScreenRect();
    return shown;
}

TEST(PortraitWindows, MapWindowsFillAnUprightPhoneAndReadAsLargeAsSideways) {
    struct Case {
        const char* window;
        void (*show)(MapWindowsFixture&);
    };
    const Case cases[] = {
        {"SettingsPopup", [](MapWindowsFixture& f) { f.windows.settings->Show(); }},
        {"RefillLivesPopup", [](MapWindowsFixture& f) { f.windows.refill->Show(); }},
        {"BriefingWindow", [](MapWindowsFixture& f) { f.ShowBriefing(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        MapWindowsFixture f;
        f.session->Screen().SetSize(2400, 1080);
        f.Open();
        c.show(f);
        f.session->Advance(0.3);
        const Shown sideways = Measure(f, c.window);
        EXPECT_TRUE(sideways.whole) << sideways.outside;

        f.session->Screen().SetSize(1080, 2400);  // turned upright while the window is open
        f.session->Advance(0.1);
        const Shown upright = Measure(f, c.window);
        EXPECT_TRUE(upright.whole) << upright.outside << " leaves the screen";
        EXPECT_GE(upright.panel.height, 0.8f * sideways.panel.height)
            << "drawn at " << upright.panel.height / sideways.panel.height << " of its landscape size";
        EXPECT_GE(upright.panel.width, 0.75f * 1080.0f) << "fills most of the width";

        f.session->Screen().SetSize(2400, 1080);  // and back
        f.session->Advance(0.1);
        EXPECT_FLOAT_EQ(Measure(f, c.window).panel.height, sideways.panel.height);
    }
}

}  // namespace
