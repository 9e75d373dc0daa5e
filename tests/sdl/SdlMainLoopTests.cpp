#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/sdl/SdlMainLoop.h"
#include "support/TestWorld.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

struct RecordingInput : WindowInputSink {
    std::vector<std::string> events;
    void PointerDown(int pointer, Vector2 at) override { Add("down", pointer, at); }
    void PointerUp(int pointer, Vector2 at) override { Add("up", pointer, at); }
    void KeyDown(WindowKey key) override {
        static const char* names[] = {"Back", "W", "L", "T"};
        events.push_back(std::string("key ") + names[static_cast<int>(key)]);
    }
    void ScreenResized(int width, int height) override {
        events.push_back("screen " + std::to_string(width) + "x" + std::to_string(height));
    }
    void Add(const char* what, int pointer, Vector2 at) {
        events.push_back(std::string(what) + " " + std::to_string(pointer) + " " +
                         std::to_string(static_cast<int>(at.x)) + "," +
                         std::to_string(static_cast<int>(at.y)));
    }
};

struct PauseRecorder : Component {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

class SdlMainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Ok()) << window.Error();
        recorder = &world.Create("Recorder").AddComponent<PauseRecorder>();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        loop.RunFrame(1.0 / 60.0);
        input.events.clear();
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = window.Id();
        event.window.event = what;
        SDL_PushEvent(&event);
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window.Id();
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
    }
    void PushKey(SDL_Keycode key, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&event);
    }

    // A loop that draws one bar of this width.
    SdlMainLoop BarLoop(const float& width) {
        return SdlMainLoop(
            world.World(), window,
            [&width](World&, Vector2, DrawList& list) {
                list.Add(DrawRect{{0, 0, width, 10}, Color{1, 0, 0, 1}});
            },
            nullptr);
    }

    WindowOptions Options() {
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        options.drawer = SdlTest::TestDrawerOptions();
        return options;
    }

    TestWorld world;
    SdlWindow window{Options()};
    RecordingInput input;
    SdlMainLoop loop{world.World(), window, nullptr, &input};
    PauseRecorder* recorder = nullptr;
};

TEST_F(SdlMainLoopTest, TheWindowIs16By9AndTheInputLearnsTheScreenSize) {
    EXPECT_EQ(window.ScreenSize(), Vector2(1280, 720));
    SDL_SetWindowSize(window.Handle(), 2400, 1080);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    loop.RunFrame(1.0 / 60.0);
    EXPECT_EQ(window.ScreenSize(), Vector2(2400, 1080));
    EXPECT_EQ(input.events, (std::vector<std::string>{"screen 2400x1080"}));
}

TEST_F(SdlMainLoopTest, MouseTouchAndKeysReachTheInputInScreenPixels) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouse(SDL_MOUSEBUTTONUP, 101, 201);
    PushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
    PushFinger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 79, 0.2f, 0.2f);  // takes the pointer number 77 gave back
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE, true);  // held keys do not repeat the back key
    PushKey(SDLK_w);
    PushKey(SDLK_l);
    PushKey(SDLK_t);
    PushKey(SDLK_x);
    loop.RunFrame(1.0 / 60.0);
    EXPECT_EQ(input.events, (std::vector<std::string>{"down 0 100,200", "up 0 101,201", "down 1 640,180",
                                                      "down 2 128,72", "up 1 640,180", "down 1 256,144",
                                                      "key Back", "key W", "key L", "key T"}));
}

// A square window shows the game in a 4:3 band (600x450 at y 75): a finger and the mouse at the same spot
// reach the same screen point, one in the band above stays outside the game rather than on its top edge. A
// portrait window is the game's screen whole.
TEST_F(SdlMainLoopTest, FingersAndTheMouseAgreeInALetterboxedWindow) {
    SdlMainLoop drawing(
        world.World(), window,
        [](World&, Vector2 size, DrawList& list) {
            list.Add(DrawRect{{0, 0, size.x, size.y}, Color{1, 0, 0, 1}});
        },
        &input);
    SDL_SetWindowSize(window.Handle(), 600, 600);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    drawing.RunFrame(1.0 / 60.0);
    ASSERT_EQ(window.ScreenSize(), Vector2(600, 450));
    ASSERT_EQ(drawing.PresentedFrames(), 1);
    input.events.clear();

    PushMouse(SDL_MOUSEBUTTONDOWN, 150, 255);
    PushFinger(SDL_FINGERDOWN, 5, 0.25f, 0.425f);
    PushFinger(SDL_FINGERDOWN, 6, 0.75f, 0.05f);
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(input.events, (std::vector<std::string>{"down 0 150,180", "down 1 150,180", "down 2 450,-45"}));

    SDL_SetWindowSize(window.Handle(), 480, 1080);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(window.ScreenSize(), Vector2(480, 1080));
}

TEST_F(SdlMainLoopTest, FocusAndMinimisingPauseOnceAndClosingQuits) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // still paused: no second notification
    loop.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(loop.Paused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);  // focus is still away
    loop.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(loop.Paused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(loop.Paused());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"paused", "resumed"}));

    const long long frames = world.Time().FrameCount();
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(loop.Run(), 0);  // returns at once: the close quits before another frame
    EXPECT_TRUE(world.World().QuitRequested());
    EXPECT_EQ(world.Time().FrameCount(), frames);
    EXPECT_EQ(recorder->calls.back(), "quit");
}

TEST_F(SdlMainLoopTest, AMinimisingToldByThePlatformPausesAtOnceAndAgreesWithTheFocus) {
    loop.SetMinimised(true);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"paused"}));  // before any frame
    loop.SetMinimised(true);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    loop.RunFrame(1.0 / 60.0);
    loop.SetMinimised(false);  // focus is still away
    EXPECT_TRUE(loop.Paused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    loop.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(loop.Paused());
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"paused", "resumed"}));
}

TEST_F(SdlMainLoopTest, EachFrameTicksTheWorldAndPresentsTheCollectedList) {
    int collected = 0;
    SdlMainLoop drawing(
        world.World(), window,
        [&](World&, Vector2 size, DrawList& list) {
            ++collected;
            list.Add(DrawRect{{0, 0, size.x / 2, size.y}, Color{1, 0, 0, 1}});
        },
        nullptr);
    const long long frames = world.Time().FrameCount();
    drawing.RunFrame(0.25);
    EXPECT_EQ(world.Time().FrameCount(), frames + 1);
    EXPECT_NEAR(world.Time().UnscaledDeltaTime(), 0.25, 1e-6);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(drawing.LastFrame().Size(), 1u);
    EXPECT_EQ(drawing.LastFrame().ScreenSize(), Vector2(1280, 720));
}

}  // namespace

namespace {

// Counts its own updates and routine steps, so a test can tell the game went on while nothing was drawn.
struct Ticker : Component {
    int updates = 0;
    int routineSteps = 0;
    void Start() override { StartRoutine(Count()); }
    void Update() override { ++updates; }
    Routine Count() {
        while (true) {
            co_await WaitSeconds(0.1f);
            ++routineSteps;
        }
    }
};

TEST_F(SdlMainLoopTest, AStillScreenIsPresentedOnceWhileTheGameKeepsTicking) {
    auto& ticker = world.Create("Ticker").AddComponent<Ticker>();
    float barWidth = 100.0f;
    SdlMainLoop drawing = BarLoop(barWidth);
    for (int i = 0; i < 60; ++i) {
        drawing.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(drawing.PresentedFrames(), 1);
    EXPECT_GE(ticker.updates, 59);
    EXPECT_GE(ticker.routineSteps, 9);

    barWidth = 90.0f;  // something moves: drawn in each frame it changes
    drawing.RunFrame(1.0 / 60.0);
    barWidth = 80.0f;
    drawing.RunFrame(1.0 / 60.0);
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(drawing.PresentedFrames(), 3);

    // The window may have lost what it showed: uncovered, restored, resized.
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        const long long before = drawing.PresentedFrames();
        PushWindowEvent(event);
        drawing.RunFrame(1.0 / 60.0);
        drawing.RunFrame(1.0 / 60.0);
        EXPECT_EQ(drawing.PresentedFrames(), before + 1) << static_cast<int>(event);
    }
}

// The splash on its way to the map holds the world's frames: the game ticks on and nothing is shown until
// the hold ends, unless it lasts longer than the loop lets it.
TEST_F(SdlMainLoopTest, HeldFramesAreShownOnceTheHoldEndsOrHasLastedTooLong) {
    auto& ticker = world.Create("Ticker").AddComponent<Ticker>();
    float barWidth = 100.0f;
    SdlMainLoop drawing = BarLoop(barWidth);
    drawing.SetMaxFrameHold(std::chrono::hours(1));
    FrameHold hold = world.World().HoldFrames();
    for (int i = 0; i < 5; ++i) {
        barWidth += 1.0f;
        drawing.RunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(drawing.PresentedFrames(), 0);
    EXPECT_GE(ticker.updates, 4);
    hold.Release();
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(drawing.PresentedFrames(), 1);

    drawing.SetMaxFrameHold(std::chrono::steady_clock::duration::zero());
    hold = world.World().HoldFrames();
    barWidth += 1.0f;
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(drawing.PresentedFrames(), 2);
}

// Sets the bar's width when it starts, as a scene's components set what they show.
struct WidthOnStart : Component {
    explicit WidthOnStart(float& width) : _width(width) {}
    void Start() override { _width = 50.0f; }
    float& _width;
};

// A scene loaded at the end of a frame has not started in it: that frame is not shown, the next one (with
// the scene started) is.
TEST_F(SdlMainLoopTest, ASceneIsFirstShownOnceItHasStarted) {
    float barWidth = 100.0f;
    SdlMainLoop drawing = BarLoop(barWidth);
    drawing.RunFrame(1.0 / 60.0);
    ASSERT_EQ(drawing.PresentedFrames(), 1);
    world.World().RegisterScene("Next", [&barWidth](Scene& scene) {
        scene.CreateObject("Starter").AddComponent<WidthOnStart>(barWidth);
    });
    world.World().LoadScene("Next");
    barWidth = 80.0f;  // changed, yet not shown: the frame ends in the new scene
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(drawing.PresentedFrames(), 1);
    drawing.RunFrame(1.0 / 60.0);
    EXPECT_EQ(drawing.PresentedFrames(), 2);
    const auto& bar = std::get<DrawRect>(drawing.LastFrame().Commands().at(0));
    EXPECT_FLOAT_EQ(bar.rect.width, 50.0f);
}

}  // namespace

namespace {

// Holds the world's frames for its first few updates (a splash passing on), then sets the bar it draws.
struct HoldForUpdates : Component {
    HoldForUpdates(World& world, int updates, float& width)
        : _hold(world.HoldFrames()), _left(updates), _width(width) {}
    void Update() override {
        if (--_left == 0) {
            _width = 40.0f;
            _hold.Release();
        }
    }
    FrameHold _hold;
    int _left;
    float& _width;
};

// A start runs its frames up to the first one shown before the loop exists (while the window's renderer
// opens): the held frames tick unshown, the run stops at the first frame to show, and the loop made
// afterwards presents that frame first and goes on from there.
TEST_F(SdlMainLoopTest, AFirstFrameRunStopsAtTheFirstFrameShownAndTheLoopShowsItFirst) {
    for (const bool sameScreen : {true, false}) {
        float barWidth = 100.0f;
        world.Create("Holder").AddComponent<HoldForUpdates>(world.World(), 5, barWidth);
        const auto collect = [&barWidth](World&, Vector2, DrawList& list) {
            list.Add(DrawRect{{0, 0, barWidth, 10}, Color{1, 0, 0, 1}});
        };
        const Vector2 screen = sameScreen ? window.ScreenSize() : Vector2(640, 360);
        FirstFrameRun first(world.World(), collect, screen);
        first.SetMaxFrameHold(std::chrono::hours(1));
        const long long framesBefore = world.Time().FrameCount();
        first.Run();
        ASSERT_TRUE(first.Stopped());
        EXPECT_GE(world.Time().FrameCount() - framesBefore, 5) << "the held frames ran";
        ASSERT_EQ(first.List().Size(), 1u);
        EXPECT_FLOAT_EQ(std::get<DrawRect>(first.List().Commands().at(0)).rect.width, 40.0f);
        const DrawList firstList = first.List();

        SdlMainLoop drawing = BarLoop(barWidth);
        drawing.ContinueFrom(first);
        // A frame collected for another screen than the window has is not shown; the next frame draws.
        EXPECT_EQ(drawing.PresentedFrames(), sameScreen ? 1 : 0);
        if (sameScreen) {
            EXPECT_EQ(drawing.LastFrame(), firstList);
        }
        drawing.RunFrame(1.0 / 60.0);
        EXPECT_EQ(drawing.PresentedFrames(), 1) << "a still screen is not drawn again";
        barWidth = 30.0f;
        drawing.RunFrame(1.0 / 60.0);
        EXPECT_EQ(drawing.PresentedFrames(), 2);
    }
}

TEST_F(SdlMainLoopTest, AFirstFrameRunEndsWhenTheWorldQuits) {
    world.World().RequestQuit();
    FirstFrameRun first(world.World(), nullptr, window.ScreenSize());
    first.Run();
    EXPECT_FALSE(first.Stopped());
}

}  // namespace
