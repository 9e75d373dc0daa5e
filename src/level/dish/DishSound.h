#pragma once
// The one-shot sound of a cooked dish: played once until the view is reset (hidden or sent).

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class DishSound : public Engine::Component {
public:
    // Authored: the clip to play.
    std::string _audioClip;

    void Play();
    void Reset() { _isPlayed = false; }
    bool IsPlayed() const { return _isPlayed; }
    int PlayCount() const { return _playCount; }
    // The audio layer plays the clip on this.
    Engine::Event<const std::string&> SoundPlayed;

private:
    bool _isPlayed = false;
    int _playCount = 0;
};

}  // namespace Zuzuvidi
