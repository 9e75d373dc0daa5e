#pragma once
// The frames of a start up to the first one the window shows, run while the window's renderer is still
// opening (on a thread of its own: opening it takes most of a start and needs none of the game). The frames
// before that one are not shown anyway (FrameGate: the splash holds them, a scene's loading frame), so they
// follow each other unpaced, with no window events, as the loop would run them. The run stops at the first
// frame to show, with its list collected at the screen size the window is expected to have; the drawer can
// then make that frame's art and text (SdlDrawer::Stage), and the loop shows it first (ContinueFrom).

#include <chrono>
#include <memory>

#include "engine/World.h"
#include "engine/display/DrawList.h"
#include "engine/sdl/FrameGate.h"
#include "engine/sdl/SdlScreenshot.h"

namespace Engine::Sdl {

class FirstFrameRun : public Renderer {
public:
    FirstFrameRun(World& world, DrawListCollector collect, Vector2 screen);
    FirstFrameRun(const FirstFrameRun&) = delete;
    FirstFrameRun& operator=(const FirstFrameRun&) = delete;

    // How long a hold of the world's frames may keep them from the window (FrameGate).
    void SetMaxFrameHold(std::chrono::steady_clock::duration longest) { _gate->SetMaxHold(longest); }
    // Ticks the world until a frame would be shown or the world quits. Uses the world from the calling
    // thread only; nothing else may use it meanwhile.
    void Run();
    // Whether the run stopped at a frame to show (not because the world quit).
    bool Stopped() const { return _stopped; }
    // That frame's list.
    DrawList& List() { return _list; }
    // Which frames are shown from here on (the loop takes it over).
    std::unique_ptr<FrameGate> TakeGate() { return std::move(_gate); }

    void Render(World& world) override;

private:
    World& _world;
    DrawListCollector _collect;
    Vector2 _screen;
    std::unique_ptr<FrameGate> _gate;
    DrawList _list;
    bool _stopped = false;
};

}  // namespace Engine::Sdl
