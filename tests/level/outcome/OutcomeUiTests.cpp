/*
 * Drives the level's UI pieces and debug keys inside a built level, or in a bare world for the
 * plain goal views, and checks what a player would see. UI objects are created in the callback
 * handed to OutcomeFixture::Build, because the UI starts with the scene's first frame and its
 * pointers must be wired by then. From there events carry the data: a served client raises the
 * goal count, and the counter view turns it into text and a slider value. The key tests push keys
 * through the engine's input and read back the level's result or the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/LevelEvents.h"
#include "level/LevelInitializator.h"
#include "level/outcome/CakeButton.h"
#include "level/outcome/DebugKeys.h"
#include "level/outcome/GameUI.h"
#include "level/outcome/GoalViews.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// Two clients share two dishes and the target equals the client count, so under the Clients goal
// one served client gives 1/2.
LevelConfig LevelOfGoal(LevelGoals goal, LevelBonusGoals bonus = LevelBonusGoals::None) {
    return LevelConfig({.ClientNum = 2,
                        .LevelTarget = 2,
                        .LevelGoal = goal,
                        .LevelBonusGoal = bonus,
                        .Dishes = {DishEnum::MainDish, DishEnum::Drink}});
}

TEST(CakeButton, ACakeRefillsEveryPatienceAndSpendsOneFromTheStock) {
    OutcomeFixture f;
    // Stocked before the level is built, so the label can start at "1" and a single click empties
    // the stock.
    f.progress.progress->AddBoosterCount(Boosters::Cake, 1);
    UI::CakeButton* button = nullptr;
    Engine::Button* uiButton = nullptr;
    Engine::Text* label = nullptr;
    // The callback runs during Build, so the pointers above are null before it and point into the
    // scene afterwards.
    f.Build(LevelOfGoal(LevelGoals::Clients), 2, [&] {
        auto& object = f.world.Create("Cake");
        uiButton = &object.AddComponent<Engine::Button>();
        label = &f.world.Create("Count", &object).AddComponent<Engine::Text>();
        button = &object.AddComponent<UI::CakeButton>();
        button->_btn = uiButton;
        button->_countText = label;
    });
    f.level->StartGame();
    // Five seconds wear patience down, which makes the jump back to 1.0 after the click visible.
    f.world.Advance(5.0);
    ASSERT_EQ(label->GetText(), "1");
    ASSERT_TRUE(uiButton->Interactable());
    ASSERT_LT(f.Position(0).Progress(), 1.0f);

    ASSERT_TRUE(uiButton->Click());
    EXPECT_FLOAT_EQ(f.Position(0).Progress(), 1.0f);
    EXPECT_FLOAT_EQ(f.Position(1).Progress(), 1.0f);
    EXPECT_EQ(f.progress.progress->GetBoosterCount(Boosters::Cake), 0);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_FALSE(uiButton->Interactable());
    ASSERT_FALSE(f.analytics->Sent().empty());
    const auto& equip = f.analytics->Sent().back();
    EXPECT_EQ(equip.name, "equip");
    EXPECT_EQ(equip.Field("equippedItem"), "booster_inlevel_Cake");
    EXPECT_EQ(equip.Field("equippedTo"), "1truck___0 ");

    // Patience falls below full again, so a refill granted without a cake would show.
    f.world.Advance(5.0);
    const std::size_t sent = f.analytics->Sent().size();
    // Calling OnClick directly goes round the disabled engine button, so CakeButton itself has to
    // refuse: no refill, no event, and a count that stays at 0 instead of dropping below it.
    button->OnClick();  // nothing left
    EXPECT_LT(f.Position(0).Progress(), 1.0f);
    EXPECT_EQ(f.analytics->Sent().size(), sent);
    EXPECT_EQ(f.progress.progress->GetBoosterCount(Boosters::Cake), 0);
}

// Remembers which level it was shown for; null means that Show was never called.
class FakeStartScreen : public IStartScreen {
public:
    void Show(Zuzuvidi::Level& level) override { shownFor = &level; }
    Zuzuvidi::Level* shownFor = nullptr;
};

// Writes its name to a shared log on Initialize, which makes the order of initialisation
// checkable. The log is held by reference, so it must be alive whenever Initialize runs.
class RecordingInit : public Engine::Component, public IInitializable {
public:
    RecordingInit(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Initialize() override { _log.push_back(_name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(GameUI, InitialisesItsListAfterTheGameplayThenShowsTheBonusGoalAndTheStartScreen) {
    OutcomeFixture f;
    FakeStartScreen startScreen;
    std::vector<std::string> order;
    GoalCounterView* counterView = nullptr;
    BonusGoalView* bonusView = nullptr;
    Engine::GameObject* addGoal = nullptr;
    std::vector<Engine::Component*> flyers;
    f.Build(LevelOfGoal(LevelGoals::Clients, LevelBonusGoals::NoTrash), 2, [&] {
        auto& uiObject = f.world.Create("UI");
        auto& ui = uiObject.AddComponent<UI::GameUI>();
        auto& first = uiObject.AddComponent<RecordingInit>(order, "first");
        counterView = &uiObject.AddComponent<GoalCounterView>();
        counterView->_countText = &f.world.Create("Count", &uiObject).AddComponent<Engine::Text>();
        counterView->_slider = &f.world.Create("Slider", &uiObject).AddComponent<Engine::Slider>();
        counterView->_goalSprites.Sprites =
            EnumedArray<std::string, LevelGoals>({"people", "coins", "plates", "hearts"});
        // The flyers can be initialised too but are not in GameUI's list, so "flyer" must not turn
        // up in the recorded order. The Clients goal keeps the one at index 0 enabled and switches
        // off the one at index 1.
        for (int i = 0; i < 4; ++i) {
            flyers.push_back(&f.world.Create("Flyer", &uiObject).AddComponent<RecordingInit>(order, "flyer"));
            counterView->_flyingThings.SetValue(i, flyers.back());
        }
        auto& second = uiObject.AddComponent<RecordingInit>(order, "second");
        bonusView = &uiObject.AddComponent<BonusGoalView>();
        bonusView->_goalsSprites.Sprites =
            EnumedArray<std::string, LevelBonusGoals>({"noburn", "notrash", "noleave", ""});
        addGoal = &f.world.Create("AddGoal", &uiObject);
        // Inactive from the start, so finding it active later proves that showing the bonus goal
        // turned it on.
        addGoal->SetActive(false);
        bonusView->_addGoalObject = addGoal;
        // The list order is the call order, and the counter view sits between two recorders. The
        // bonus view stays out of the list because it has its own field in GameUI.
        ui._initializables = {&first, counterView, &second};
        ui._bonusGoalView = bonusView;
        ui._startScreen = &startScreen;
        order.push_back("built");
    });
    // The UI starts with the scene's first frame, before the initialiser raises its event.
    EXPECT_EQ(order, (std::vector<std::string>{"built", "first", "second"}));
    EXPECT_EQ(startScreen.shownFor, f.level);
    EXPECT_EQ(bonusView->GoalImage(), "notrash");
    EXPECT_TRUE(addGoal->ActiveSelf());
    EXPECT_EQ(counterView->CountText(), "0/2");
    EXPECT_EQ(counterView->Icon(), "people");
    EXPECT_FLOAT_EQ(counterView->SliderMax(), 2.0f);
    EXPECT_TRUE(flyers[0]->Enabled());
    EXPECT_FALSE(flyers[1]->Enabled());

    f.level->StartGame();
    f.world.Advance(0.1);
    // Completes one of the two clients, so the views must move from 0/2 to 1/2 through the count
    // event alone.
    OutcomeFixture::ServeAll(f.Position(0));
    EXPECT_EQ(counterView->_countText->GetText(), "1/2");
    EXPECT_FLOAT_EQ(counterView->_slider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(counterView->_slider->MaxValue(), 2.0f);
}

TEST(GoalCounterView, ACountPastTheTargetShowsTheTargetReached) {
    OutcomeFixture f;
    GoalCounterView* view = nullptr;
    f.Build(LevelOfGoal(LevelGoals::Clients), 2, [&] {
        auto& uiObject = f.world.Create("UI");
        auto& ui = uiObject.AddComponent<UI::GameUI>();
        view = &uiObject.AddComponent<GoalCounterView>();
        view->_countText = &f.world.Create("Count", &uiObject).AddComponent<Engine::Text>();
        view->_slider = &f.world.Create("Slider", &uiObject).AddComponent<Engine::Slider>();
        ui._initializables = {view};
    });
    // Raising the event by hand allows counts past the target, which a level with two clients
    // could not reach.
    auto& events = f.world.Scene().GetContainer().Get<LevelEvents>();
    struct Case {
        int current;
        const char* shown;
        float slider;
    };
    // Text and slider stop at the target: 7 of 2 shows 2/2 with the slider at 2. The closing 0
    // follows the overshoot to show that the view also goes back down and does not stick.
    for (const Case& c : {Case{1, "1/2", 1.0f}, Case{2, "2/2", 2.0f}, Case{3, "2/2", 2.0f},
                          Case{7, "2/2", 2.0f}, Case{0, "0/2", 0.0f}}) {
        SCOPED_TRACE(c.current);
        events.CountChangeHandler.Invoke(c.current, 2);
        EXPECT_EQ(view->CountText(), c.shown);
        EXPECT_EQ(view->_countText->GetText(), c.shown);
        EXPECT_FLOAT_EQ(view->_slider->Value(), c.slider);
    }
}

TEST(GoalViews, ShowTheGoalAndHideTheBonusGoalWhenThereIsNone) {
    // No level is built: both views work from a config alone, so Show is called directly.
    Engine::World world;
    auto& object = world.ActiveScene().CreateObject("Views");
    auto& goal = object.AddComponent<GoalView>();
    goal._goalsSprites.Sprites =
        EnumedArray<std::string, LevelGoals>({"people", "coins", "plates", "hearts"});
    auto& bonus = object.AddComponent<BonusGoalView>();
    auto& addGoal = world.ActiveScene().CreateObject("AddGoal", &object);
    bonus._addGoalObject = &addGoal;
    // This view prints the bare target, 150, with no current count in front of it.
    goal.Show(LevelConfig({.LevelTarget = 150, .LevelGoal = LevelGoals::Money}));
    bonus.Show(LevelConfig({.LevelBonusGoal = LevelBonusGoals::None}));
    EXPECT_EQ(goal.GoalImage(), "coins");
    EXPECT_EQ(goal.CountText(), "150");
    EXPECT_FALSE(addGoal.ActiveSelf());
    EXPECT_TRUE(bonus.GoalImage().empty());
}

// The debug keys, with the engine's input delivering keys at the start of a frame.
class DebugKeysTest : public ::testing::Test {
protected:
    // Settings and input are bound before f.Build creates the DebugKeys component, so both are
    // already in the project container by then.
    void Build(bool enabled) {
        settings.DebugKeys = enabled;
        f.world.World().ProjectContainer().Bind(settings);
        f.world.World().ProjectContainer().Bind(input);
        f.world.World().AddFrameSystem(input);
        f.Build(LevelOfGoal(LevelGoals::Clients), 2,
                [&] { f.world.Create("Debug").AddComponent<DebugKeys>(); });
        f.level->StartGame();
    }
    // An injected key is delivered only when a frame runs, so one frame follows and the key's
    // effect can be checked as soon as Press returns.
    void Press(Engine::Key key) {
        input.InjectKeyDown(key);
        f.world.Frames(1);
    }
    // The world was handed the input as a frame system, so it is taken out before the members are
    // destroyed.
    ~DebugKeysTest() override { f.world.World().RemoveFrameSystem(input); }

    // Declaration order matters: input needs screen when it is constructed, and members are
    // destroyed in reverse, so f and its world go first while input and settings still exist.
    Engine::Screen screen;
    Engine::Input input{screen};
    DebugSettings settings;
    OutcomeFixture f;
};

TEST_F(DebugKeysTest, OffByDefaultTheKeysDoNothing) {
    Build(false);
    // If either key got through, W would finish the level and T would move the time scale from 1
    // to 3.
    Press(Engine::Key::W);
    Press(Engine::Key::T);
    EXPECT_FALSE(f.Finished());
    EXPECT_EQ(f.world.Time().TimeScale(), 1.0f);
}

TEST_F(DebugKeysTest, WWinsAtOnce) {
    Build(true);
    int cheats = 0;
    auto sub = f.events.CheatHandler.Subscribe([&] { ++cheats; });
    Press(Engine::Key::W);
    EXPECT_TRUE(f.Finished());
    EXPECT_EQ(cheats, 1);
    // The win is stored as soon as the key is handled, while the decision is recorded later, hence
    // the 2.1 s that follow.
    EXPECT_EQ(f.progress.progress->GetLevelNum(1), 1);
    f.world.Advance(2.1);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
}

TEST_F(DebugKeysTest, LLosesAfterATenthOfASecond) {
    Build(true);
    Press(Engine::Key::L);
    EXPECT_TRUE(f.Finished());
    // Just past the tenth of a second that separates the loss from its window.
    f.world.Advance(0.15);
    EXPECT_EQ(f.decisions, std::vector<bool>{false});
    EXPECT_EQ(f.loseWindow->ShowCount(), 1);
}

// A tutorial step stops the game clock of a level in play; the judge opens its window a moment of game time
// after deciding, so a key that decided under a stopped clock would leave the level with no window at all.
TEST_F(DebugKeysTest, WStillOpensTheWinWindowWhenATutorialStepStoppedTheClock) {
    Build(true);
    // Stopped on the time object itself and not through Pause, so the level is still in play. The
    // key has to set the clock running again, or the 2.1 s below would add no game time.
    f.world.Time().SetTimeScale(0.0f);
    Press(Engine::Key::W);
    EXPECT_TRUE(f.Finished());
    f.world.Advance(2.1);
    EXPECT_EQ(f.decisions, std::vector<bool>{true});
}

TEST_F(DebugKeysTest, LStillOpensTheLoseWindowWhenATutorialStepStoppedTheClock) {
    Build(true);
    f.world.Time().SetTimeScale(0.0f);
    Press(Engine::Key::L);
    // With the scale still at 0 these 0.15 s would bring no game time, and the show count would
    // stay at 0.
    f.world.Advance(0.15);
    EXPECT_EQ(f.loseWindow->ShowCount(), 1);
}

TEST_F(DebugKeysTest, TRaisesTheTimeScaleByTwoAndBackToOneFromFour) {
    Build(true);
    std::vector<float> scales;
    // Starting from 1, the presses give 1 + 2 = 3, then 3 + 2 = 5; 5 is past four, so the third
    // press returns to 1 and the fourth gives 3 again.
    for (int i = 0; i < 4; ++i) {
        Press(Engine::Key::T);
        scales.push_back(f.world.Time().TimeScale());
    }
    EXPECT_EQ(scales, (std::vector<float>{3.0f, 5.0f, 1.0f, 3.0f}));
    // Pausing brings the scale to 0. Adding 2 to that would set a paused level moving, so the key
    // must leave it alone.
    f.level->Pause();
    Press(Engine::Key::T);
    EXPECT_EQ(f.world.Time().TimeScale(), 0.0f) << "a paused level stays frozen";
}

}  // namespace
