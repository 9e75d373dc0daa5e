#pragma once
// A level's course (initialised, started, paused, restarted, left, continued), bound in the project
// container: the run's services (boosters, assistants, the loader back to the map) follow whichever level is
// playing, and the level scene's own parts listen too. Each run has its own, so runs in one process stay
// apart.

#include "engine/Event.h"

namespace Zuzuvidi {

class Level;

struct LevelFlowEvents {
    Engine::Event<> LevelInitializeHandler;
    Engine::Event<Level&> LevelInitializeHandlerArgs;
    Engine::Event<Level&> LevelStartHandler;
    // Pause and UnPause; listeners read State() to tell which.
    Engine::Event<Level&> LevelPauseHandler;
    Engine::Event<int, int> LevelRestartHandler;     // restaurant number, level number
    Engine::Event<int, int, bool> LevelExitHandler;  // restaurant number, level number, isWin
    Engine::Event<> LevelContinueHandler;
};

}  // namespace Zuzuvidi
