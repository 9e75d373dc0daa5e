/*
 * Keeps the used time in _timer and derives the whole seconds left from it, so giving time back
 * means lowering _timer. Initialize decides whether there is a clock at all; without one Update
 * does nothing. At 0 the clock stands still until a continue makes the seconds positive again.
 */
#include "level/LevelTime.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"

namespace Zuzuvidi {

void LevelTime::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    _events = &container.Get<LevelEvents>();
    _flow = &container.Get<LevelFlowEvents>();
}

void LevelTime::Initialize() {
    if (!_level->HasConfig() || _level->Config().LevelTime() <= 0.0f) {
        return;  // no clock: the object stays as it was set up
    }
    _hasClock = true;
    _timer = 0.0f;
    seconds = static_cast<int>(_level->Config().LevelTime());
    // Subscribed only when there is a clock, so OnLevelContinue can read Config() without checking
    // HasConfig().
    _continueSubscription = _flow->LevelContinueHandler.Subscribe([this] { OnLevelContinue(); });
    GetGameObject().SetActive(true);
    ShowSeconds();
}

int LevelTime::RemainingSeconds() const {
    // Truncated toward zero, so the clock fires when less than one second is left.
    return static_cast<int>(_level->Config().LevelTime() - _timer);
}

void LevelTime::Update() {
    if (!_hasClock || _level->State() == LevelState::Paused || seconds == 0) {
        return;
    }
    _timer += GetTime().DeltaTime();
    seconds = RemainingSeconds();
    if (seconds <= 0) {
        seconds = 0;
        ShowSeconds();
        // Set before the event, so its listeners already find the level marked as out of time.
        _level->SetTimeIsOver(true);
        _events->TimeIsOverHandler.Invoke();
        return;
    }
    if (GetTime().FrameCount() % 5 == 0) {
        ShowSeconds();
    }
}

void LevelTime::OnLevelContinue() {
    if (seconds <= 0) {
        // With 60 s of level time the clock stops at about 59.02 s used; a bonus of 30 lowers that
        // to 29.02, and 30 seconds show again.
        AddTime(static_cast<float>(static_cast<int>(_level->Config().BonusTime())));
    } else if (seconds <= 30) {
        // Tops the clock up to 30: at 12 seconds left it adds 18. Above 30 nothing is added.
        AddTime(static_cast<float>(30 - seconds));
    }
}

void LevelTime::AddTime(float bonusTime) {
    _timer -= bonusTime;
    seconds = RemainingSeconds();
}

void LevelTime::ShowSeconds() {
    _labelText = std::to_string(seconds);
    LabelChanged.Invoke(_labelText);
}

}  // namespace Zuzuvidi
