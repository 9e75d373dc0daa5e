/*
 * Owns a level tape and the replayer built on it, and publishes the replayer in the project
 * container from construction until OnDestroy.
 */
#include "app/ShowMe.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

ShowMe::ShowMe(GameSession& session, Engine::TapeListener* next, std::size_t maxSteps)
    : _session(session),
      _tape(std::make_unique<LevelTape>(session, next, maxSteps)),
      _replayer(std::make_unique<MomentReplayer>(session, *_tape)) {
    session.World().ProjectContainer().Bind<Debrief::IMomentReplay>(*_replayer);
}

void ShowMe::OnDestroy() {
    // The binding refers to the replayer and the replayer to the tape, so they go in that order.
    GetWorld().ProjectContainer().Unbind<Debrief::IMomentReplay>();
    _replayer.reset();
    _tape.reset();
}

Engine::World& ShowMe::WorldOnScreen() {
    // After OnDestroy there is no replayer, and the session's own world is shown.
    Engine::World* replay = _replayer ? _replayer->ShowingWorld() : nullptr;
    return replay != nullptr ? *replay : _session.World();
}

ShowMe& InstallShowMe(GameSession& session, Engine::TapeListener* next, std::size_t maxSteps) {
    return session.World().ProjectScene().CreateObject("ShowMe").AddComponent<ShowMe>(session, next,
                                                                                      maxSteps);
}

}  // namespace Zuzuvidi::App
