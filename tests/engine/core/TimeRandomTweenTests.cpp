/*
 * Covers the engine's clock, random numbers, easing functions, animation curves and tweens. The
 * clock and tween tests step a world and compare scaled with real time, while the others call the
 * types directly with fixed inputs. Tweens depend on the same clock, so their tests freeze it or
 * advance it past the duration to see values, callbacks and cleanup.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Easing.h"
#include "engine/Random.h"
#include "support/TestWorld.h"

namespace {

TEST(Time, ScaledAndUnscaledTimeAndFrameCount) {
    TestWorld world;
    world.Frames(60);
    EXPECT_NEAR(world.Time().TimeSinceStart(), 1.0, 1e-9);
    world.Time().SetTimeScale(0.0f);
    world.Frames(60);
    EXPECT_NEAR(world.Time().TimeSinceStart(), 1.0, 1e-9);
    // Sixty frames at normal speed and sixty frozen ones make two seconds of real time but one of
    // game time.
    EXPECT_NEAR(world.Time().RealtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_EQ(world.Time().DeltaTime(), 0.0f);
    EXPECT_NEAR(world.Time().UnscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    // Frames are counted even while game time stands still.
    EXPECT_EQ(world.Time().FrameCount(), 120);
}

TEST(Time, ALongHitchIsCappedInGameTime) {
    // Ticks a plain world directly, so that one frame can be given a length of five seconds.
    Engine::World world;
    world.Tick(5.0);
    // The game step is cut to a third of a second, while the unscaled step below still reports the
    // full five.
    EXPECT_NEAR(world.GetTime().DeltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledDeltaTime(), 5.0, 1e-6);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Engine::Random a(42);
    Engine::Random b(42);
    Engine::Random c(43);
    std::vector<int> fromA;
    std::vector<int> fromB;
    std::vector<int> fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.Range(0, 1000));
        fromB.push_back(b.Range(0, 1000));
        fromC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    // Fifty draws from a thousand values make an accidental match negligible, and the fixed seeds
    // make the outcome repeatable.
    EXPECT_NE(fromA, fromC);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so -2 to 3 yields -2, -1, 0, 1 and 2. The
        // float range below may reach its upper bound.
        const int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        const float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        const auto p = random.InsideUnitCircle();
        // The small margin absorbs rounding in the length of a point near the rim.
        ASSERT_LE(p.Length(), 1.0f + 1e-5f);
    }
    // All five possible integers turned up, so neither end of the range is cut off.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range returns its lower bound instead of failing.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, ShuffleByRandomKeysKeepsEveryElement) {
    Engine::Random random(3);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    random.ShuffleByRandomKeys(items);
    // Sorts a copy, because the shuffled order itself is needed for the last check.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A shuffle may by chance return the original order; with this fixed seed it does not.
    // Changing the seed could make this line fail.
    EXPECT_NE(items, sorted);
}

TEST(Easing, EndpointsAndKnownShapes) {
    for (auto ease : {Engine::Ease::Linear, Engine::Ease::InSine, Engine::Ease::OutElastic,
                      Engine::Ease::OutBack, Engine::Ease::InOutQuad, Engine::Ease::OutBounce}) {
        EXPECT_NEAR(Engine::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << Engine::EaseName(ease);
        EXPECT_NEAR(Engine::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << Engine::EaseName(ease);
        // Each name must parse back to the ease it came from.
        EXPECT_EQ(Engine::ParseEase(Engine::EaseName(ease)), ease);
    }
    // At the halfway point this is 1 - cos(45°), about 0.293, well below the linear 0.5.
    EXPECT_NEAR(Engine::Evaluate(Engine::Ease::InSine, 0.5f), 1.0f - std::cos(Engine::Mathf::Pi / 4), 1e-5f);
    EXPECT_GT(Engine::Evaluate(Engine::Ease::OutElastic, 0.1f), 1.0f);  // overshoots early
    EXPECT_FALSE(Engine::ParseEase("NoSuchEase").has_value());
}

TEST(AnimationCurve, InterpolatesBetweenKeysAndClampsOutside) {
    auto linear = Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    // From (0, 0) to (2, 10) the line rises 5 per unit, so time 1 gives 5.
    EXPECT_NEAR(linear.Evaluate(1.0f), 5.0f, 1e-4f);
    EXPECT_NEAR(linear.Evaluate(-1.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(3.0f), 10.0f, 1e-6f);
    auto smooth = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-4f);
    // The smooth curve starts flat and so lies below the straight line early on, though both meet
    // at the midpoint.
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f);
}

TEST(Tween, DrivesAValueOverItsDurationAndCallsBackOnce) {
    TestWorld world;
    // Starts outside the tween's range of 0 to 10, so a setter that was never called would show.
    float value = -1.0f;
    int completed = 0;
    world.World()
        .Tweens()
        .To([&](float v) { value = v; }, 0.0f, 10.0f, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([&] { ++completed; });
    world.Frames(1);  // created this frame: starts counting on the next
    world.Advance(0.5);
    // Half of the duration gives about 5. One frame moves the value by 10/60, or 0.17, so the
    // tolerance covers being a frame off.
    EXPECT_NEAR(value, 5.0f, 0.2f);
    world.Advance(0.6);
    // The time has run past the end, to about 1.1 seconds, and the value must stop at its target
    // without overshooting.
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    world.Advance(1.0);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, GameTimeTweensFreezeAtTimeScaleZeroAndRealTimeOnesDoNot) {
    TestWorld world;
    float game = 0.0f;
    float real = 0.0f;
    world.World().Tweens().To([&](float v) { game = v; }, 0.0f, 1.0f, 1.0f).SetEase(Engine::Ease::Linear);
    world.World()
        .Tweens()
        .To([&](float v) { real = v; }, 0.0f, 1.0f, 1.0f)
        .SetEase(Engine::Ease::Linear)
        .SetRealTime(true);
    // Set before the first frame, so the game-time tween never gets any time and stays at its
    // start value.
    world.Time().SetTimeScale(0.0f);
    world.Advance(2.0);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST(Tween, KilledWithItsOwnerComponent) {
    TestWorld world;
    auto& object = world.Create("Owner");
    struct Owner : Engine::Component {};
    auto& owner = object.AddComponent<Owner>();
    bool completed = false;
    // The setter does nothing, as the test is about the completion callback alone. Without an
    // owner the tween would complete within the two seconds below.
    world.World().Tweens().To([](float) {}, 0.0f, 1.0f, 1.0f).SetOwner(&owner).OnComplete([&] {
        completed = true;
    });
    world.Scene().Destroy(object);
    world.Advance(2.0);
    EXPECT_FALSE(completed);
    // The tween was removed along with its owner, and not merely kept from calling back.
    EXPECT_EQ(world.World().Tweens().Count(), 0u);
}

}  // namespace
