#include <gtest/gtest.h>

#include "engine/sdl/OrthographicCameraSize.h"

using Zuzuvidi::OrthographicCameraSize;

namespace {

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
    EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(0, 1000), 0.0f);
    EXPECT_FLOAT_EQ(OrthographicCameraSize::AspectOf(1000, 0), 0.0f);
}

TEST(OrthographicCameraSize, StartAppliesAnyAspectAndLaterFramesOnlyTheSupportedRange) {
    OrthographicCameraSize camera;
    EXPECT_NEAR(camera.Start(1800, 1600), 7.3932f, 1e-4f);  // below 1.34, applied at start only
    EXPECT_FLOAT_EQ(camera.CurrentAspect(), 1.12f);
    EXPECT_FALSE(camera.Update(1800, 1600));

    struct Step {
        float width;
        float height;
        bool applied;
        float aspectAfter;
    };
    for (const Step& step :
         {Step{1330, 1000, false, 1.12f}, Step{1340, 1000, true, 1.34f}, Step{1920, 1080, true, 1.78f},
          Step{1921, 1080, false, 1.78f},  // still 1.78
          Step{2510, 1000, false, 1.78f}, Step{2500, 1000, true, 2.5f}, Step{2400, 1080, true, 2.22f}}) {
        EXPECT_EQ(camera.Update(step.width, step.height), step.applied) << step.width << "x" << step.height;
        EXPECT_FLOAT_EQ(camera.CurrentAspect(), step.aspectAfter) << step.width << "x" << step.height;
        EXPECT_NEAR(camera.OrthographicSize(), OrthographicCameraSize::SizeFor(step.aspectAfter), 1e-6f);
    }
    EXPECT_NEAR(camera.OrthographicSize(), 5.3142f, 1e-4f);
}

}  // namespace
