// The engine's scene walk drawn by the window backend: UI anchored to the screen's corners and centre stays
// there when the screen goes from 16:9 to 20:9, and a tap on the window reaches the engine's input.

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SceneDrawing.h"
#include "engine/sdl/SdlMainLoop.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace Engine;
using namespace Engine::Sdl;
using SdlTest::Near;

namespace {

using SdlTest::Blue;
using SdlTest::Green;
using SdlTest::Red;

// The fixture puts three panels on one canvas, and DrawAt renders that same scene at whatever size
// a test asks for. The screen is bound once in SetUp and only resized afterwards, so a resize
// reaches the canvas without rebuilding anything.
class AnchoredUi : public ::testing::Test {
protected:
    void SetUp() override {
        world.World().ProjectContainer().Bind<Screen>(screen);
        GameObject& canvasObject = world.Create("Canvas");
        canvasObject.AddComponent<RectTransform>();
        canvasObject
            .AddComponent<Canvas>();  // scales with the screen against 1920 × 1080, half width, half height
        // Canvas y points up, so {1, 1} is the top right and a negative offset moves a panel left
        // and down. PixelAt counts y from the top instead, which is why the tests look for this
        // panel at small y.
        AddPanel(canvasObject, "TopRight", {1, 1}, {-20, -20}, Red);
        AddPanel(canvasObject, "BottomLeft", {0, 0}, {20, 20}, Blue);
        AddPanel(canvasObject, "Centre", {0.5f, 0.5f}, {0, 0}, Green);
    }

    // A 200 × 100 panel with its pivot at its anchor, offset inwards from it.
    void AddPanel(GameObject& parent, const char* name, Vector2 anchor, Vector2 offset, Color color) {
        GameObject& object = world.Create(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        // With the pivot on the anchor, the offset is the gap between the panel's own corner and
        // the screen's. At 1920 × 1080 the top right panel covers x 1700 to 1900 and y 20 to 120,
        // counted from the top.
        rect.SetPivot(anchor);
        rect.SetAnchoredPosition(offset);
        rect.SetSizeDelta({200, 100});
        object.AddComponent<Engine::Image>().SetColor(color);
    }

    OffscreenFrame DrawAt(int width, int height) {
        // The order matters: the new size is set before the frame runs, and the draw list is
        // collected after it, so the list belongs to this size and not the last one.
        screen.SetSize(width, height);
        world.Frames(1);
        DrawList list;
        CollectDrawList(world.World(), screen.Size(), list);
        OffscreenTarget target(width, height, SdlTest::TestDrawerOptions());
        return target.Render(list);
    }

    // Declared before the world, so it is destroyed after it and outlives the container it is
    // bound in.
    Screen screen{1920, 1080};
    TestWorld world;
};

TEST_F(AnchoredUi, PanelsKeepTheirAnchorsFrom16By9To20By9) {
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : {Case{1920, 1080}, Case{2400, 1080}}) {
        const OffscreenFrame frame = DrawAt(c.width, c.height);
        // Canvas units to pixels: the width and height ratios to 1920 × 1080, blended half and half.
        const float scale =
            std::sqrt(static_cast<float>(c.width) / 1920.0f * static_cast<float>(c.height) / 1080.0f);
        // At 1920 × 1080 the scale is 1 and the inset 20 px. At 2400 × 1080 it is sqrt(1.25),
        // about 1.118, and 22.36 is cut to 22; the 4 px margins below absorb the lost fraction.
        const int inset = static_cast<int>(20 * scale);
        const int w = c.width;
        const int h = c.height;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Just inside each panel's anchored corner, and just outside it.
        EXPECT_TRUE(Near(frame.PixelAt(w - inset - 4, inset + 4), Red));
        EXPECT_FALSE(Near(frame.PixelAt(w - inset + 4, inset - 4), Red));
        // 195 of the panel's 200 units in from its right edge: still red only if the width was
        // scaled too. At 2400 this is x = 2400 - 22 - 218 = 2160, and the panel starts near 2154.
        EXPECT_TRUE(Near(frame.PixelAt(w - inset - static_cast<int>(195 * scale), inset + 4), Red));
        EXPECT_TRUE(Near(frame.PixelAt(inset + 4, h - inset - 4), Blue));
        EXPECT_FALSE(Near(frame.PixelAt(inset - 4, h - inset + 4), Blue));
        EXPECT_TRUE(Near(frame.PixelAt(w / 2, h / 2), Green));
        // The centred panel reaches 100 units to each side, so 95 is inside it and 105 outside.
        EXPECT_TRUE(Near(frame.PixelAt(w / 2 + static_cast<int>(95 * scale), h / 2), Green));
        EXPECT_FALSE(Near(frame.PixelAt(w / 2 + static_cast<int>(105 * scale), h / 2), Green));
    }
}

TEST_F(AnchoredUi, AScreenshotOfTheWorldUsesTheSceneWalk) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "zz_sdl_world.png";
    screen.SetSize(2400, 1080);
    world.Frames(1);
    ASSERT_TRUE(SaveScreenshot(world.World(), {2400, 1080}, path, SdlTest::TestDrawerOptions()));
    // A missing file fails here as well, because file_size throws for it.
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

TEST(SdlMainLoopWithInput, WindowTapsAndTheScreenSizeReachTheEnginesInput) {
    TestWorld world;
    Screen screen;
    Input input(screen);
    world.World().AddFrameSystem(input);
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.drawer = SdlTest::TestDrawerOptions();
    SdlWindow window(options);
    ASSERT_TRUE(window.Ok()) << window.Error();
    SdlMainLoop loop(world.World(), window, input);
    // Checked before any frame runs: building the loop is enough for the screen to have the
    // window's size.
    EXPECT_EQ(screen.Size(), Vector2(1280, 720));

    // Drops events already queued, such as those from creating the window, so that the frame sees
    // just the two pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = window.Id();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 300;
    press.button.y = 200;
    SDL_PushEvent(&press);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // Both events go through one frame, and the checks follow at once because they ask about that
    // frame alone. The press is enough for a tap; no release is pushed.
    loop.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    ASSERT_EQ(input.LastFrameTaps().size(), 1u);
    EXPECT_EQ(input.LastFrameTaps()[0].tap.screenPosition, Vector2(300, 200));
    // The input is declared after the world and so destroyed before it; it has to leave the
    // world's systems first.
    world.World().RemoveFrameSystem(input);
}

}  // namespace
