/*
 * Checks how game windows open, stack up and close, driving real window objects in a small test
 * world with a simulated screen and input. The fixture builds closed windows under one canvas and
 * logs the show and hide events; the tests then open them and look at the stack's top name, the
 * opened state and the object's active state. Injected keys take effect when a frame runs, and
 * fades need time to be advanced, so the tests step the world between an action and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowEvents.h"
#include "meta/windows/WindowStack.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi::UI;

// A canvas with windows, each a full-screen object that catches taps, optionally with a hide button.
struct WindowsFixture {
    TestWorld world;
    Engine::Screen screen{1280, 720};
    Engine::Input input{screen};
    WindowEvents events;
    std::vector<std::string> log;
    // Both callbacks write to the log. Members are destroyed in reverse order, so the
    // subscriptions go before the log and before the handlers they came from.
    Engine::Subscription shown = events.ShowHandler.Subscribe(
        [this](BaseWindow& window) { log.push_back("show " + window.WindowName()); });
    Engine::Subscription hidden = events.HideHandler.Subscribe(
        [this](BaseWindow& window) { log.push_back("hide " + window.WindowName()); });
    Engine::GameObject* canvas = nullptr;

    // The input is registered as a frame system, so a key injected by Escape is handled when the
    // next frame runs.
    WindowsFixture() {
        world.World().AddFrameSystem(input);
        world.World().ProjectContainer().Bind(screen);
        world.World().ProjectContainer().Bind(input);
        world.World().ProjectContainer().Bind(events);
        canvas = &world.Create("UI");
        canvas->AddComponent<Engine::Canvas>();
    }

    BaseWindow& Window(const std::string& name, bool withHideButton) {
        auto& object = world.Create(name, canvas);
        object.AddComponent<Engine::RectTransform>().Stretch();
        auto& window = AddWindow<BaseWindow>(object);
        if (withHideButton) {
            auto& button = world.Create("HideButton", &object);
            button.AddComponent<Engine::RectTransform>();
            window._hideButton = &button.AddComponent<Engine::Button>();
        }
        // Deactivated last, once the components are in place, so a test receives a closed window
        // and Show has to activate it.
        object.SetActive(false);
        return window;
    }

    void Escape() {
        input.InjectKeyDown(Engine::Key::Escape);
        world.Frames(1);
    }
    WindowStack& Stack() { return WindowStack::Of(world.Container()); }
};

// One press closes one window: the first takes the top of the stack, the second the window
// uncovered by it, and an empty stack reports "none".
TEST(BaseWindow, TheBackKeyClosesOnlyTheTopmostWindowEachTime) {
    WindowsFixture f;
    auto& pause = f.Window("PausePopup", true);
    auto& confirm = f.Window("ExitConfirmationWindow", true);
    f.world.Frames(1);
    pause.Show();
    confirm.Show();
    f.world.Frames(1);
    EXPECT_EQ(f.Stack().TopName(), "ExitConfirmationWindow");

    f.Escape();
    EXPECT_FALSE(confirm.IsOpened());
    EXPECT_TRUE(pause.IsOpened());
    EXPECT_EQ(f.Stack().TopName(), "PausePopup");

    f.Escape();
    EXPECT_FALSE(pause.IsOpened());
    EXPECT_EQ(f.Stack().TopName(), "none");
    EXPECT_EQ(f.log, (std::vector<std::string>{"show PausePopup", "show ExitConfirmationWindow",
                                               "hide ExitConfirmationWindow", "hide PausePopup"}));
}

TEST(BaseWindow, AWindowWithoutAHideButtonKeepsTheBackKeyFromTheWindowsBelow) {
    WindowsFixture f;
    auto& below = f.Window("PausePopup", true);
    auto& top = f.Window("WinWindow", false);
    f.world.Frames(1);
    below.Show();
    top.Show();
    f.Escape();
    EXPECT_TRUE(top.IsOpened());
    EXPECT_TRUE(below.IsOpened());
}

TEST(BaseWindow, HidingFadesTheWindowOutAndThenDeactivatesIt) {
    WindowsFixture f;
    auto& window = f.Window("BriefingWindow", true);
    f.world.Frames(1);
    window.Show();
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.IsOpened());
    // Closing has two stages: IsOpened turns false at once, while the object stays active until
    // the fade has run.
    window._hideButton->Click();
    EXPECT_FALSE(window.IsOpened());
    EXPECT_TRUE(window.GetGameObject().ActiveSelf()) << "fades out first";
    f.world.Advance(BaseWindow::FadeSeconds + 0.1);
    EXPECT_FALSE(window.GetGameObject().ActiveSelf());

    // Shown again while it fades out: it stays open.
    window.Show();
    f.world.Frames(2);
    // No frame runs between Hide and Show, so the fade has only just been requested. Waiting
    // longer than a full fade then proves that the cancelled hide does not deactivate the window
    // later.
    window.Hide();
    window.Show();
    f.world.Advance(BaseWindow::FadeSeconds + 0.1);
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.IsOpened());
}

TEST(BaseWindow, AWindowOpenedLaterIsDrawnAbove) {
    WindowsFixture f;
    auto& first = f.Window("PausePopup", true);
    auto& second = f.Window("ExitConfirmationWindow", true);
    // Shown in the reverse of the creation order, so the check fails if drawing order came from
    // creation instead of opening.
    second.Show();
    first.Show();
    EXPECT_GT(first.GetGameObject().GetComponent<Engine::Canvas>()->SortingOrder(),
              second.GetGameObject().GetComponent<Engine::Canvas>()->SortingOrder());
    EXPECT_EQ(f.Stack().TopName(), "PausePopup");
}

}  // namespace
