/*
 * Drives an Animator through frames of a test world and checks which state it is in, which
 * skeleton animation plays and what gets logged. Most tests use the Walker fixture, whose
 * controller comes from a JSON fixture; others build a controller in code or parse a short JSON
 * string. The usual path is to set a parameter, run one or more frames so that the animator can
 * weigh its transitions, then read the state. Parameters are only stored when set, whereas Play
 * changes the state without waiting for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animator/Animator.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

const std::string Fixtures = std::string(ZZ_TEST_FIXTURES) + "/skeleton/";

// Must be created after its TestWorld and stay where it was built: it keeps raw pointers to
// components the world holds, and its handler captures this.
struct Walker {
    explicit Walker(TestWorld& world) {
        auto& object = world.Create("Walker");
        skeleton = &object.AddComponent<SkeletonAnimation>();
        ContentErrors errors;
        skeleton->SetSkeletonData(SkeletonData::Load(Fixtures + "dish.json", errors));
        animator = &object.AddComponent<Animator>();
        // Subscribed before the controller is set, because setting it enters the default state.
        // Subscribing later would lose the leading "Idle" that the tests expect in states.
        entered =
            animator->StateEntered.Subscribe([this](const std::string& state) { states.push_back(state); });
        animator->SetController(AnimatorController::Load(Fixtures + "walker_animator.json", errors));
        // One error list serves both loads, so a broken skeleton or controller fixture shows up
        // here and not as a puzzling state later on.
        EXPECT_TRUE(errors.Empty());
    }
    std::string Playing() const { return skeleton->GetSkeleton().CurrentAnimationName(); }

    SkeletonAnimation* skeleton = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> states;
    // Declared after states, so it is destroyed first and the handler is gone before the vector it
    // appends to.
    Subscription entered;
};

TEST(Animator, ATriggerMovesToItsStateAndIsConsumed) {
    TestWorld world;
    Walker walker(world);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Idle");
    EXPECT_EQ(walker.Playing(), "raw");

    walker.animator->SetTrigger("AllOrders");
    // Setting the trigger does not move the state by itself; the transition is taken during this
    // frame, which also uses the trigger up.
    world.Frames(1);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Happy");
    EXPECT_EQ(walker.Playing(), "cooked");
    EXPECT_FALSE(walker.animator->IsTriggerSet("AllOrders"));
    EXPECT_FALSE(walker.skeleton->GetSkeleton().Looping());

    // At the end of its once-animation the state moves on.
    world.Advance(1.1);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Done");
    // The whole path is compared, so a state entered twice or passed through on the way would fail
    // even if the final state were right.
    EXPECT_EQ(walker.states, (std::vector<std::string>{"Idle", "Happy", "Done"}));
}

TEST(Animator, BoolAndFloatConditionsChooseTheState) {
    TestWorld world;
    Walker walker(world);
    walker.animator->SetBool("IsWalking", true);
    world.Frames(1);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Walk");
    walker.animator->SetFloat("Waiting", 0.1f);  // only from Idle
    world.Frames(1);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Walk");
    walker.animator->SetBool("IsWalking", false);
    // Two frames, since the way to "Impatient" has two steps: Walk returns to Idle once IsWalking
    // is false, and only Idle looks at Waiting. The 0.1 set earlier is still held, so it need not
    // be set again.
    world.Frames(2);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Impatient");
    EXPECT_FLOAT_EQ(walker.animator->GetFloat("Waiting"), 0.1f);
}

// A patience bar sets its float every frame; the animator leaves its state on the first frame the value
// is below the threshold, however many frames before changed it without crossing.
TEST(Animator, AFloatSetEveryFrameMovesOnTheFrameItCrossesItsThreshold) {
    TestWorld world;
    Walker walker(world);
    AnimatorParameterName waiting("Waiting");
    // Stays at -1 if the state is never reached, which fails the final check. The loop is bounded
    // at 30 frames, by which time the value would be down to -0.2.
    int crossedOnFrame = -1;
    for (int frame = 1; frame <= 30 && crossedOnFrame < 0; ++frame) {
        // Falls by 0.04 a frame: frame 17 gives 0.32, still above the threshold, and frame 18
        // gives 0.28.
        walker.animator->SetFloat(waiting, 1.0f - 0.04f * static_cast<float>(frame));
        world.Frames(1);
        if (walker.animator->CurrentStateName() == "Impatient") {
            crossedOnFrame = frame;
        }
    }
    EXPECT_EQ(crossedOnFrame, 18);  // 0.28 is the first value below 0.3
}

TEST(Animator, ARememberedParameterNameFindsItsParameterOnEveryController) {
    CapturingLogSink log;
    TestWorld world;
    Walker walker(world);
    AnimatorParameterName waiting("Waiting");
    // Using the name once here lets it find its parameter in the first controller, so the later
    // controller tests a name that has already been resolved.
    walker.animator->SetFloat(waiting, 0.2f);
    EXPECT_FLOAT_EQ(walker.animator->GetFloat("Waiting"), 0.2f);

    // Where "Waiting" was, this controller has another float: the name is looked up again.
    ContentErrors errors;
    walker.animator->SetController(AnimatorController::Parse(
        R"({"parameters": [{"name": "IsWalking", "type": "bool"}, {"name": "Mood", "type": "float"},
                           {"name": "Waiting", "type": "float"}],
            "defaultState": "Idle", "states": [{"name": "Idle"}], "transitions": []})",
        "reordered.json", errors));
    ASSERT_TRUE(errors.Empty()) << errors.ToString();
    walker.animator->SetFloat(waiting, 0.7f);
    EXPECT_FLOAT_EQ(walker.animator->GetFloat("Waiting"), 0.7f);
    // Mood now sits at index 1 and Waiting at index 2. A position kept from the first controller
    // would have written 0.7 into Mood.
    EXPECT_FLOAT_EQ(walker.animator->GetFloat("Mood"), 0.0f);

    // A name of another type, or none, changes nothing and is reported.
    AnimatorParameterName walking("IsWalking");
    walker.animator->SetTrigger(walking);
    EXPECT_FALSE(walker.animator->GetBool("IsWalking"));
    AnimatorParameterName missing("Dance");
    walker.animator->SetBool(missing, true);
    EXPECT_TRUE(log.Contains("Animator: parameter \"Dance\" does not exist on Walker"));
}

TEST(Animator, PlayEntersAStateAtOnceAndUnknownNamesAreReported) {
    CapturingLogSink log;
    TestWorld world;
    Walker walker(world);
    EXPECT_TRUE(walker.animator->Play("Happy"));
    EXPECT_EQ(walker.Playing(), "cooked");
    EXPECT_FALSE(walker.animator->Play("Dance"));
    EXPECT_EQ(walker.animator->CurrentStateName(), "Happy");
    EXPECT_TRUE(log.Contains("Animator: state \"Dance\" not found on Walker"));

    walker.animator->SetTrigger("Cake");
    walker.animator->SetTrigger("Cake");
    walker.animator->SetBool("AllOrders", true);  // a trigger, not a bool
    // The same missing name was set twice but is logged once, so a script that sets it every frame
    // does not flood the log.
    EXPECT_EQ(log.Count("parameter \"Cake\" does not exist"), 1);
    // Parameters are matched by name and type together: AllOrders exists as a trigger, yet setting
    // it as a bool is reported as if it did not exist.
    EXPECT_TRUE(log.Contains("parameter \"AllOrders\" does not exist"));

    walker.animator->SetTrigger("AllOrders");
    // Reset before any frame runs, so no transition ever sees the trigger.
    walker.animator->ResetTrigger("AllOrders");
    world.Frames(1);
    EXPECT_EQ(walker.animator->CurrentStateName(), "Happy");
    // The refused Play("Dance") left no entry, so StateEntered fires for states really entered and
    // not for requests.
    EXPECT_EQ(walker.states, (std::vector<std::string>{"Idle", "Happy"}));
}

TEST(Animator, TheFirstTransitionThatHoldsIsTakenWhetherItLeavesAnyStateOrThisOne) {
    // Both leave Idle on the same trigger: the one listed first wins, wherever it comes from.
    for (const bool anyFirst : {true, false}) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Go", AnimatorParameterType::Trigger);
        // The fields are source state, target state, conditions and atEnd. A source of -1 matches
        // any state; 0, 1 and 2 are the states in the order they are added below, and the 0 inside
        // the condition is the index of "Go".
        const AnimatorTransition fromAny{-1, 1, {{0, AnimatorCondition::Mode::Trigger, 0.0f}}, false};
        const AnimatorTransition fromIdle{0, 2, {{0, AnimatorCondition::Mode::Trigger, 0.0f}}, false};
        controller->AddTransition(anyFirst ? fromAny : fromIdle);
        controller->AddTransition(anyFirst ? fromIdle : fromAny);
        // States added after the transitions still see them.
        controller->AddState("Idle").AddState("Any").AddState("Next");
        TestWorld world;
        auto& animator = world.Create("Walker").AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetTrigger("Go");
        world.Frames(1);
        // Both transitions hold in the same frame, so the result depends on list order alone: with
        // the any-state one first the animator ends in "Any", otherwise in "Next".
        EXPECT_EQ(animator.CurrentStateName(), anyFirst ? "Any" : "Next");
    }
}

// Each case breaks one rule. Parse must return null and its first error must contain the path of
// the field, with list indexes counted from 0, and the rule in words.
TEST(AnimatorController, FaultsNameTheFieldAndTheRule) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"states":[]})", "states: an animator needs at least one state"},
        {R"({"states":[{"name":"A"}],"defaultState":"B"})", "defaultState: no state named \"B\""},
        {R"({"parameters":[{"name":"p","type":"int"}],"states":[{"name":"A"}]})",
         "parameters[0].type: \"int\" is not one of bool, float, trigger"},
        {R"({"states":[{"name":"A"}],"transitions":[{"from":"A","to":"Z","atEnd":true}]})",
         "transitions[0].to: no state named \"Z\""},
        {R"({"parameters":[{"name":"b","type":"bool"}],"states":[{"name":"A"}],
             "transitions":[{"from":"*","to":"A","when":[{"parameter":"b"}]}]})",
         "transitions[0].when[0].is: a bool parameter needs \"is\""},
        {R"({"states":[{"name":"A"}],"transitions":[{"from":"A","to":"A"}]})",
         "transitions[0]: a transition needs conditions or \"atEnd\": true"},
    };
    for (const auto& c : cases) {
        ContentErrors errors("Animator");
        EXPECT_EQ(AnimatorController::Parse(c.json, "a.json", errors), nullptr) << c.json;
        ASSERT_FALSE(errors.Empty()) << c.json;
        // Searched for as a part of the message, so the prefix with category and file name is free
        // to differ.
        EXPECT_NE(errors.All().front().ToString().find(c.error), std::string::npos)
            << errors.All().front().ToString();
    }
}

TEST(Animator, WithoutASkeletonStatesStillChangeOnTheirDurations) {
    TestWorld world;
    auto& badge = world.Create("Lock").AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Star", "", false).AddState("Unlock", "", false);
    AnimatorTransition after;
    after.from = 0;
    after.to = 1;
    // With no conditions, the end of the state is the only thing that can trigger this transition.
    after.atEnd = true;
    controller->AddTransition(after);
    badge.SetController(controller);  // "Star" has no duration: it ends at once
    world.Frames(1);
    EXPECT_EQ(badge.CurrentStateName(), "Unlock");
}

TEST(AnimatorControllerLibrary, LoadsByNameOnceAndRefusesNamesOutsideItsFolder) {
    CapturingLogSink log;
    AnimatorControllerLibrary library(Fixtures);
    auto walker = library.Get("walker_animator");
    ASSERT_NE(walker, nullptr);
    // The same pointer comes back, so objects that ask for one name share a single controller.
    EXPECT_EQ(library.Get("walker_animator"), walker);
    EXPECT_EQ(library.Get("/etc/passwd"), nullptr);
    // The file exists and is read, but parsing it as an animator finds no states. The caller gets
    // null and the reason goes to the log.
    EXPECT_EQ(library.Get("dish"), nullptr);  // a skeleton, not an animator
    EXPECT_TRUE(log.Contains("Animator: [dish.json] states: an animator needs at least one state"));
}

}  // namespace
