/*
 * Checks how an orthographic camera's size follows the screen's shape, first through the static
 * aspect and size functions and then on a live component. FittedCamera puts camera and component
 * in a test world with a bound screen. A test changes the screen with SetSize and must run a frame
 * before it reads the aspect or size, because the component reacts during frames.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/display/Screen.h"
#include "services/scenes/OrthographicCameraSize.h"
#include "support/TestWorld.h"

using Zuzuvidi::OrthographicCameraSize;

namespace {

// A camera with the fitting component on a screen the test resizes.
struct FittedCamera {
    // The screen is bound before the component is added, and one frame runs so that the start-up
    // fit is already applied when a test begins.
    explicit FittedCamera(int width, int height) : screen(width, height) {
        world.World().ProjectContainer().Bind<Engine::Screen>(screen);
        auto& object = world.Create("Main Camera");
        camera = &object.AddComponent<Engine::Camera>();
        fit = &object.AddComponent<OrthographicCameraSize>();
        world.Frames(1);
    }
    TestWorld world;
    Engine::Screen screen;
    Engine::Camera* camera = nullptr;
    OrthographicCameraSize* fit = nullptr;
};

TEST(OrthographicCameraSize, AspectIsTakenToTwoDecimalsWithHalvesToEven) {
    struct Case {
        float width;
        float height;
        float aspect;
        float size;
    };
    for (const Case& c : {Case{1920, 1080, 1.78f, 6.1458f}, Case{2400, 1080, 2.22f, 5.3142f},
                          Case{1800, 1600, 1.12f, 7.3932f}, Case{2250, 1000, 2.25f, 5.2575f},
                          Case{1000, 1000, 1.0f, 7.62f}}) {
        EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(c.width, c.height), c.aspect)
            << c.width << "x" << c.height;
        EXPECT_NEAR(OrthographicCameraSize::SizeFor(c.aspect), c.size, 1e-4f) << c.width << "x" << c.height;
    }
    // 1.125 and 1.135 are both halves of a hundredth: 112.5 goes down to 112, 113.5 up to 114.
    EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(1135, 1000), 1.14f);
    // A zero side gives aspect 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(0, 1000), 0.0f);
    EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(1000, 0), 0.0f);
}

TEST(OrthographicCameraSize, StartAppliesAnyAspectAndLaterFramesOnlyTheSupportedRange) {
    FittedCamera fitted(1800, 1600);
    auto& world = fitted.world;
    auto& screen = fitted.screen;
    auto& camera = *fitted.camera;
    auto& fit = *fitted.fit;
    EXPECT_FLOAT_EQ(fit.CurrentAspect(), 1.12f);  // below 1.34: applied at start only
    EXPECT_NEAR(camera.OrthographicSize(), 7.3932f, 1e-4f);

    struct Step {
        int width;
        int height;
        float aspectAfter;
    };
    // 1.33 and 2.51 fall just outside the range and leave the previous aspect in place, while its
    // ends, 1.34 and 2.5, are accepted. 1921 x 1080 still rounds to 1.78.
    for (const Step& step :
         {Step{1330, 1000, 1.12f}, Step{1340, 1000, 1.34f}, Step{1920, 1080, 1.78f}, Step{1921, 1080, 1.78f},
          Step{2510, 1000, 1.78f}, Step{2500, 1000, 2.5f}, Step{2400, 1080, 2.22f}}) {
        screen.SetSize(step.width, step.height);
        world.Frames(1);
        EXPECT_FLOAT_EQ(fit.CurrentAspect(), step.aspectAfter) << step.width << "x" << step.height;
        EXPECT_NEAR(camera.OrthographicSize(), OrthographicCameraSize::SizeFor(step.aspectAfter), 1e-6f)
            << step.width << "x" << step.height;
    }
    // A literal value, so the last step does not depend on SizeFor alone.
    EXPECT_NEAR(camera.OrthographicSize(), 5.3142f, 1e-4f);
}

TEST(OrthographicCameraSize, APortraitScreenShowsExactlyTheKitchensWidth) {
    FittedCamera fitted(1920, 1080);
    auto& camera = *fitted.camera;
    const float kitchen = 18.4f;
    // Turned upright, then resized while upright, then back to landscape.
    struct Step {
        int width;
        int height;
        float shownWidth;
    };
    // A shown width of 0 marks the landscape step, which is checked by camera size instead.
    for (const Step& step : {Step{1080, 2400, kitchen}, Step{720, 1280, kitchen}, Step{1920, 1080, 0.0f}}) {
        fitted.screen.SetSize(step.width, step.height);
        fitted.world.Frames(1);
        const float aspect = static_cast<float>(step.width) / static_cast<float>(step.height);
        // The orthographic size is half the visible height, so doubling it and multiplying by the
        // aspect gives the visible width. For 720 x 1280 the aspect 0.5625 is taken as 0.56; a
        // size of 18.4 / 1.12 = 16.43 then shows about 18.48, inside the 0.1 allowed.
        const float shown = 2.0f * camera.OrthographicSize() * aspect;
        if (step.shownWidth > 0.0f) {
            // Within what taking the aspect to two decimals moves it.
            EXPECT_NEAR(shown, step.shownWidth, 0.1f) << step.width << "x" << step.height;
        } else {
            EXPECT_NEAR(camera.OrthographicSize(), OrthographicCameraSize::SizeFor(1.78f), 1e-6f);
        }
    }
}

}  // namespace
