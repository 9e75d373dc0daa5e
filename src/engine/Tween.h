#pragma once
// The tween library: drive a value over a duration with an easing (or a curve) and a completion callback, in
// game time (frozen by the time scale) or real time.
//
//   world.Tweens().To([&](float v) { image.SetAlpha(v); }, 0.0f, 1.0f, 0.3f)
//       .SetEase(Engine::Ease::InSine).SetRealTime(true).OnComplete([] { ... });

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"

namespace Engine {

class Component;
class Time;

using TweenId = std::uint64_t;

class TweenHandle;

class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    TweenHandle To(std::function<void(float)> setter, float from, float to, float duration);
    TweenHandle To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to, float duration);
    // Progress 0..1 (eased) without a value: for paths such as arcs.
    TweenHandle Progress(std::function<void(float)> setter, float duration);

    void Kill(TweenId id, bool complete = false);
    void KillOwner(const Component* owner);
    bool IsActive(TweenId id) const;
    std::size_t Count() const;
    // Advances every tween; called once per frame by the world.
    void Tick(const Time& time);

private:
    friend class TweenHandle;
    struct State {
        TweenId id = 0;
        std::function<void(float)> apply;  // gets the eased progress
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::OutQuad;
        std::optional<AnimationCurve> curve;
        bool realTime = false;
        int loops = 1;  // -1: forever
        int loopsDone = 0;
        bool yoyo = false;
        bool killed = false;
        bool fresh = true;  // created this frame: starts counting on the next one
        const Component* owner = nullptr;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
    };
    TweenHandle Add(std::function<void(float)> apply, float duration);
    void Finish(State& state);

    std::vector<std::shared_ptr<State>> _tweens;
    TweenId _nextId = 1;
};

// Fluent settings of one tween; cheap to copy, harmless after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenId Id() const { return _state ? _state->id : 0; }
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetCurve(AnimationCurve curve);
    TweenHandle& SetRealTime(bool realTime);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, bool yoyo = false);
    TweenHandle& SetOwner(const Component* owner);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);

private:
    friend class TweenRunner;
    explicit TweenHandle(std::shared_ptr<TweenRunner::State> state) : _state(std::move(state)) {}
    std::shared_ptr<TweenRunner::State> _state;
};

}  // namespace Engine
