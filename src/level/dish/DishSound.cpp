/*
 * Plays a sound at most once between resets; the flag and the count change even when there is no
 * audio source to play.
 */
#include "level/dish/DishSound.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace Zuzuvidi {

void DishSound::Start() {
    if (_audioSource == nullptr) {
        _audioSource = GetGameObject().GetComponent<Engine::AudioSource>();
    }
}

void DishSound::Play() {
    if (_isPlayed) {
        return;
    }
    _isPlayed = true;
    ++_playCount;
    if (_audioSource != nullptr) {
        _audioSource->Play();
    }
}

}  // namespace Zuzuvidi
