#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component and is resumed once per frame by the
// world's scheduler after Update, when what it waits for has come:
//
//   Engine::Routine Client::Leave() {
//       co_await Engine::WaitSeconds(2);      // game time: frozen while the time scale is 0
//       co_await Engine::WaitRealSeconds(1);  // real time: runs on at time scale 0
//       co_await Engine::NextFrame();
//       co_await Engine::WaitUntil([this] { return _ready; });
//       co_await OtherRoutine();              // runs a nested routine to its end
//   }
//   StartRoutine(Leave());
//
// A routine stops when its component is destroyed or its object deactivated, and on
// StopRoutine/StopAllRoutines.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "engine/Coroutine.h"

namespace Engine {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double duration = 0.0;  // relative seconds, turned into `target` by the scheduler
        double target = 0.0;
        bool targetSet = false;
        long long suspendedFrame = -1;
        std::function<bool()> predicate;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle GetHandle() const { return _handle; }
    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a routine runs it as a child: the parent goes on when the child has finished.
    bool await_ready() const noexcept { return Done(); }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        _handle.resume();
        if (_handle.done()) {
            return false;
        }
        auto& promise = parent.promise();
        promise.wait = WaitKind::Child;
        promise.child = _handle;
        promise.targetSet = false;
        return true;
    }
    void await_resume() const {
        if (_handle && _handle.promise().error) {
            std::rethrow_exception(_handle.promise().error);
        }
    }

private:
    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = nullptr;
        }
    }
    Handle _handle;
};

namespace Detail {
struct WaitAwaiter {
    WaitKind kind;
    double duration = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        auto& promise = handle.promise();
        promise.wait = kind;
        promise.duration = duration;
        promise.targetSet = false;
        promise.predicate = std::move(predicate);
        promise.child = nullptr;
    }
    void await_resume() const noexcept {}
};
}  // namespace Detail

// Waits this many seconds of game time (scaled; frozen while the time scale is 0). Always at least one frame.
inline Detail::WaitAwaiter WaitSeconds(double seconds) {
    return {WaitKind::GameSeconds, seconds, {}};
}
// Waits this many seconds of real time, whatever the time scale. Always at least one frame.
inline Detail::WaitAwaiter WaitRealSeconds(double seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Resumes on the next frame's routine pass.
inline Detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0.0, {}};
}
// Resumes on the first later frame on which the condition holds.
inline Detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Until, 0.0, std::move(condition)};
}
inline Detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {WaitKind::Until, 0.0, [c = std::move(condition)] { return !c(); }};
}

class Component;
class Time;

using RoutineId = std::uint64_t;

// Runs every routine of one world. Routines are kept in start order and resumed in that order.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait at once; returns 0 when it finished without waiting.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over. Called once per frame by the world.
    void Tick();
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine routine;
        bool stopped = false;
    };
    // Resumes the innermost routine of the chain when its wait is over; returns true when the whole chain is
    // done.
    bool Step(Entry& entry, bool firstRun);
    void PrepareWait(Routine::Handle handle);
    bool WaitOver(Routine::promise_type& promise) const;
    void Cleanup();

    const Time& _time;
    // Pointers keep entries in place while a resumed routine starts another one.
    std::vector<std::unique_ptr<Entry>> _entries;
    RoutineId _nextId = 1;
    int _resumeDepth = 0;
    bool _needsCleanup = false;
};

}  // namespace Engine
