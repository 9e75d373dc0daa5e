#pragma once
// The map's music, paused while an advertisement plays and resumed afterwards only if it was playing.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class AudioSource;
}

namespace Zuzuvidi {

class MapMusic : public Engine::Component {
public:
    Engine::AudioSource* _music = nullptr;

    // The advertisement's start and end, followed from then on until the music is destroyed.
    void Follow(Engine::Event<>& adDisplayed, Engine::Event<>& adClosed);
    void OnDestroy() override { _subscriptions.Clear(); }

    void Pause();
    void Resume();

private:
    bool _wasPlaying = false;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
