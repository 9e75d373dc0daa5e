#pragma once
// Debug aids for development builds: W wins and L loses the level at once, T raises the time scale by 2 (back
// to 1 once it has reached 4 or more). Off unless the app switches them on (`--debug-keys`), so players never
// get them.

#include "engine/Component.h"

namespace Engine {
class Input;
}

namespace Zuzuvidi {

class Level;
class WinLose;

// Run settings of the debug aids; the app binds one in the project container.
struct DebugSettings {
    bool DebugKeys = false;
};

class DebugKeys : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Update() override;

    // The debug button and the T key.
    void SpeedUp();
    // Scene set-up: the judge to ask (default: the first one in the scene).
    void SetWinLose(WinLose& winLose) { _winLose = &winLose; }

private:
    WinLose* FindWinLose();
    void RestartStoppedClock();

    const DebugSettings* _settings = nullptr;
    const Engine::Input* _input = nullptr;
    Level* _level = nullptr;
    WinLose* _winLose = nullptr;
};

}  // namespace Zuzuvidi
