/*
 * Moves a taped run's clocks and passes its events to a session. Time and events are kept apart:
 * TapeClocks::Frame advances the clocks, while FeedEntry turns an entry into injected input or a
 * raised application event and leaves the clocks alone.
 */
#include "app/TapeFeed.h"

#include "engine/input/Input.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

void TapeClocks::Frame(double delta) {
    realTime.Advance(delta);
    // When the flag is off, the wall clock stays put while real time still runs.
    if (_wallClockMoves) {
        wall.Advance(Engine::TimeSpan::FromSeconds(delta));
    }
}

void FeedEntry(GameSession& session, const Engine::TapeEntry& entry) {
    using Kind = Engine::TapeEntry::Kind;
    Engine::Input& input = session.Input();
    switch (entry.kind) {
        // Does nothing here: a frame's time has to reach TapeClocks::Frame separately.
        case Kind::Frame:
            break;
        case Kind::Press:
            input.InjectPress(entry.pointer, entry.point);
            break;
        case Kind::Release:
            input.InjectRelease(entry.pointer, entry.point);
            break;
        case Kind::Move:
            input.InjectMove(entry.pointer, entry.point);
            break;
        case Kind::Key:
            input.InjectKeyDown(entry.key);
            break;
        case Kind::Resize:
            input.ScreenResized(entry.width, entry.height);
            break;
        case Kind::Pause:
            session.World().RaiseApplicationPause(entry.paused);
            break;
        case Kind::Quit:
            session.World().RaiseApplicationQuit();
            break;
    }
}

}  // namespace Zuzuvidi::App
