/*
 * Exercises coroutine routines that are started on a component and resumed by the world's frames.
 * Tests start a routine on a Runner, step or advance the world, then look at frame marks, step
 * names or tick counts to see how far it came. They cover waits in game and real time, nesting,
 * and the ways a routine ends: running out, being stopped, losing its object or throwing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

// Runs test-provided routines and notes the frame each step was reached in.
class Runner : public Engine::Component {
public:
    std::vector<long long> marks;
    // Stores the frame number and not a time, so a test can check the exact frame as well as the
    // number of resumes.
    void Mark() { marks.push_back(GetTime().FrameCount()); }
};

// The coroutine holds the runner by reference across its wait, so the runner must exist whenever
// the routine is resumed.
Engine::Routine WaitGame(Runner& runner, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    runner.Mark();
}
Engine::Routine WaitReal(Runner& runner, double seconds) {
    co_await Engine::WaitRealSeconds(seconds);
    runner.Mark();
}

TEST(Routine, GameTimeWaitEndsAfterItsSecondsAndFreezesAtTimeScaleZero) {
    TestWorld world;  // 60 frames a second
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    // The two seconds are split: one passes now, five are frozen, and the last one passes after
    // the scale is restored. If frozen time counted, the mark would come too early.
    runner.StartRoutine(WaitGame(runner, 2.0));
    world.Advance(1.0);
    world.Time().SetTimeScale(0.0f);
    world.Advance(5.0);
    EXPECT_TRUE(runner.marks.empty());
    world.Time().SetTimeScale(1.0f);
    world.Advance(1.0);
    ASSERT_EQ(runner.marks.size(), 1u);
}

TEST(Routine, RealTimeWaitRunsOnAtTimeScaleZero) {
    TestWorld world;
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    world.Time().SetTimeScale(0.0f);
    runner.StartRoutine(WaitReal(runner, 1.0));
    // Stops short of the one second at 0.9; the next advance brings the total to 1.1 and so past
    // it.
    world.Advance(0.9);
    EXPECT_TRUE(runner.marks.empty());
    world.Advance(0.2);
    EXPECT_EQ(runner.marks.size(), 1u);
}

TEST(Routine, WaitEndsOnTheFrameThatReachesItsTime) {
    TestWorld world;
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    const long long startFrame = world.Time().FrameCount();
    runner.StartRoutine(WaitGame(runner, 2.0));
    world.Frames(200);
    ASSERT_EQ(runner.marks.size(), 1u);
    // Two seconds at 60 frames a second are 120 frames. The check is exact, so rounding in the
    // summed frame times must not push the end to frame 121.
    EXPECT_EQ(runner.marks[0] - startFrame, 120);
}

TEST(Routine, NextFrameAndUntilAndNestedRoutinesRunInOrder) {
    TestWorld world;
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    bool gate = false;
    std::vector<std::string> steps;
    // A lambda coroutine reads its captures through the closure object, so these lambdas are named
    // locals that outlive their routines. Calling a temporary lambda would leave the captures
    // dangling after the first wait.
    auto child = [&]() -> Engine::Routine {
        steps.push_back("child start");
        co_await Engine::NextFrame();
        steps.push_back("child end");
    };
    auto parent = [&]() -> Engine::Routine {
        steps.push_back("parent start");
        co_await Engine::NextFrame();
        steps.push_back("after next frame");
        co_await Engine::WaitUntil([&] { return gate; });
        steps.push_back("after gate");
        co_await child();
        steps.push_back("parent end");
    };
    runner.StartRoutine(parent());
    // No frame has run: StartRoutine itself carries the body up to its first wait.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start"}));
    world.Frames(3);
    // The first of the three frames ends the wait; in the others the routine stays at the closed
    // gate.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "after next frame"}));
    gate = true;
    world.Frames(1);
    // Passing the gate and entering the child take one frame, as the child runs at once up to its
    // own wait.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"parent start", "after next frame", "after gate", "child start"}));
    world.Frames(1);
    // The parent goes on in the same frame in which the child ends, without losing one in between.
    EXPECT_EQ(steps.back(), "parent end");
}

TEST(Routine, IsCancelledWhenItsComponentIsDestroyed) {
    TestWorld world;
    auto& object = world.Create("R");
    auto& runner = object.AddComponent<Runner>();
    world.Frames(1);
    bool reachedEnd = false;
    auto routine = [&]() -> Engine::Routine {
        co_await Engine::WaitSeconds(1.0);
        reachedEnd = true;
    };
    runner.StartRoutine(routine());
    EXPECT_EQ(world.World().Routines().Count(), 1u);
    // Takes effect at the end of a frame, so the advance below both carries out the destruction
    // and goes well past the one-second wait.
    world.Scene().Destroy(object);
    world.Advance(2.0);
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(world.World().Routines().Count(), 0u);
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    TestWorld world;
    auto& object = world.Create("R");
    auto& runner = object.AddComponent<Runner>();
    world.Frames(1);
    int ticks = 0;
    auto forever = [&]() -> Engine::Routine {
        // Has no end of its own, so if the ticks stop, something outside has ended it.
        while (true) {
            co_await Engine::NextFrame();
            ++ticks;
        }
    };
    runner.StartRoutine(forever());
    world.Frames(2);
    EXPECT_EQ(ticks, 2);
    runner.SetEnabled(false);
    world.Frames(2);
    // Still ticking with the component disabled: 2 plus two more frames makes 4.
    EXPECT_EQ(ticks, 4);
    object.SetActive(false);
    world.Frames(2);
    object.SetActive(true);
    world.Frames(2);
    // Deactivation ended the routine instead of pausing it, since reactivating the object adds no
    // ticks.
    EXPECT_EQ(ticks, 4);
}

TEST(Routine, StopRoutineFromInsideAnotherRoutineAndItself) {
    TestWorld world;
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    int victimTicks = 0;
    int selfTicks = 0;
    // The ids are known only after StartRoutine returns, so the bodies capture these variables by
    // reference.
    Engine::RoutineId victim = 0;
    Engine::RoutineId self = 0;
    auto victimBody = [&]() -> Engine::Routine {
        while (true) {
            co_await Engine::NextFrame();
            ++victimTicks;
        }
    };
    auto killer = [&]() -> Engine::Routine {
        // This wait is needed: the body runs up to it inside StartRoutine, before either id has
        // been assigned.
        co_await Engine::NextFrame();
        runner.StopRoutine(victim);
        ++selfTicks;
        runner.StopRoutine(self);
        co_await Engine::NextFrame();
        ++selfTicks;  // never reached
    };
    // Started before the victim so that it also resumes first; it stops the victim in the first
    // frame, before a single tick.
    self = runner.StartRoutine(killer());
    victim = runner.StartRoutine(victimBody());
    world.Frames(5);
    EXPECT_EQ(victimTicks, 0);
    EXPECT_EQ(selfTicks, 1);
    EXPECT_EQ(world.World().Routines().Count(), 0u);
}

TEST(Routine, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    TestWorld world;
    Engine::CapturingLogSink log;
    auto& runner = world.Create("R").AddComponent<Runner>();
    world.Frames(1);
    auto failing = [&]() -> Engine::Routine {
        co_await Engine::NextFrame();
        // Thrown after a wait, so the error arises while the world resumes the routine and not
        // inside StartRoutine.
        throw std::runtime_error("broken step");
    };
    runner.StartRoutine(failing());
    // A healthy neighbour whose 0.1 second wait fits easily into the advance; its mark shows that
    // the error did not spread.
    runner.StartRoutine(WaitGame(runner, 0.1));
    world.Advance(0.5);
    EXPECT_TRUE(log.Contains("broken step"));
    EXPECT_EQ(runner.marks.size(), 1u);
}

}  // namespace
