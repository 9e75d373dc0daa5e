#pragma once
// On the Happy client's walker: when it reaches its client position, every waiting client's patience is
// refilled and the walker's effect plays.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {
struct LevelEvents;

class ClientsGroup;
class Glimble;

class HappyComponent : public Engine::Component {
public:
    // Scene set-up: the effect object (activated to play it).
    void SetEffect(Engine::GameObject* fx) { _fX = fx; }

    void Construct(Engine::Container& container) override;
    void Awake() override;

    int EffectPlays() const { return _effectPlays; }

private:
    Engine::GameObject* _fX = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    Glimble* _glimble = nullptr;
    int _effectPlays = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
