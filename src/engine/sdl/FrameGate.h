#pragma once
// Which of the world's frames the window shows. None while the world holds its frames (World::HoldFrames: the
// splash on its way to the map), for at most the longest hold, after which held frames are shown (a slow
// start shows its splash); and not the frame a scene is loaded in: its components start in the next one,
// so it would show the scene as authored for a frame (a locked truck open).

#include <chrono>
#include <optional>

#include "engine/Event.h"
#include "engine/World.h"

namespace Engine::Sdl {

class FrameGate {
public:
    static constexpr std::chrono::milliseconds DefaultMaxHold{300};

    explicit FrameGate(World& world);
    FrameGate(const FrameGate&) = delete;
    FrameGate& operator=(const FrameGate&) = delete;

    void SetMaxHold(std::chrono::steady_clock::duration longest) { _maxHold = longest; }
    // Asked once for each frame as it is rendered: whether the window shows it.
    bool Shows();

private:
    World& _world;
    std::chrono::steady_clock::duration _maxHold = DefaultMaxHold;
    std::optional<std::chrono::steady_clock::time_point> _heldSince;
    bool _sceneNotStarted = false;
    Subscription _sceneLoaded;
};

}  // namespace Engine::Sdl
