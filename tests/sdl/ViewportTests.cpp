#include <gtest/gtest.h>

#include "engine/sdl/Viewport.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

TEST(Viewport, SupportedAspectsAndPortraitFillTheWindowOthersAreBarred) {
    struct Case {
        int width;
        int height;
        Viewport expected;
    };
    for (const Case& c : {
             Case{1280, 720, {0, 0, 1280, 720}},     // 16:9
             Case{1024, 768, {0, 0, 1024, 768}},     // 4:3, the narrowest
             Case{2520, 1080, {0, 0, 2520, 1080}},   // 21:9, the widest
             Case{2400, 1080, {0, 0, 2400, 1080}},   // 20:9
             Case{3200, 900, {550, 0, 2100, 900}},   // 32:9: pillarboxed to 21:9
             Case{1000, 1000, {0, 125, 1000, 750}},  // square: letterboxed to 4:3
             Case{1080, 2400, {0, 0, 1080, 2400}},   // a portrait phone: the game lays it out whole
             Case{412, 915, {0, 0, 412, 915}}, Case{0, 720, {0, 0, 0, 720}},  // minimised
         }) {
        const Viewport v = FitViewport(c.width, c.height);
        EXPECT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(Viewport, WindowPointsBecomeScreenPixelsOnHighDpiAndBarredWindows) {
    // A 1280 × 720 point window with a 2560 × 1440 drawable (scale 2).
    const Viewport full = FitViewport(2560, 1440);
    EXPECT_EQ(WindowPointToScreen({640, 360}, 1280, 720, 2560, 1440, full), Vector2(1280, 720));
    // A pillarboxed window: the bar's width is taken off.
    const Viewport barred = FitViewport(3200, 900);
    EXPECT_EQ(WindowPointToScreen({550, 10}, 3200, 900, 3200, 900, barred), Vector2(0, 10));
    EXPECT_EQ(NormalisedTouchToScreen({0.5f, 0.5f}, 3200, 900, barred), Vector2(1050, 450));
}

}  // namespace
