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
            judge->WinByCheat();
        }
    }
    if (_input->GetKeyDown(Engine::Key::L)) {
        if (auto* judge = FindWinLose()) {
            judge->LooseByCheat();
        }
    }
    if (_input->GetKeyDown(Engine::Key::T)) {
        SpeedUp();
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
