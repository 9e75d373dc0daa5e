/*
 * Keeps running coroutines in start order and resumes each one when the wait recorded in its
 * promise is over. Start runs a routine at once up to its first wait. From then on Tick calls Step
 * on it, which finds the deepest unfinished child, tests it with WaitOver, resumes it and records
 * the next wait through PrepareWait. Stopping only marks an entry; Cleanup frees marked entries
 * once no coroutine is being resumed.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Engine {
namespace {
// Small tolerance so 120 frames of 1/60 s reach a 2 s wait on the 120th frame despite rounding.
constexpr double kTimeEpsilon = 1e-7;

// Follows the child links down to the routine that is really waiting. A finished child ends the
// walk, so its parent comes back as the one to resume.
Routine::Handle Innermost(Routine::Handle handle) {
    while (handle.promise().wait == WaitKind::Child && handle.promise().child &&
           !handle.promise().child.done()) {
        handle = handle.promise().child;
    }
    return handle;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    _entries.clear();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>(Entry{_nextId++, owner, std::move(routine)});
    Entry& ref = *entry;
    // Listed before its first step, so a StopAll made from inside that step already finds it.
    _entries.push_back(std::move(entry));
    const bool done = Step(ref, true);
    if (done) {
        ref.stopped = true;
        _needsCleanup = true;
        Cleanup();
        return 0;
    }
    return ref.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : _entries) {
        if (entry->id == id) {
            // Only marked here: a routine may stop itself, and its frame must survive until the
            // running resume returns.
            entry->stopped = true;
            _needsCleanup = true;
        }
    }
    Cleanup();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& entry : _entries) {
        if (entry->owner == owner) {
            entry->stopped = true;
            _needsCleanup = true;
        }
    }
    Cleanup();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineScheduler::Tick() {
    // Routines started during this loop land past count. They have just run to their first wait
    // and get their next turn on a later Tick.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped) {
            continue;
        }
        if (Step(entry, false)) {
            entry.stopped = true;
            _needsCleanup = true;
        }
    }
    Cleanup();
}

void RoutineScheduler::PrepareWait(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.suspendedFrame = _time.FrameCount();
    // The deadline is fixed once per wait: a 2 s wait begun at 10.0 aims for 12.0, and a repeated
    // call would renew only the frame number.
    if (!promise.targetSet) {
        if (promise.wait == WaitKind::GameSeconds) {
            promise.target = _time.TimeSinceStart() + promise.duration;
        } else if (promise.wait == WaitKind::RealSeconds) {
            promise.target = _time.UnscaledTime() + promise.duration;
        }
        promise.targetSet = true;
    }
}

bool RoutineScheduler::WaitOver(Routine::promise_type& promise) const {
    if (_time.FrameCount() <= promise.suspendedFrame) {
        return false;  // every wait lasts at least until the next frame
    }
    switch (promise.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return _time.TimeSinceStart() + kTimeEpsilon >= promise.target;
        case WaitKind::RealSeconds:
            return _time.UnscaledTime() + kTimeEpsilon >= promise.target;
        case WaitKind::Until:
            return !promise.predicate || promise.predicate();
        case WaitKind::Child:
            return !promise.child || promise.child.done();
    }
    return true;
}

bool RoutineScheduler::Step(Entry& entry, bool firstRun) {
    auto root = entry.routine.GetHandle();
    ++_resumeDepth;
    bool resumeNow = firstRun;
    while (!entry.stopped && !root.done()) {
        auto handle = Innermost(root);
        if (!resumeNow && !WaitOver(handle.promise())) {
            break;
        }
        resumeNow = false;
        handle.resume();
        // An uncaught exception ends the root and is logged below. One from a child moves on to
        // the parent, where await_resume throws it again and the parent may catch it.
        if (handle.promise().error && handle == root) {
            break;
        }
        if (!handle.done()) {
            // It waits again: a fresh wait, or a child it started (whose own wait needs preparing).
            PrepareWait(Innermost(root));
            for (auto h = root; h.promise().wait == WaitKind::Child && h.promise().child;
                 h = h.promise().child) {
                PrepareWait(h);
            }
            break;
        }
        // A finished child hands over to its parent in the same pass.
        if (handle != root) {
            resumeNow = true;
        }
    }
    --_resumeDepth;
    if (root.done() && root.promise().error) {
        // Rethrowing gives access to the stored exception's message; catching it here keeps one
        // failed routine from ending the Tick for the others.
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& error) {
            Log::Error(Log::Cat("Routine stopped by an error: ", error.what()));
        } catch (...) {
            Log::Error("Routine stopped by an unknown error");
        }
    }
    return root.done();
}

void RoutineScheduler::Cleanup() {
    if (_resumeDepth > 0 || !_needsCleanup) {
        return;
    }
    // Cleared before anything is freed, so a Stop made from a frame's destructor can set it again
    // and clean up by itself.
    _needsCleanup = false;
    // Move the finished ones out first: destroying a coroutine frame may run destructors that stop routines.
    std::vector<std::unique_ptr<Entry>> finished;
    std::vector<std::unique_ptr<Entry>> kept;
    kept.reserve(_entries.size());
    for (auto& entry : _entries) {
        (entry->stopped ? finished : kept).push_back(std::move(entry));
    }
    _entries = std::move(kept);
    finished.clear();
}

}  // namespace Engine
