/*
 * Checks which environment variables count as having a display, and that the headless hint names
 * the screenshot command.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlSystem.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

TEST(SdlSystem, ADisplayIsAnX11OrWaylandOne) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        bool display;
    };
    // An empty DISPLAY counts as none, and choosing a video driver does not make a display.
    for (const Case& c :
         {Case{{}, false}, Case{{{"DISPLAY", ":0"}}, true}, Case{{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
          Case{{{"DISPLAY", ""}}, false}, Case{{{"SDL_VIDEODRIVER", "offscreen"}}, false}}) {
        EXPECT_EQ(HasDisplay(FixedEnvironment(c.variables)), c.display) << c.variables.size();
    }
    EXPECT_NE(HeadlessHint().find("zuzuvidi screenshot"), std::string::npos);
}

}  // namespace
