// The small visual helpers: the scale pulse, timed hiding, two-state pictures, progress bars and position
// presets.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/effects/AnimatedScale.h"
#include "meta/effects/CustomSlider.h"
#include "meta/effects/DisableAfterSeconds.h"
#include "meta/effects/SwitchableImage.h"
#include "meta/effects/TransformPositionSetter.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;

// The scale is the additive part plus the curve times the factor: 1.0 + 1 * 0.2 = 1.2 at the start
// and 1.0 + 0 * 0.2 = 1.0 at the end.
TEST(AnimatedScale, APulseFromOneToZeroWithFactorAndAdditiveGoesFromOnePointTwoDownToOne) {
    TestWorld world;
    auto& object = world.Create("Badge");
    // Switched off while the fields are filled in, because the pulse plays on enable and would
    // otherwise start with its default settings.
    object.SetActive(false);
    auto& pulse = object.AddComponent<AnimatedScale>();
    pulse._duration = 0.5f;
    pulse._scaleFactor = 0.2f;
    pulse._scaleAdditive = 1.0f;
    pulse._curve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    object.SetActive(true);  // plays on enable
    world.Frames(1);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-4f);
    float last = 1.2f;
    while (pulse.IsPlaying()) {
        world.Frames(1);
        const float now = object.GetTransform().LocalScale().x;
        // The scale may stand still between frames but never grow; the small tolerance allows for
        // float rounding.
        EXPECT_LE(now, last + 1e-5f);
        last = now;
    }
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().LocalScale().y, 1.0f, 1e-4f);

    // It runs on unscaled time: a paused game still pulses to the end.
    world.Time().SetTimeScale(0.0f);
    pulse.Play();
    // Longer than the pulse's 0.5 s, so it must be over if real time drives it. On scaled time it
    // would not have moved at all.
    world.Advance(0.6);
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

// Each call has to set both pictures: turning one on without hiding the other would leave two
// showing.
TEST(SwitchableImage, ShowsExactlyOneOfItsTwoPictures) {
    TestWorld world;
    auto& object = world.Create("Switch");
    auto& image = object.AddComponent<SwitchableImage>();
    image.on = &world.Create("On", &object);
    image.off = &world.Create("Off", &object);
    image.TurnOff();
    EXPECT_FALSE(image.on->ActiveSelf());
    EXPECT_TRUE(image.off->ActiveSelf());
    image.TurnOn();
    EXPECT_TRUE(image.on->ActiveSelf());
    EXPECT_FALSE(image.off->ActiveSelf());
}

// Index 2 is the first one past the two presets. The refusal must leave the object at the preset
// it already had, hence y is still 7.
TEST(TransformPositionSetter, MovesToAPresetAndRefusesAnIndexWithoutOne) {
    TestWorld world;
    auto& object = world.Create("Arrow");
    auto& setter = object.AddComponent<TransformPositionSetter>();
    setter._positions = {{10.0f, 20.0f, 0.0f}, {-5.0f, 7.0f, 0.0f}};
    EXPECT_TRUE(setter.SetPosition(1));
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, -5.0f);
    EXPECT_FALSE(setter.SetPosition(2));
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 7.0f);
}

TEST(DisableAfterSeconds, HidesOnUnscaledTimeAndStartsOverWhenShownAgain) {
    TestWorld world;
    auto& toast = world.Create("Toast");
    toast.AddComponent<DisableAfterSeconds>()._time = 1.0f;
    world.Time().SetTimeScale(0.0f);  // a paused game does not hold it
    world.Advance(0.5);
    // Hiding and showing has to restart the count. If the first 0.5 s were kept, 0.5 + 0.9 = 1.4
    // would pass the 1 s limit and the toast would be gone; counted anew, 0.9 is below it and 0.9
    // + 0.2 is above.
    toast.SetActive(false);
    toast.SetActive(true);
    world.Advance(0.9);
    EXPECT_TRUE(toast.ActiveSelf());  // the first half second was forgotten
    world.Advance(0.2);
    EXPECT_FALSE(toast.ActiveSelf());
}

TEST(CustomSlider, FillsByTheShareAndCaptionsBothValues) {
    struct Case {
        float current;
        float max;
        float fill;
        const char* caption;
    };
    // Captions drop a needless ".0" but keep a real fraction.
    const Case cases[] = {
        {3.0f, 10.0f, 0.3f, "3/10"},
        {2.5f, 5.0f, 0.5f, "2.5/5"},
        {4.0f, 0.0f, 0.0f, "4/0"},  // no maximum: an empty bar, not a division by zero
    };
    TestWorld world;
    auto& object = world.Create("Progress");
    auto& bar = object.AddComponent<CustomSlider>();
    bar._slider = &object.AddComponent<Engine::Slider>();
    bar.textField = &world.Create("Caption", &object).AddComponent<Engine::Text>();
    // One bar serves all cases in turn, so the case without a maximum also has to clear the
    // half-full bar left by the one before it.
    for (const Case& c : cases) {
        bar.SetSlider(c.current, c.max);
        EXPECT_NEAR(bar._slider->NormalizedValue(), c.fill, 1e-5f) << c.caption;
        EXPECT_EQ(bar.textField->GetText(), c.caption);
    }
}

}  // namespace
