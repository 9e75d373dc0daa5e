#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/display/Screen.h"
#include "engine/render/DrawnWhenInView.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// A camera at the origin showing 6 units above and below on a 1280 x 720 screen: x in about [-10.7, 10.7].
TEST(DrawnWhenInView, ARectangleIsInViewWhenSomeOfItIsOnScreen) {
    TestWorld world;
    auto& camera = world.Create("Main Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(6.0f);
    const Vector2 screen{1280.0f, 720.0f};
    struct Case {
        Vector3 center;
        Vector2 size;
        bool shown;
    };
    for (const Case& c : {Case{{0, 0, 0}, {1, 1}, true}, Case{{0, 9.4f, 0}, {26, 7}, true},
                          Case{{0, 9.6f, 0}, {26, 7}, false}, Case{{0, -11.0f, 0}, {26, 9}, false},
                          Case{{0, -10.0f, 0}, {26, 9}, true}, Case{{11.5f, 0, 0}, {2, 2}, true},
                          Case{{11.5f, 0, 0}, {-2, 2}, true}, Case{{-13.0f, 0, 0}, {2, 2}, false},
                          Case{{0, 0, 0}, {0, 0}, true}}) {
        EXPECT_EQ(DrawnWhenInView::InView(camera, screen, c.center, c.size), c.shown)
            << c.center.x << "," << c.center.y << " " << c.size.x << "x" << c.size.y;
    }
}

// A picture above what a landscape screen shows is left out of the drawing until a screen turned upright
// (the camera then showing more height) reaches it, and left out again when the screen turns back.
TEST(DrawnWhenInView, TheSpriteFollowsTheCameraAsTheScreenTurns) {
    TestWorld world;
    Screen screen(1280, 720);
    world.World().ProjectContainer().Bind<Screen>(screen);
    auto& camera = world.Create("Main Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(6.0f);
    auto& roof = world.Create("Roof");
    roof.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    auto& sprite = roof.AddComponent<SpriteRenderer>();
    sprite.SetSize({26.0f, 6.0f});
    roof.AddComponent<DrawnWhenInView>();
    world.Frames(1);
    EXPECT_FALSE(sprite.Enabled());

    screen.SetSize(720, 1280);
    camera.SetOrthographicSize(8.0f);
    world.Frames(1);
    EXPECT_TRUE(sprite.Enabled());

    // Scaled down on its object, the picture no longer reaches the screen.
    roof.GetTransform().SetLocalScale({1.0f, 0.1f});
    world.Frames(1);
    EXPECT_FALSE(sprite.Enabled());
    roof.GetTransform().SetLocalScale({1.0f, 1.0f});

    screen.SetSize(1280, 720);
    camera.SetOrthographicSize(6.0f);
    world.Frames(1);
    EXPECT_FALSE(sprite.Enabled());
}

}  // namespace
