/*
 * Drives one looping sound from two independent flags: whether the group is cooking and whether
 * the level is held. Slot events start and stop the sound, while level events pause and resume it.
 * Keeping the flags apart lets cooking start or end during a pause without losing either state.
 */
#include "level/dish/FoodGroupSound.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void FoodGroupSound::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _flow = &container.Get<LevelFlowEvents>();
}

void FoodGroupSound::Start() {
    // Without a sound nothing is subscribed, so the cooking handlers can use the pointer
    // unchecked.
    if (_cookingSound == nullptr) {
        Engine::Log::Error("_cookingSound in null");
        return;
    }
    for (FoodSlot* slot : _slots) {
        if (slot == nullptr) {
            continue;
        }
        _subscriptions += slot->StartCookingHandler.Subscribe([this] { OnStartCooking(); });
        _subscriptions += slot->CookCompleteHandler.Subscribe([this](bool) { OnCookComplete(); });
    }
    _subscriptions += _flow->LevelPauseHandler.Subscribe([this](Level& level) { OnLevelPause(level); });
    _subscriptions += _flow->LevelContinueHandler.Subscribe([this] { Resume(); });
    _subscriptions += _events->WinLoseHandler.Subscribe([this](bool) { Pause(); });
}

void FoodGroupSound::OnStartCooking() {
    // A second slot that starts cooking joins the running loop instead of restarting it.
    if (_isPlaying) {
        return;
    }
    _isPlaying = true;
    _cookingSound->Play();
    // Cooking that starts during a pause is held at once, ready for Resume to release.
    if (_isPaused) {
        _cookingSound->Pause();
    }
}

void FoodGroupSound::OnCookComplete() {
    // With two slots cooking, the first to finish leaves the loop running.
    const bool anyCooking = std::any_of(_slots.begin(), _slots.end(),
                                        [](const FoodSlot* s) { return s != nullptr && s->IsCooking(); });
    if (anyCooking || !_isPlaying) {
        return;
    }
    _isPlaying = false;
    _cookingSound->Stop();
}

void FoodGroupSound::OnLevelPause(Level& level) {
    if (level.State() == LevelState::Paused) {
        Pause();
    } else if (level.State() == LevelState::Playing) {
        Resume();
    }
}

void FoodGroupSound::Pause() {
    if (_isPaused) {
        return;
    }
    // Set even when nothing plays, so that OnStartCooking knows of the pause.
    _isPaused = true;
    if (_cookingSound != nullptr && _isPlaying) {
        _cookingSound->Pause();
    }
}

void FoodGroupSound::Resume() {
    if (!_isPaused) {
        return;
    }
    _isPaused = false;
    if (_cookingSound != nullptr && _isPlaying) {
        _cookingSound->UnPause();
    }
}

}  // namespace Zuzuvidi
