#pragma once
// Real elapsed time that never jumps back: what a cool-down measured "in real time" reads. Game code reads it
// only through an injected MonotonicClock; the window build uses the machine's steady clock, headless runs
// the world's real frame time (so a script or a simulator run is the same every time), tests a clock they
// move.

#include <chrono>

namespace Engine {

class Time;

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Seconds since an arbitrary fixed start.
    virtual double Seconds() const = 0;
};

// The machine's steady clock.
class SteadyMonotonicClock final : public MonotonicClock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// The real (unscaled) time of a world's frames.
class FrameRealTimeClock final : public MonotonicClock {
public:
    explicit FrameRealTimeClock(const Time& time) : _time(time) {}
    double Seconds() const override;

private:
    const Time& _time;
};

// A clock for tests: time moves only when told to.
class FakeMonotonicClock final : public MonotonicClock {
public:
    double Seconds() const override { return _seconds; }
    void Advance(double seconds) { _seconds += seconds; }

private:
    double _seconds = 0.0;
};

// Measures elapsed real time on a monotonic clock; stopped and at zero until started.
class Stopwatch {
public:
    explicit Stopwatch(const MonotonicClock& clock) : _clock(&clock) {}

    // A running stopwatch keeps running.
    void Start() {
        if (!_running) {
            _startedAt = _clock->Seconds();
            _running = true;
        }
    }
    // Stopped, at zero.
    void Reset() { _running = false; }
    bool IsRunning() const { return _running; }
    double ElapsedSeconds() const { return _running ? _clock->Seconds() - _startedAt : 0.0; }

private:
    const MonotonicClock* _clock;
    bool _running = false;
    double _startedAt = 0.0;
};

}  // namespace Engine
