#pragma once
// Lets a cooking slot deliver its finished dishes by itself while the auto-delivery booster is on: a dish is
// sent `_delay` seconds after it is ready, and one that found no client is offered again every `_delay`
// seconds until a client takes it or it burns.

#include "common/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class BoostHandler;
class FoodSlot;

class AutoDeliverySlot : public Engine::Component {
public:
    // Seconds after the dish is ready before its effect plays.
    static constexpr float EffectDelay = 0.5f;

    // Authored: the effect shown over a dish about to leave (absent: no effect), and the delay.
    Optional<Engine::GameObject*> _vfx;
    float _delay = 1.0f;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    float Timer() const { return _timer; }
    bool PreSend() const { return _preSend; }

private:
    void OnCooked();
    void OnFreed();
    void StopEffect();
    bool Active() const;
    Engine::Routine PlayEffectLater();

    BoostHandler* _boostHandler = nullptr;
    FoodSlot* _slot = nullptr;
    float _timer = 0.0f;
    bool _preSend = false;
    Engine::RoutineId _effectRoutine = 0;
    Engine::Subscriptions _subscriptions;
};

// The particle trail of a dish that delivers itself; on the flying copy of the dish.
class AutoDeliveryFX : public Engine::Component {
public:
    void SetParticle(Engine::GameObject* particle) { _particleFX = particle; }
    void EnableParticle();
    void OnDisable() override;
    bool ParticleActive() const;

private:
    Engine::GameObject* _particleFX = nullptr;
};

}  // namespace Zuzuvidi
