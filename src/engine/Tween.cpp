/*
 * Keeps the running tweens as shared states and steps them all in Tick, which turns elapsed time
 * into eased progress and hands it to each tween's setter. A handle shares the state with the
 * runner, so its fluent setters change the live tween, and on an empty handle they do nothing.
 * Ending or killing a tween only marks it; Tick drops the marked ones after its loop.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine {

TweenHandle TweenRunner::Add(std::function<void(float)> apply, float duration) {
    auto state = std::make_shared<State>();
    // Ids start at 1, so the 0 of an empty handle matches no tween.
    state->id = _nextId++;
    state->apply = std::move(apply);
    state->duration = duration < 0.0f ? 0.0f : duration;
    _tweens.push_back(state);
    return TweenHandle(state);
}

// The interpolation is unclamped so that an easing or curve going outside 0..1 can overshoot the
// end values.
TweenHandle TweenRunner::To(std::function<void(float)> setter, float from, float to, float duration) {
    return Add([setter = std::move(setter), from, to](float p) { setter(Mathf::LerpUnclamped(from, to, p)); },
               duration);
}

TweenHandle TweenRunner::To(std::function<void(Vector3)> setter, Vector3 from, Vector3 to, float duration) {
    return Add([setter = std::move(setter), from, to](float p) { setter(from + (to - from) * p); }, duration);
}

TweenHandle TweenRunner::Progress(std::function<void(float)> setter, float duration) {
    return Add(std::move(setter), duration);
}

// Marks the tween killed before calling back, so the callback already sees it as inactive. The
// callback is moved out first, so it can't run twice and may set a new one on the same handle
// without destroying itself while it runs.
void TweenRunner::Finish(State& state) {
    state.killed = true;
    if (state.onComplete) {
        auto callback = std::move(state.onComplete);
        callback();
    }
}

void TweenRunner::Kill(TweenId id, bool complete) {
    for (auto& tween : _tweens) {
        if (tween->id == id && !tween->killed) {
            if (complete) {
                // Jumps to progress 1 directly, past the easing, curve, delay and remaining loops.
                tween->apply(1.0f);
                Finish(*tween);
            }
            tween->killed = true;
        }
    }
}

// Ends the owner's tweens where they stand, with no completion callback. Entries stay in the list
// because this may be called from inside Tick's loop.
void TweenRunner::KillOwner(const Component* owner) {
    for (auto& tween : _tweens) {
        if (tween->owner == owner) {
            tween->killed = true;
        }
    }
}

bool TweenRunner::IsActive(TweenId id) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [id](const auto& t) { return t->id == id && !t->killed; });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->killed; }));
}

void TweenRunner::Tick(const Time& time) {
    // The size is taken up front: tweens appended by callbacks are first visited in the next Tick.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may add tweens and reallocate the list; the list keeps this one alive until the end.
        State* tween = _tweens[i].get();
        if (tween->killed) {
            continue;
        }
        // The first visit only clears the flag, so a tween isn't charged with the time of a frame
        // that began before it was created.
        if (tween->fresh) {
            tween->fresh = false;
            continue;
        }
        const float delta = tween->realTime ? time.UnscaledDeltaTime() : time.DeltaTime();
        if (tween->delay > 0.0f) {
            tween->delay -= delta;
            if (tween->delay > 0.0f) {
                continue;
            }
            // Time beyond the delay counts towards the tween: a delay of 0.05 and a delta of 0.08
            // leave -0.03, so it starts 0.03 in.
            tween->elapsed = -tween->delay;
            tween->delay = 0.0f;
        } else {
            tween->elapsed += delta;
        }
        const bool ended = tween->duration <= 0.0f || tween->elapsed >= tween->duration;
        // A zero duration goes straight to 1, which also avoids dividing by it.
        float t = tween->duration <= 0.0f ? 1.0f : std::min(1.0f, tween->elapsed / tween->duration);
        // With yoyo every second pass runs back. The flip comes before the easing, so t = 0.25 is
        // eased as 0.75.
        const bool backwards = tween->yoyo && (tween->loopsDone % 2 == 1);
        if (backwards) {
            t = 1.0f - t;
        }
        const float progress = tween->curve ? tween->curve->Evaluate(t) : Evaluate(tween->ease, t);
        tween->apply(progress);
        if (tween->onUpdate) {
            tween->onUpdate();
        }
        // The setter or onUpdate may have killed the tween just now; then it must not complete.
        if (ended && !tween->killed) {
            ++tween->loopsDone;
            // loopsDone already includes this pass, so loops of 0 and 1 both play once and a
            // negative count never ends.
            if (tween->loops < 0 || tween->loopsDone < tween->loops) {
                tween->elapsed = 0.0f;
            } else {
                Finish(*tween);
            }
        }
    }
    std::erase_if(_tweens, [](const auto& t) { return t->killed; });
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (_state) {
        _state->ease = ease;
    }
    return *this;
}
// Once set, the curve is used in place of the ease.
TweenHandle& TweenHandle::SetCurve(AnimationCurve curve) {
    if (_state) {
        _state->curve = std::move(curve);
    }
    return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (_state) {
        _state->realTime = realTime;
    }
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (_state) {
        _state->delay = seconds;
    }
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
    if (_state) {
        _state->loops = loops;
        _state->yoyo = yoyo;
    }
    return *this;
}
TweenHandle& TweenHandle::SetOwner(const Component* owner) {
    if (_state) {
        _state->owner = owner;
    }
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (_state) {
        _state->onComplete = std::move(callback);
    }
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (_state) {
        _state->onUpdate = std::move(callback);
    }
    return *this;
}

}  // namespace Engine
