/*
 * Pauses the music when an advertisement is displayed and uses _wasPlaying to decide whether its
 * closing resumes it.
 */
#include "meta/map/MapMusic.h"

#include "engine/audio/AudioSource.h"

namespace Zuzuvidi {

void MapMusic::Follow(Engine::Event<>& adDisplayed, Engine::Event<>& adClosed) {
    _subscriptions += adDisplayed.Subscribe([this] { Pause(); });
    _subscriptions += adClosed.Subscribe([this] { Resume(); });
}

void MapMusic::Pause() {
    _wasPlaying = _music != nullptr && _music->IsPlaying();
    if (_wasPlaying) {
        _music->Pause();
    }
}

void MapMusic::Resume() {
    if (_wasPlaying && _music != nullptr) {
        _music->UnPause();
    }
    // Cleared so that a second close without a new pause resumes nothing.
    _wasPlaying = false;
}

}  // namespace Zuzuvidi
