#pragma once
// What a run driven by a tape needs, whether it is being recorded or played again: clocks that move with the
// tape's frames, and handing the tape's other entries to a session as they first reached it.

#include "engine/Tape.h"
#include "engine/time/MonotonicClock.h"
#include "engine/time/WallClock.h"

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

// The clocks of a recorded or replayed run.
class TapeClocks {
public:
    TapeClocks(Engine::DateTime utcStart, Engine::TimeSpan utcOffset, bool wallClockMoves)
        : wall(utcStart, utcOffset), _wallClockMoves(wallClockMoves) {}
    // A frame of `delta` real seconds begins.
    void Frame(double delta);

    Engine::FakeWallClock wall;
    Engine::FakeMonotonicClock realTime;

private:
    bool _wallClockMoves;
};

// Hands one tape entry other than a frame to the session, as it first reached it (tap, key, resize, pause,
// quit).
void FeedEntry(GameSession& session, const Engine::TapeEntry& entry);

}  // namespace Zuzuvidi::App
