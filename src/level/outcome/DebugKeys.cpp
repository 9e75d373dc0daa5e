#include "level/outcome/DebugKeys.h"

#include "engine/Container.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "level/Level.h"
#include "level/outcome/WinLose.h"

namespace Zuzuvidi {

void DebugKeys::Construct(Engine::Container& container) {
    _settings = &container.Get<DebugSettings>();
    _input = &container.Get<Engine::Input>();
    _level = &container.Get<Level>();
}

WinLose* DebugKeys::FindWinLose() {
    if (_winLose == nullptr) {
        _winLose = GetScene().FindObjectOfType<WinLose>();
    }
    return _winLose;
}

void DebugKeys::Update() {
    if (!_settings->DebugKeys) {
        return;
    }
    if (_input->GetKeyDown(Engine::Key::W)) {
        if (auto* judge = FindWinLose()) {
            RestartStoppedClock();
            judge->WinByCheat();
        }
    }
    if (_input->GetKeyDown(Engine::Key::L)) {
        if (auto* judge = FindWinLose()) {
            RestartStoppedClock();
            judge->LooseByCheat();
        }
    }
    if (_input->GetKeyDown(Engine::Key::T)) {
        SpeedUp();
    }
}

void DebugKeys::RestartStoppedClock() {
    // The judge opens its window a moment of game time after deciding. A level in play whose clock a
    // tutorial step has stopped would never get there: the step goes with the decision and the clock stays
    // stopped, so the key starts it again. A paused or decided level keeps its clock.
    if (_level->State() == LevelState::Playing && GetWorld().GetTime().TimeScale() == 0.0f) {
        _level->SetTimeScale(1.0f);
    }
}

void DebugKeys::SpeedUp() {
    // Only a level in play: the key must not unfreeze a paused or decided level.
    if (_level->State() != LevelState::Playing) {
        return;
    }
    const float scale = GetWorld().GetTime().TimeScale();
    _level->SetTimeScale(scale >= 4.0f ? 1.0f : scale + 2.0f);
}

}  // namespace Zuzuvidi
