#include "level/dish/DishSound.h"

namespace Zuzuvidi {

void DishSound::Play() {
    if (_isPlayed) {
        return;
    }
    _isPlayed = true;
    ++_playCount;
    SoundPlayed.Invoke(_audioClip);
}

}  // namespace Zuzuvidi
