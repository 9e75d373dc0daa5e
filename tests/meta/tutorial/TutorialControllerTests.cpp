/*
 * Drives tutorials step by step over a small scene built by hand and checks which step is current,
 * what the panel shows, and what becomes of the time scale, the blocker and the saved progress. A
 * test describes its steps with Step and Config, hands them to Build, and starts the controller
 * with Begin in a level or Initialize on the map. From there it moves on by tapping the next
 * button, invoking events or advancing game time. Build also sets the fixture's panel, nextButton
 * and skip pointers, so it has to run before they are used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/support/ProgressFixture.h"
#include "meta/tutorial/MapTutorialController.h"
#include "meta/tutorial/TutorialButtons.h"
#include "meta/tutorial/TutorialCircle.h"
#include "meta/tutorial/TutorialEvents.h"
#include "meta/tutorial/TutorialTextPanel.h"

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::Tutorial;

// Fields not given here keep their defaults, and a test sets just the ones it is about. These
// steps reach the controller without passing through LoadTutorials, so none of the loader's checks
// apply to them.
TutorialStepData Step(std::string type, std::string text = {}) {
    TutorialStepData step;
    step.type = std::move(type);
    step.text = std::move(text);
    return step;
}

// For a level, levelNum is the number later given to Begin. For the map it is the count of
// completed levels in that restaurant, so 0 suits a player who has just started.
TutorialConfigData Config(int restNum, int levelNum, std::vector<TutorialStepData> steps) {
    TutorialConfigData config;
    config.name = "Fixture";
    config.restNum = restNum;
    config.levelNum = levelNum;
    config.steps = std::move(steps);
    return config;
}

// A scene with a tutorial's parts built by hand: the dialog area with its panel and next button, the skip
// button, the frame, the blocker, the shading and the hand.
class TutorialFixture : public ::testing::Test {
protected:
    // Bound in the constructor, before a test can call Build, so it is in the container when the
    // controllers are added. The pointer lets a test raise the next click without going through
    // the button.
    TutorialFixture() { tutorialEvents = &fixture.world.Container().BindNew<TutorialEvents>(); }

    // Works for the level and the map controller alike, since both offer the same fields to fill.
    // A second call in one test adds another full set of objects and points panel, nextButton and
    // skip at the new ones; the earlier controller stays in the scene.
    template <typename Controller>
    Controller& Build(std::vector<TutorialConfigData> configs) {
        auto& scene = fixture.world.Scene();
        auto& canvas = scene.CreateObject("TutorialUI");
        canvas.AddComponent<Engine::Canvas>();
        auto& controller = canvas.AddComponent<Controller>();
        for (const auto& config : configs) {
            // Each config is copied into an object of its own, so the caller's list may be a
            // temporary, and a config keeps its address while the vector grows.
            controller._tutorialConfigs.push_back(std::make_unique<TutorialConfig>(config));
        }
        auto& textParent = Ui("TextParent", &canvas);
        auto& panelObject = Ui("Panel", &textParent);
        panel = &panelObject.AddComponent<TutorialTextPanel>();
        panel->_rectTransform = panelObject.GetComponent<Engine::RectTransform>();
        panel->_textField = &Ui("Text", &panelObject).AddComponent<Engine::Text>();
        auto& next = Ui("Next", &panelObject).AddComponent<Engine::Button>();
        nextButton = &next;
        controller._textParent = &textParent;
        controller._textPanel = panel;
        controller._nextButton = &next.GetGameObject();
        next.GetGameObject().AddComponent<NextTutorButton>(next);
        skip = &Ui("Skip", &canvas).AddComponent<Engine::Button>();
        controller.skipButton = skip;
        auto& circleObject = Ui("Circle", &canvas);
        controller.Circle = &circleObject.AddComponent<TutorialCircle>();
        controller.Circle->_widths = {100, 200, 150, 300, 100};
        controller._blocker = &Ui("Blocker", &canvas).AddComponent<Engine::InputBlocker>();
        controller.ShadingImage = &Ui("Shading", &canvas).AddComponent<Engine::Image>();
        controller.Hand = &Ui("Hand", &canvas);
        // A SceneEventStep finds its action by this name. The counter belongs to the fixture, so
        // it adds up over every controller built in one test.
        controller._sceneEvents["Count"] = [this] { ++sceneEvents; };
        // Gives the new components one frame before the test starts the tutorial.
        fixture.world.Frames(1);
        return controller;
    }

    // Every part gets its RectTransform here, before other components are added; Build relies on
    // that when it fetches the panel's with GetComponent.
    Engine::GameObject& Ui(const std::string& name, Engine::GameObject* parent) {
        auto& object = fixture.world.Scene().CreateObject(name, parent);
        object.AddComponent<Engine::RectTransform>();
        return object;
    }

    // The behaviour is passed by reference and kept by the fixture; holding it through a
    // unique_ptr keeps that reference good when a later client makes the vector grow. Creating a
    // client announces nothing: a test has to invoke AddNewOrderHandler for the tutorial to hear
    // of it.
    Client& NewClient(ClientType type) {
        auto& client = fixture.world.Create("Client").AddComponent<Client>();
        behaviours.push_back(std::make_unique<ClientBehaviour>());
        client.ApplyBehaviour(type, *behaviours.back(), 10.0f);
        return client;
    }

    // The result of Click is ignored, so a tap that was not taken shows only in the checks that
    // follow. The extra frame lets the step change settle.
    void TapNext() {
        nextButton->Click();
        fixture.world.Frames(1);
    }

    ProgressFixture fixture;
    TutorialEvents* tutorialEvents = nullptr;
    TutorialTextPanel* panel = nullptr;
    Engine::Button* nextButton = nullptr;
    Engine::Button* skip = nullptr;
    std::vector<std::unique_ptr<ClientBehaviour>> behaviours;
    int sceneEvents = 0;
};

TEST_F(TutorialFixture, TheSkipButtonStaysHiddenOnlyInRestaurantTwosTenthLevel) {
    struct Case {
        int restNum;
        int levelNum;  // from 1
        bool skipShown;
    };
    // The one hidden case, 2 and 9, is surrounded by its neighbours: the levels before and after
    // it in the same restaurant, and the same level in restaurants 1 and 3. Matching only one of
    // the two numbers would fail one of them.
    for (const Case c :
         {Case{2, 9, false}, Case{2, 8, true}, Case{2, 10, true}, Case{1, 9, true}, Case{3, 9, true}}) {
        SCOPED_TRACE(std::to_string(c.restNum) + "_" + std::to_string(c.levelNum));
        auto& controller =
            Build<TutorialController>({Config(c.restNum, c.levelNum, {Step("TextStep", "Hello")})});
        controller.Begin(c.restNum, c.levelNum);
        ASSERT_TRUE(controller.IsRunning());
        // Build has just pointed skip at this round's button, so the check does not read one left
        // by an earlier case.
        EXPECT_EQ(skip->GetGameObject().ActiveSelf(), c.skipShown);
        controller.FinishTutor();
        EXPECT_FALSE(skip->GetGameObject().ActiveSelf());
    }
}

TEST_F(TutorialFixture, AWaitClientStepWithATypeIgnoresClientsOfOtherTypes) {
    TutorialStepData wait = Step("WaitClientStep");
    wait.clientType = Optional<ClientType>(ClientType::Happy);
    auto& controller = Build<TutorialController>({Config(1, 1, {wait, Step("TextStep", "A happy one!")})});
    controller.Begin(1, 1);
    Client& regular = NewClient(ClientType::Regular);
    Client& tumblo = NewClient(ClientType::Tumblo);
    Client& happy = NewClient(ClientType::Happy);
    // Regular and Tumblo are both announced while the step waits for Happy, and the index has to
    // stay at 0 after the two of them.
    fixture.events->AddNewOrderHandler.Invoke(regular);
    fixture.events->AddNewOrderHandler.Invoke(tumblo);
    EXPECT_EQ(controller.CurrentIndex(), 0);
    fixture.events->AddNewOrderHandler.Invoke(happy);
    EXPECT_EQ(controller.CurrentIndex(), 1);
    // The finished step no longer listens: another arrival does not end the tutorial.
    fixture.events->AddNewOrderHandler.Invoke(happy);
    // Step 1 is the last one, so a listener left over from step 0 would complete the tutorial on
    // the second arrival instead of merely moving the index.
    EXPECT_TRUE(controller.IsRunning());
    EXPECT_EQ(controller.CurrentIndex(), 1);
}

TEST_F(TutorialFixture, AWaitClientStepWithoutATypeTakesAnyClient) {
    // Step leaves clientType unset, and an unset type means no filter: the first client to arrive
    // ends the wait.
    auto& controller =
        Build<TutorialController>({Config(1, 1, {Step("WaitClientStep"), Step("TextStep", "Hi")})});
    controller.Begin(1, 1);
    fixture.events->AddNewOrderHandler.Invoke(NewClient(ClientType::Forgetful));
    EXPECT_EQ(controller.CurrentIndex(), 1);
}

TEST_F(TutorialFixture, ALaterStepWithoutTextShowsNoDialogPanelInALevel) {
    TutorialStepData delay = Step("TimeStep");
    // Long enough that the delay is still the current step after the single frame TapNext runs;
    // otherwise the tutorial would be over before the checks.
    delay.time = 5.0f;
    auto& controller = Build<TutorialController>({Config(1, 1, {Step("TextStep", "Read me"), delay})});
    controller.Begin(1, 1);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->ShownText(), "Read me");
    TapNext();
    EXPECT_EQ(controller.CurrentIndex(), 1);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(controller._textParent->ActiveSelf());
}

TEST_F(TutorialFixture, ALaterStepWithoutTextHidesTheDialogAreaOnTheMap) {
    TutorialStepData delay = Step("TimeStep");
    delay.time = 5.0f;
    auto& controller =
        Build<MapTutorialController>({Config(1, 0, {Step("TextStep", "Welcome to the map"), delay})});
    // Initialize picks and starts the tutorial by itself, with no Begin. The config is for 0
    // completed levels, which is what the untouched store gives for restaurant 1.
    controller.Initialize();
    ASSERT_TRUE(controller.IsRunning());
    EXPECT_TRUE(controller._textParent->ActiveSelf());
    EXPECT_TRUE(skip->GetGameObject().ActiveSelf());
    TapNext();
    EXPECT_EQ(controller.CurrentIndex(), 1);
    EXPECT_FALSE(controller._textParent->ActiveSelf());
}

TEST_F(TutorialFixture, ASceneEventStepRunsItsEventAndMovesStraightOn) {
    TutorialStepData event = Step("SceneEventStep");
    event.event = "Count";
    auto& controller = Build<TutorialController>(
        {Config(1, 1, {Step("TextStep", "First"), event, Step("TextStep", "Third")})});
    controller.Begin(1, 1);
    EXPECT_EQ(sceneEvents, 0);
    // One tap moves the index from 0 to 2. It ends the first text step, the event step at 1 runs
    // its action and passes on without waiting, and the third step's text is already shown when
    // the checks run.
    TapNext();
    EXPECT_EQ(sceneEvents, 1);
    EXPECT_EQ(controller.CurrentIndex(), 2);
    EXPECT_EQ(panel->ShownText(), "Third");
    // A scene event step last in the list ends the tutorial at once.
    TapNext();
    EXPECT_TRUE(controller.IsCompleted());
}

TEST_F(TutorialFixture, OnlyTheCurrentTextStepHearsTheNextButton) {
    auto& controller = Build<TutorialController>(
        {Config(1, 1, {Step("TextStep", "One"), Step("TextStep", "Two"), Step("TextStep", "Three")})});
    controller.Begin(1, 1);
    // Both taps land in one frame's worth of events; each moves one step.
    tutorialEvents->NextClickHandler.Invoke();
    EXPECT_EQ(controller.CurrentIndex(), 1);
    tutorialEvents->NextClickHandler.Invoke();
    EXPECT_EQ(controller.CurrentIndex(), 2);
    controller.NextStepFromTrigger(1, 1);  // a trigger for an earlier step is too late
    EXPECT_EQ(controller.CurrentIndex(), 2);
    // The second argument is matched with the current index: 1 was ignored while step 2 was
    // current, and 2 is accepted and ends the three-step tutorial.
    controller.NextStepFromTrigger(1, 2);
    EXPECT_TRUE(controller.IsCompleted());
}

TEST_F(TutorialFixture, TimeStopsOnlyForPausedStepsAndRunsAgainWhenTheTutorialEnds) {
    TutorialStepData paused = Step("TextStep", "Stop");
    paused.isPaused = true;
    paused.enableBlocker = true;
    auto& controller = Build<TutorialController>({Config(1, 1, {paused, Step("TextStep", "Go")})});
    auto& time = fixture.world.Time();
    controller.Begin(1, 1);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(controller._blocker->GetGameObject().ActiveSelf());
    // The tap has to work at time scale 0, or a paused step could never be left. The next step
    // sets neither flag, so time runs again and the blocker goes.
    TapNext();
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_FALSE(controller._blocker->GetGameObject().ActiveSelf());
    controller.ForceFinishTutor();
    EXPECT_EQ(time.TimeScale(), 1.0f);
    // Ending by force saves the tutorial as completed, although its last step was never tapped
    // through.
    EXPECT_TRUE(fixture.progress->IsTutorComplete(1, 1));
}

TEST_F(TutorialFixture, ADecidedLevelEndsItsTutorialAndKeepsTheClockItStopped) {
    // A blocker left over the win window would hold the player there.
    TutorialStepData wait = Step("WaitClientStep");
    wait.enableBlocker = true;
    // The step blocks input but is not paused, so the tutorial itself has not touched the clock.
    // The zero set below belongs to someone else, and ending the tutorial must not put it back to
    // 1, or the level would run on behind the win window.
    auto& controller = Build<TutorialController>({Config(1, 1, {wait})});
    controller.Begin(1, 1);
    auto& time = fixture.world.Time();
    time.SetTimeScale(0.0f);  // the judge stops time as the window opens
    fixture.events->WinLoseHandler.Invoke(true);
    EXPECT_TRUE(controller.IsCompleted());
    EXPECT_FALSE(controller._blocker->GetGameObject().ActiveSelf());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(fixture.progress->IsTutorComplete(1, 1));
}

TEST_F(TutorialFixture, ATimeStepWaitsForGameTime) {
    TutorialStepData delay = Step("TimeStep");
    delay.time = 1.0f;
    auto& controller = Build<TutorialController>({Config(1, 1, {delay, Step("TextStep", "Later")})});
    controller.Begin(1, 1);
    fixture.world.Time().SetTimeScale(0.0f);  // frozen game time does not count
    // Two seconds pass against a delay of one, yet none of it counts at scale 0. After that 0.9 is
    // still short, and 0.9 + 0.2 = 1.1 is past the delay; stopping at exactly 1.0 would depend on
    // rounding.
    fixture.world.Advance(2.0);
    EXPECT_EQ(controller.CurrentIndex(), 0);
    fixture.world.Time().SetTimeScale(1.0f);
    fixture.world.Advance(0.9);
    EXPECT_EQ(controller.CurrentIndex(), 0);
    fixture.world.Advance(0.2);
    EXPECT_EQ(controller.CurrentIndex(), 1);
}

TEST_F(TutorialFixture, ACompletedOrMissingTutorialDoesNotStart) {
    auto& controller = Build<TutorialController>({Config(1, 2, {Step("TextStep", "Hi")})});
    controller.Begin(1, 1);  // no tutorial for level 1
    EXPECT_FALSE(controller.IsRunning());
    // With nothing to play, the controller reports itself completed at once, so code that waits
    // for the tutorial's end is not held up.
    EXPECT_TRUE(controller.IsCompleted());
    fixture.progress->TutorComplete(1, 2);
    auto& again = Build<TutorialController>({Config(1, 2, {Step("TextStep", "Hi")})});
    again.Begin(1, 2);
    EXPECT_FALSE(again.IsRunning());
    // The panel is the one from the second Build. It may be hidden or hold other text; what it
    // must not do is show this tutorial's line.
    EXPECT_FALSE(panel->IsShown() && panel->ShownText() == "Hi");
}

TEST_F(TutorialFixture, TheMapPicksTheFurthestRestaurantsCompletedLevelCount) {
    // Both configs match their own restaurant's count, 30 and 4, so only the choice of restaurant
    // decides. Restaurant 2 wins although restaurant 1 has far more levels completed.
    fixture.store.SetInt("LevelNum1", 30);
    fixture.store.SetInt("LevelNum2", 4);
    auto& controller = Build<MapTutorialController>({Config(1, 30, {Step("TextStep", "Restaurant 1")}),
                                                     Config(2, 4, {Step("TextStep", "Restaurant 2")})});
    controller.Initialize();
    ASSERT_TRUE(controller.IsRunning());
    EXPECT_EQ(panel->ShownText(), "Restaurant 2");
    // A text-only step neither blocks nor points: the map may reopen a briefing under it.
    EXPECT_FALSE(controller.IsActiveStep());
    TapNext();
    // The tap ends the one-step tutorial. Map completion is saved per restaurant and level count,
    // so the tutorial that was passed over stays open.
    EXPECT_TRUE(fixture.progress->IsMapTutorComplete(2, 4));
    EXPECT_FALSE(fixture.progress->IsMapTutorComplete(1, 30));
}

}  // namespace
