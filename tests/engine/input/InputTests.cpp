/*
 * Tests how injected taps, presses and keys travel through a world to buttons, toggles, sliders
 * and touch areas. A test builds a canvas or world objects, injects input at a screen point, runs
 * a frame and checks who reacted. Input is queued and delivered during the next frame, so several
 * events injected together are handled in order within one frame. Much of the file is about which
 * of several overlapping elements takes a tap: canvas order, tree order, blockers and groups all
 * have a say.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/TouchArea.h"
#include "engine/input/UiWorld.h"
#include "engine/render/SceneDrawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// Canvas point (x, y) of a 1920 × 1080 canvas on a 1920 × 1080 screen is screen point (x, 1080 − y).
Vector2 OnScreen(Vector2 canvasPoint) {
    // Flips the vertical axis: canvas point (400, 300) becomes screen point (400, 780).
    return {canvasPoint.x, 1080.0f - canvasPoint.y};
}

TEST(Input, ATapOnAButtonFiresItsClickOnce) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& button = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {400, 300});
    int clicks = 0;
    auto subscription = button.AddListener([&] { ++clicks; });
    ui.world.Frames(1);

    ui.Tap(OnScreen({400, 300}));
    EXPECT_EQ(clicks, 1);
    ui.world.Frames(3);
    EXPECT_EQ(clicks, 1);          // one tap, one click
    ui.Tap(OnScreen({700, 300}));  // beside it
    EXPECT_EQ(clicks, 1);

    // The same point that clicked before must now do nothing, so the count stays at one.
    button.RemoveAllListeners();
    ui.Tap(OnScreen({400, 300}));
    EXPECT_EQ(clicks, 1);
}

// A window's own component sets its button up in Start; the button acts on no tap before that.
class SetUpInStart : public Component {
public:
    void Start() override { started = true; }
    bool started = false;
};

TEST(Input, NoTapActsOnAButtonBeforeItsWindowStarted) {
    struct Case {
        const char* name;
        // When true, the window starts out inactive and is opened by a tap that shares a frame
        // with the tap on its button.
        bool openedByAnEarlierTapOfTheFrame;
    };
    const std::vector<Case> cases = {
        {"built with the scene, tapped on the first frame", false},
        {"opened by the tap before it in the same frame", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld ui;
        auto& canvas = ui.MakeCanvas("Canvas");
        auto& opener = ui.MakeElement<Button>("Open", canvas.GetGameObject(), {400, 300});
        // Spans the whole canvas, so Play's position in the window is also its canvas point. It
        // carries no graphic that could cover the opener.
        auto& window =
            ui.MakeRect("Window", canvas.GetGameObject(), {960, 540}, {1920, 1080}).GetGameObject();
        auto& setUp = window.AddComponent<SetUpInStart>();
        auto& play = ui.MakeElement<Button>("Play", window, {1200, 300});
        // Notes at each click whether the window had started, so one comparison checks both the
        // number of clicks and their timing.
        std::vector<bool> startedAtClick;
        auto played = play.AddListener([&] { startedAtClick.push_back(setUp.started); });
        auto opened = opener.AddListener([&] { window.SetActive(true); });
        if (c.openedByAnEarlierTapOfTheFrame) {
            window.SetActive(false);
            // Runs with the window closed, so its component has not started when the two taps
            // arrive.
            ui.world.Frames(1);
            ui.input.InjectTap(OnScreen({400, 300}));
        }
        // In the second case this is queued behind the opening tap, and both are delivered by the
        // one frame below.
        ui.input.InjectTap(OnScreen({1200, 300}));
        ui.world.Frames(1);
        // Exactly one click, with Start already done: the tap is not lost, and it does not
        // overtake the window's setup.
        EXPECT_EQ(startedAtClick, std::vector<bool>{true});
    }
}

TEST(Input, TapsOutsideTheScreenAreRefused) {
    // A button filling the whole 1920 × 1080 screen: any tap the input accepts reaches it.
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    // Larger than the screen on all sides, so a point just off the screen still lies on the
    // button. A missing click then comes from the input's refusal and not from a miss.
    auto& button = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {960, 540}, {4000, 3000});
    int clicks = 0;
    auto subscription = button.AddListener([&] { ++clicks; });
    ui.world.Frames(1);

    struct Case {
        Vector2 point;
        bool accepted;
    };
    // The lower edges belong to the screen and the upper ones do not: 0 is accepted and 1919.5
    // too, but 1920 across or 1080 down is refused.
    const std::vector<Case> cases = {
        {{0, 0}, true},     {{1919.5f, 1079.5f}, true}, {{-0.5f, 500}, false}, {{1920, 500}, false},
        {{500, -1}, false}, {{500, 1080}, false},       {{2400, 1200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        const int before = clicks;
        EXPECT_EQ(ui.input.InjectTap(c.point), c.accepted);
        EXPECT_EQ(ui.input.InjectPress(1, c.point), c.accepted);
        // Sent for refused points as well; a release without an accepted press must not click.
        ui.input.InjectRelease(1, c.point);
        ui.world.Frames(1);
        // An accepted point clicks twice, once for the tap and once for the press and release.
        EXPECT_EQ(clicks - before, c.accepted ? 2 : 0);
    }
}

TEST(Input, AButtonThatCannotActDoesNotFire) {
    struct Case {
        const char* name;
        // Puts the finished button into the state under test, by changing the button itself, its
        // canvas or what lies above it.
        std::function<void(UiWorld&, Canvas&, Button&)> arrange;
        bool clickFromCode;  // a covered button still works when clicked from code
    };
    const std::vector<Case> cases = {
        {"object inactive", [](UiWorld&, Canvas&, Button& b) { b.GetGameObject().SetActive(false); }, false},
        {"button disabled", [](UiWorld&, Canvas&, Button& b) { b.SetEnabled(false); }, false},
        {"not interactable", [](UiWorld&, Canvas&, Button& b) { b.SetInteractable(false); }, false},
        {"group not interactable",
         [](UiWorld&, Canvas& c, Button&) {
             // The group sits on the canvas object, so it reaches the button as one of its
             // descendants.
             c.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
         },
         false},
        {"blocker on a higher canvas",
         [](UiWorld& ui, Canvas&, Button&) {
             // Sorting order 10 lifts this canvas and its blocker above the one with the button.
             ui.MakeCanvas("Blocker", 10).GetGameObject().AddComponent<InputBlocker>();
         },
         true},
        {"later sibling panel on top",
         [](UiWorld& ui, Canvas& c, Button&) {
             // Same parent and position as the button but created after it, so it lies on top and
             // takes the tap.
             ui.MakeElement<TapReceiver>("Panel", c.GetGameObject(), {400, 300});
         },
         true},
    };
    for (const auto& testCase : cases) {
        // A fresh world for each case keeps one arrangement from leaking into the next.
        UiWorld ui;
        auto& canvas = ui.MakeCanvas("Canvas");
        auto& button = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {400, 300});
        int clicks = 0;
        auto subscription = button.AddListener([&] { ++clicks; });
        testCase.arrange(ui, canvas, button);
        ui.Tap(OnScreen({400, 300}));
        EXPECT_EQ(clicks, 0) << testCase.name;
        // Comes after the count check, because a successful Click would itself raise the count.
        EXPECT_EQ(button.Click(), testCase.clickFromCode) << testCase.name;
    }
}

TEST(Input, AGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& button = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {400, 300});
    auto& overlay = ui.MakeElement<TapReceiver>("Overlay", canvas.GetGameObject(), {400, 300}, {800, 600});
    // The overlay is created later and is larger than the button, so it would take this tap if its
    // group still blocked raycasts.
    overlay.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    int clicks = 0;
    auto subscription = button.AddListener([&] { ++clicks; });
    ui.Tap(OnScreen({400, 300}));
    EXPECT_EQ(clicks, 1);
}

TEST(Input, AChildLabelPassesTheTapToItsButton) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& button = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {400, 300});
    auto& label = ui.world.Create("Label", &button.GetGameObject());
    // Stretched over the whole button, so the tap lands on the label and not on the button behind
    // it.
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Image>();
    int clicks = 0;
    auto subscription = button.AddListener([&] { ++clicks; });
    ui.Tap(OnScreen({400, 300}));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ui.input.LastFrameTaps().size(), 1u);
    // The hit and the receiver are recorded separately: the label was hit, but it takes no taps
    // itself, so the tap went up to its parent.
    EXPECT_EQ(ui.input.LastFrameTaps()[0].hitObject, &label);
    EXPECT_EQ(ui.input.LastFrameTaps()[0].receiver, &button);
}

TEST(Input, ABlockerWithAHoleLetsTapsThroughOnlyThere) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& shop = ui.MakeElement<Button>("Shop", canvas.GetGameObject(), {400, 300});
    auto& play = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {900, 300});
    int shopClicks = 0;
    int playClicks = 0;
    Subscriptions subscriptions;
    subscriptions += shop.AddListener([&] { ++shopClicks; });
    subscriptions += play.AddListener([&] { ++playClicks; });
    auto& blocker = ui.MakeCanvas("Tutorial", 20).GetGameObject().AddComponent<InputBlocker>();
    // The hole is given as a rectangle transform, here Play's own, so the opening lies exactly
    // over that button.
    blocker.SetHole(play.GetGameObject().GetComponent<RectTransform>());
    ui.Tap(OnScreen({400, 300}));
    ui.Tap(OnScreen({900, 300}));
    // Shop lies outside the hole and stays covered, although it is on the same canvas as Play.
    EXPECT_EQ(shopClicks, 0);
    EXPECT_EQ(playClicks, 1);
    // Null closes the hole, after which the blocker covers Play as well.
    blocker.SetHole(nullptr);
    ui.Tap(OnScreen({900, 300}));
    EXPECT_EQ(playClicks, 1);
}

TEST(Input, ANestedCanvasThatOverridesSortingRisesAboveABlocker) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& play = ui.MakeElement<Button>("Play", canvas.GetGameObject(), {900, 300});
    int clicks = 0;
    auto subscription = play.AddListener([&] { ++clicks; });
    ui.MakeCanvas("Shading", 20).GetGameObject().AddComponent<InputBlocker>().SetColor({0, 0, 0, 0.5f});
    ui.Tap(OnScreen({900, 300}));
    EXPECT_EQ(clicks, 0);

    // The canvas goes on the button's own object, so it stays a child of the lower canvas and only
    // its sorting changes.
    auto& raised = play.GetGameObject().AddComponent<Canvas>();
    raised.SetOverrideSorting(true);
    // Has to be above the blocker's 20. The button then beats the shading although its parent
    // canvas is still below it.
    raised.SetSortingOrder(30);
    ui.Tap(OnScreen({900, 300}));
    EXPECT_EQ(clicks, 1);
    // The button is centred at 900 and 200 wide, so its left edge stays at 800; a nested canvas
    // must not shift the layout.
    EXPECT_NEAR(play.GetGameObject().GetComponent<RectTransform>()->ScreenRect().x, 800, 1e-3);  // same place

    DrawList list;
    CollectDrawList(ui.world.World(), {1920, 1080}, list);
    // Drawing has to agree with tapping: what is drawn last is what takes the tap.
    ASSERT_EQ(list.Size(), 2u);  // the shading, then the raised button over it
    EXPECT_TRUE(std::holds_alternative<DrawRect>(list.Commands()[0]));
    EXPECT_EQ(std::get<DrawImage>(list.Commands()[1]).sprite, "ui/Play");
}

TEST(Input, AGraphicWithoutARectangleCoversNothing) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    // Neither object gets a RectTransform. The tap at the corner (0, 0) would catch them if a
    // missing rectangle counted as one at the origin.
    ui.world.Create("Loose", &canvas.GetGameObject()).AddComponent<TapReceiver>();
    ui.world.Create("Loose", &canvas.GetGameObject()).AddComponent<Image>();
    ui.Tap({0, 0});
    ASSERT_EQ(ui.input.LastFrameTaps().size(), 1u);
    // The tap is still recorded, but with no target.
    EXPECT_EQ(ui.input.LastFrameTaps()[0].target, TapResult::Target::None);
}

TEST(Input, AUiElementOverAWorldTouchAreaTakesTheTap) {
    UiWorld ui;
    ui.MakeCamera();  // 5 units up and down: 108 pixels per unit, origin at the screen centre
    auto& slot = ui.world.Create("Slot").AddComponent<TouchArea>();
    // Two units are 216 pixels, so the slot spans 852 to 1068 across the screen centre, and the
    // 100 pixel button covers 910 to 1010 of that.
    slot.SetRectangle({2, 2});
    int worldTaps = 0;
    auto onSlot = slot.OnTap.Subscribe([&](const Tap&) { ++worldTaps; });
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& button = ui.MakeElement<Button>("Pause", canvas.GetGameObject(), {960, 540}, {100, 100});
    int clicks = 0;
    auto onButton = button.AddListener([&] { ++clicks; });

    ui.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps, 0);

    // Pixel 1040 is past the button's edge at 1010 but within the slot's at 1068.
    ui.Tap({960 + 80, 540});  // on the slot, beside the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldTaps, 1);
    EXPECT_NEAR(slot.OnTap.ListenerCount(), 1u, 0);
}

TEST(Input, TheTopmostWorldAreaTakesTheTap) {
    UiWorld ui;
    ui.MakeCamera();
    std::vector<std::string> hits;
    auto make = [&](const char* name, int order, float z) -> TouchArea& {
        auto& object = ui.world.Create(name);
        object.GetTransform().SetLocalPosition({0, 0, z});
        auto& area = object.AddComponent<TouchArea>();
        area.SetCircle(1.0f);
        area.SetSortingOrder(order);
        return area;
    };
    auto& back = make("Back", 0, 0);
    auto& near = make("Near", 0, -1);
    auto& later = make("Later", 0, -1);
    // The highest sorting order wins even though its depth of 5 differs from that of the others.
    auto& top = make("Top", 2, 5);
    Subscriptions subscriptions;
    for (TouchArea* area : {&back, &near, &later, &top}) {
        // The area pointer is captured by value, because the loop variable changes with each
        // round.
        subscriptions += area->OnTap.Subscribe([&hits, area](const Tap&) { hits.push_back(area->Name()); });
    }
    ui.Tap({960, 540});
    top.SetEnabled(false);
    ui.Tap({960, 540});
    later.GetGameObject().SetActive(false);
    ui.Tap({960, 540});
    ui.Tap({960 + 200, 540});  // 1.85 units off: outside every circle
    // Top wins by its order. With it disabled, Later beats Near, which has the same order and
    // depth but was created earlier. With Later inactive, Near takes the tap ahead of Back, and
    // the last tap hits nothing.
    EXPECT_EQ(hits, (std::vector<std::string>{"Top", "Later", "Near"}));
}

TEST(Input, OfEqualAreasTheOneLaterInTheTreeTakesTheTapWhateverOrderTheyWereEnabledIn) {
    UiWorld ui;
    ui.MakeCamera();
    // Created first, so whatever is moved under it comes before First in the tree.
    auto& holder = ui.world.Create("Holder");
    auto make = [&](const char* name, Engine::GameObject* parent = nullptr) -> TouchArea& {
        auto& area = ui.world.Create(name, parent).AddComponent<TouchArea>();
        area.SetCircle(1.0f);
        return area;
    };
    auto& first = make("First");
    auto& second = make("Second");
    std::vector<std::string> hits;
    Subscriptions subscriptions;
    subscriptions += first.OnTap.Subscribe([&](const Tap&) { hits.push_back("First"); });
    subscriptions += second.OnTap.Subscribe([&](const Tap&) { hits.push_back("Second"); });
    first.SetEnabled(false);
    first.SetEnabled(true);  // enabled last, still earlier in the tree
    ui.Tap({960, 540});
    second.GetGameObject().SetParent(&holder);  // now before First
    ui.Tap({960, 540});
    auto& child = make("Child", &first.GetGameObject());  // after its parent
    subscriptions += child.OnTap.Subscribe([&](const Tap&) { hits.push_back("Child"); });
    ui.Tap({960, 540});
    // Second wins as the later sibling, although First was enabled last. Moving Second under
    // Holder puts it before First, so First wins. Child then comes after its parent and takes the
    // third tap.
    EXPECT_EQ(hits, (std::vector<std::string>{"Second", "First", "Child"}));
}

TEST(Input, TwoTapsReachTheHandlerWithTheirRealTimes) {
    UiWorld ui;
    ui.MakeCamera();
    auto& source = ui.world.Create("Source").AddComponent<TouchArea>();
    std::vector<Tap> taps;
    auto subscription = source.OnTap.Subscribe([&](const Tap& tap) { taps.push_back(tap); });
    ui.world.Time().SetTimeScale(0.0f);  // taps carry real time, also while the game is frozen

    ui.Tap({960, 540});
    // These 23 frames and the one run by the second tap make 24 between the two deliveries.
    ui.world.Frames(23);
    ui.Tap({965, 545});
    ASSERT_EQ(taps.size(), 2u);
    // 24 frames at 60 a second are 0.4 seconds, measured in real time since the game is frozen.
    EXPECT_NEAR(taps[1].time - taps[0].time, 0.4, 1e-9);
    EXPECT_EQ(taps[1].frame - taps[0].frame, 24);
    EXPECT_NEAR(taps[1].worldPosition.x, 5.0f / 108.0f, 1e-4);
    // Screen y grows downwards and world y upwards, so five pixels down are 5/108 of a unit in the
    // negative direction.
    EXPECT_NEAR(taps[1].worldPosition.y, -5.0f / 108.0f, 1e-4);
}

TEST(Input, KeysAreDownForTheFrameThatDeliveredThem) {
    UiWorld ui;
    ui.input.InjectKeyDown(Key::Escape);
    EXPECT_FALSE(ui.input.GetKeyDown(Key::Escape));  // queued, not delivered yet
    ui.world.Frames(1);
    EXPECT_TRUE(ui.input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(ui.input.GetKeyDown(Key::W));
    ui.world.Frames(1);
    // Nobody released the key; the down state simply lasts for one frame.
    EXPECT_FALSE(ui.input.GetKeyDown(Key::Escape));

    ui.input.SetEnabled(false);
    // Injected while input is disabled, so the following frame must not report it.
    ui.input.InjectKeyDown(Key::T);
    ui.world.Frames(1);
    EXPECT_FALSE(ui.input.GetKeyDown(Key::T));
}

TEST(Input, TogglesInOneGroupAreRadioButtons) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& group = canvas.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    Subscriptions subscriptions;
    for (int i = 0; i < 3; ++i) {
        auto& toggle = ui.MakeElement<Toggle>("Lang" + std::to_string(i), canvas.GetGameObject(),
                                              {200.0f + 300.0f * static_cast<float>(i), 500});
        // Set silently and before joining the group, so the first toggle is on and no change has
        // been recorded when the tapping begins.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // The index is captured by value, giving entries such as "1+" for the second toggle going
        // on.
        subscriptions += toggle.OnValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    // The toggles are centred at 200, 500 and 800, so this hits the second one.
    ui.Tap(OnScreen({500, 500}));
    // The old choice is reported as off before the new one is reported as on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());

    changes.clear();
    ui.Tap(OnScreen({500, 500}));  // the one that is on stays on
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(toggles[1]->IsOn());

    toggles[2]->SetIsOn(true);  // from code, the same rule
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // Lifts the rule that one must stay on, so tapping the active toggle at 800 leaves the group
    // with none.
    group.SetAllowSwitchOff(true);
    ui.Tap(OnScreen({800, 500}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Input, ASliderTakesItsValueFromTheTapAndClampsValuesFromCode) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& slider = ui.MakeElement<Slider>("Goal", canvas.GetGameObject(), {500, 500}, {400, 40});
    // Starts with no size; the slider sets its extent from the value.
    auto& fill = ui.MakeRect("Fill", slider.GetGameObject(), {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    std::vector<float> values;
    auto subscription = slider.OnValueChanged.Subscribe([&](float v) { values.push_back(v); });

    ui.Tap(OnScreen({600, 500}));  // three quarters along
    ASSERT_EQ(values.size(), 1u);
    // The slider is 400 wide around 500 and so begins at 300: (600 - 300) / 400 = 0.75.
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-5);
    // Three quarters of the 400 pixel width.
    EXPECT_NEAR(fill.ScreenRect().width, 300.0f, 1e-3);

    // Dragging the held pointer along it follows the pointer; off the slider, or after release, nothing.
    ui.input.InjectPress(1, OnScreen({400, 500}));
    // Queued in the same frame as the press, so the value ends at the moved position: (500 - 300)
    // / 400 = 0.5.
    ui.input.InjectMove(1, OnScreen({500, 500}));
    ui.world.Frames(1);
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-5);
    ui.input.InjectMove(1, OnScreen({500, 900}));
    ui.input.InjectRelease(1, OnScreen({500, 900}));
    // Comes after the release. If the drag were still going on, this would give (350 - 300) / 400
    // = 0.125.
    ui.input.InjectMove(1, OnScreen({350, 500}));
    ui.world.Frames(1);
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-5);
    // Taken as a baseline, so the checks below do not depend on how many events the drag produced.
    const std::size_t events = values.size();

    // Clamped to 1, which differs from 0.5 and so raises one event.
    slider.SetValue(7.0f);
    slider.SetValue(1.5f);  // still 1: no second event
    EXPECT_EQ(values.size(), events + 1);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    // Changes the value without an event, so the count stays where it was.
    slider.SetValueWithoutNotify(0.2f);
    EXPECT_EQ(values.size(), events + 1);
}

}  // namespace
