#pragma once
// The player's wall clock in a simulated run: it stands at the moment the run began and moves on with the
// run's own time (every frame played, and every wait the simulator skips over), so lives come back and
// deliveries arrive as they would for a player, without the machine's clock or any sleep.

#include "engine/Time.h"
#include "engine/time/WallClock.h"

namespace Zuzuvidi::App {

class SimulatedClock final : public Engine::WallClock {
public:
    explicit SimulatedClock(const Engine::WallClock& base) : _start(base.UtcNow()), _base(base) {}

    // The run's time: from now on the clock moves with its frames.
    void Follow(const Engine::Time& time) {
        _time = &time;
        _followedFrom = time.RealtimeSinceStartup();
    }
    // Time passing with no frame played (a player away from the game).
    void Skip(Engine::TimeSpan span) { _skipped = _skipped + span; }
    Engine::TimeSpan Elapsed() const {
        const double played = _time != nullptr ? _time->RealtimeSinceStartup() - _followedFrom : 0.0;
        return Engine::TimeSpan::FromSeconds(played) + _skipped;
    }

    Engine::DateTime UtcNow() const override { return _start + Elapsed(); }
    Engine::TimeSpan UtcOffsetAt(Engine::DateTime utcInstant) const override {
        return _base.UtcOffsetAt(utcInstant);
    }

private:
    Engine::DateTime _start;
    const Engine::WallClock& _base;
    const Engine::Time* _time = nullptr;
    double _followedFrom = 0.0;
    Engine::TimeSpan _skipped;
};

}  // namespace Zuzuvidi::App
