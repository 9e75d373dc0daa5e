#pragma once
// The one-shot sound of a cooked dish: played once until the view is reset (hidden or sent).

#include "engine/Component.h"

namespace Engine {
class AudioSource;
}

namespace Zuzuvidi {

class DishSound : public Engine::Component {
public:
    // Found on the same object when not set; without one the sound is only counted.
    Engine::AudioSource* _audioSource = nullptr;

    void Start() override;

    void Play();
    void Reset() { _isPlayed = false; }
    bool IsPlayed() const { return _isPlayed; }
    int PlayCount() const { return _playCount; }

private:
    bool _isPlayed = false;
    int _playCount = 0;
};

}  // namespace Zuzuvidi
