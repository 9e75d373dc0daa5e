#pragma once
// The window build's frame loop: window events become engine input and platform notifications, the world
// ticks with the real time the frame took (capped at the target frame rate, sleeping out the rest of each
// frame), and the world's draw list is presented when it differs from the one on screen: a still screen
// costs a tick and a comparison per frame, and the game keeps ticking whether or not a frame is drawn.
// Frames the window does not show (FrameGate: held frames, the frame a scene is loaded in) follow each other
// unpaced. A start may run its first frames on another thread while the window's renderer opens
// (FirstFrameRun); the loop then shows the frame that run stopped at before its own first.
//
// Platform notifications: losing focus or minimising pauses the app (World::RaiseApplicationPause(true)),
// getting focus back and restoring resumes it (false), each raised once per change; closing the window quits
// (World::RaiseApplicationQuit) and ends Run.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/World.h"
#include "engine/display/DrawList.h"
#include "engine/input/Input.h"
#include "engine/render/RedrawDecision.h"
#include "engine/sdl/FirstFrameRun.h"
#include "engine/sdl/FrameGate.h"
#include "engine/sdl/InputForwarder.h"
#include "engine/sdl/SdlScreenshot.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowInput.h"

namespace Engine::Sdl {

class SdlMainLoop : public Renderer {
public:
    static constexpr std::chrono::milliseconds DefaultMaxFrameHold = FrameGate::DefaultMaxHold;

    // The loop renders the world through collect (the scene walk) and feeds input to the sink (may be null).
    SdlMainLoop(World& world, SdlWindow& window, DrawListCollector collect, WindowInputSink* input);
    // The game's loop: the engine's scene walk draws (Engine::CollectDrawList) and the engine's Input hears
    // the window (taps, keys, the screen size).
    SdlMainLoop(World& world, SdlWindow& window, Input& input);
    SdlMainLoop(const SdlMainLoop&) = delete;
    SdlMainLoop& operator=(const SdlMainLoop&) = delete;
    ~SdlMainLoop() override;

    // Frames per second the loop waits for; 0 or less: as fast as the display allows.
    // The world's target frame rate (the game sets it at start from the player's setting).
    void SetTargetFrameRate(int framesPerSecond) { _world.GetTime().SetTargetFrameRate(framesPerSecond); }
    int TargetFrameRate() const { return _world.GetTime().TargetFrameRate(); }
    // Run ends after this many presented frames (smoke runs and start-up timing); 0: until the world quits.
    void SetQuitAfterFrames(int frames) { _quitAfterFrames = frames; }
    // How long a hold of the world's frames may keep them from the window.
    void SetMaxFrameHold(std::chrono::steady_clock::duration longest) { _gate->SetMaxHold(longest); }
    // Goes on from the frames a FirstFrameRun ran (on any thread, before this loop was made): its gate
    // decides what is shown from here, and the frame it stopped at is presented now, unless the window's
    // screen turned out to have another size (the next frame draws at the right one).
    void ContinueFrom(FirstFrameRun& first);
    long long PresentedFrames() const { return _presentedFrames; }

    // Handles pending window events, then ticks the world by realDelta seconds (which renders).
    void RunFrame(double realDelta);
    // Runs frames until the world asks to quit; returns the process exit status.
    int Run();

    // Handles the pending window events only.
    void PumpEvents();
    // The window minimised or restored as the platform tells it outside the window's events (a web page
    // hidden or shown again): the world hears the pause or the resume now, not at the next frame.
    void SetMinimised(bool minimised);
    bool Paused() const { return _focusLost || _minimised; }
    const DrawList& LastFrame() const { return _list; }

    void Render(World& world) override;

private:
    void PresentList();
    void Attach();
    void UpdatePaused();
    void Resized();
    int FingerPointer(long long fingerId, bool release);

    std::unique_ptr<InputForwarder> _forwarder;  // before _input, which may point at it
    World& _world;
    SdlWindow& _window;
    DrawListCollector _collect;
    WindowInputSink* _input;
    DrawList _list;
    RedrawDecision _redraw;
    int _quitAfterFrames = 0;
    long long _presentedFrames = 0;
    std::unique_ptr<FrameGate> _gate;
    bool _heldLastFrame = false;
    bool _focusLost = false;
    bool _minimised = false;
    bool _reportedPaused = false;
    Vector2 _reportedSize{-1.0f, -1.0f};
    std::map<long long, int> _fingers;
};

}  // namespace Engine::Sdl
