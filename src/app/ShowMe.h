#pragma once
// The lose window's "show me" for a session: the tape of the level on screen and the replayer of its
// moments, kept on an object of the project scene so they live exactly as long as the session's world
// (the level scenes, whose windows call the replayer, are gone before them).

#include <memory>

#include "app/LevelTape.h"
#include "app/MomentReplayer.h"
#include "engine/Component.h"

namespace Zuzuvidi::App {

class ShowMe : public Engine::Component {
public:
    // `next` hears the session's tape as well (a recording of the whole run); may be null.
    ShowMe(GameSession& session, Engine::TapeListener* next, std::size_t maxSteps);
    void OnDestroy() override;

    LevelTape& Tape() { return *_tape; }
    MomentReplayer& Replayer() { return *_replayer; }
    // The world to draw: the replay's while one shows, else the session's own.
    Engine::World& WorldOnScreen();

private:
    GameSession& _session;
    std::unique_ptr<LevelTape> _tape;
    std::unique_ptr<MomentReplayer> _replayer;
};

// Adds the "show me" to a session before its first level starts.
// `maxSteps` bounds the level's tape (LevelTape::MaxSteps).
ShowMe& InstallShowMe(GameSession& session, Engine::TapeListener* next = nullptr,
                      std::size_t maxSteps = LevelTape::MaxSteps);

}  // namespace Zuzuvidi::App
