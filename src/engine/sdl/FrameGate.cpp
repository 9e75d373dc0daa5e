#include "engine/sdl/FrameGate.h"

#include <utility>

namespace Engine::Sdl {

FrameGate::FrameGate(World& world)
    : _world(world), _sceneLoaded(world.SceneLoaded.Subscribe([this](Scene&) { _sceneNotStarted = true; })) {}

bool FrameGate::Shows() {
    bool held = false;
    if (!_world.FramesHeld()) {
        _heldSince.reset();
    } else {
        const auto now = std::chrono::steady_clock::now();
        if (!_heldSince) {
            _heldSince = now;
        }
        held = now - *_heldSince < _maxHold;
    }
    // A scene loaded while frames are held keeps the first frame after the hold from being shown too.
    return !(held || std::exchange(_sceneNotStarted, false));
}

}  // namespace Engine::Sdl
