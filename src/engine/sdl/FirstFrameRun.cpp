/*
 * Ticks the world with this object as its renderer, as fast as it will go, until the gate lets a
 * frame through or the world quits; that frame's draw list is kept.
 */
#include "engine/sdl/FirstFrameRun.h"

#include <chrono>

namespace Engine::Sdl {

FirstFrameRun::FirstFrameRun(World& world, DrawListCollector collect, Vector2 screen)
    : _world(world),
      _collect(std::move(collect)),
      _screen(screen),
      _gate(std::make_unique<FrameGate>(world)) {}

void FirstFrameRun::Run() {
    using Clock = std::chrono::steady_clock;
    _world.SetRenderer(this);
    const int targetFrameRate = _world.GetTime().TargetFrameRate();
    // No frame has been timed yet, so the first step is the target's, or 1/60 second without one.
    double delta = targetFrameRate > 0 ? 1.0 / targetFrameRate : 1.0 / 60.0;
    Clock::time_point last = Clock::now();
    while (!_stopped && !_world.QuitRequested()) {
        _world.Tick(delta);
        const Clock::time_point now = Clock::now();
        delta = std::chrono::duration<double>(now - last).count();
        last = now;
    }
    _world.SetRenderer(nullptr);
}

void FirstFrameRun::Render(World& world) {
    // Testing _stopped first keeps the collected list intact.
    if (_stopped || !_gate->Shows()) {
        return;
    }
    _list.Clear();
    _list.SetScreenSize(_screen);
    if (_collect) {
        _collect(world, _screen, _list);
    }
    _stopped = true;
}

}  // namespace Engine::Sdl
