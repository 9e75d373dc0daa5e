/*
 * Sends a slot's finished dish with one timer that serves two waits. OnCooked starts the wait for
 * the first attempt by setting _preSend; after that attempt, Update tries again for as long as the
 * slot holds a dish that is not cooking. The effect follows the slot's events, while the sending
 * happens only in Update. AutoDeliveryFX is separate and just switches a particle object on and
 * off.
 */
#include "level/boosters/AutoDeliverySlot.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "level/boosters/BoostHandler.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void AutoDeliverySlot::Construct(Engine::Container& container) {
    _boostHandler = &container.Get<BoostHandler>();
}

bool AutoDeliverySlot::Active() const {
    return _slot != nullptr && _boostHandler->IsAutoDelivery();
}

void AutoDeliverySlot::Start() {
    _slot = GetGameObject().GetComponent<FoodSlot>();
    if (_slot == nullptr) {
        Engine::Log::Error(Engine::Log::Cat("AutoDeliverySlot: no FoodSlot on ", GetGameObject().Name()));
        return;
    }
    // The subscriptions are made only here, so the booster must be armed before the slot starts.
    if (!Active()) {
        return;
    }
    _subscriptions += _slot->CookCompleteHandler.Subscribe([this](bool) { OnCooked(); });
    _subscriptions += _slot->FreeSlotHandler.Subscribe([this] { OnFreed(); });
}

void AutoDeliverySlot::OnCooked() {
    if (_vfx.Enabled()) {
        // Ends a wait still running from an earlier dish, so just one routine can switch the
        // effect on.
        StopRoutine(_effectRoutine);
        _effectRoutine = StartRoutine(PlayEffectLater());
    }
    _preSend = true;
    _timer = 0.0f;
}

void AutoDeliverySlot::OnFreed() {
    _timer = 0.0f;
    StopEffect();
}

void AutoDeliverySlot::StopEffect() {
    if (!_vfx.Enabled()) {
        return;
    }
    // The routine goes first: one still waiting would otherwise show the effect after the dish has
    // gone.
    StopRoutine(_effectRoutine);
    _effectRoutine = 0;
    if (auto* effect = _vfx.Value()) {
        effect->SetActive(false);
    }
}

Engine::Routine AutoDeliverySlot::PlayEffectLater() {
    // With the default _delay of 1 s the effect comes on about half a second before the first
    // attempt.
    co_await Engine::WaitSeconds(EffectDelay);
    if (auto* effect = _vfx.Value()) {
        effect->SetActive(true);
    }
}

void AutoDeliverySlot::Update() {
    if (!Active()) {
        return;
    }
    const float delta = GetTime().DeltaTime();
    if (_preSend) {
        _timer += delta;
        // The timer must pass the delay, not just reach it: with a delay of 1 and frames of 0.4 s
        // the dish is sent on the third frame, at 1.2. The timer then restarts from 0 without
        // keeping the extra 0.2.
        if (_timer > _delay) {
            _preSend = false;
            _timer = 0.0f;
            _slot->TrySend(true);
        }
        return;
    }
    if (!_slot->isEmpty() && !_slot->IsCooking()) {
        _timer += delta;
        if (_timer > _delay) {
            _timer = 0.0f;
            _slot->TrySend(true);
        }
    }
}

void AutoDeliveryFX::EnableParticle() {
    if (_particleFX != nullptr) {
        _particleFX->SetActive(true);
    }
}

// Switches the trail off with the dish's copy, so a copy enabled again has none until
// EnableParticle is called.
void AutoDeliveryFX::OnDisable() {
    if (_particleFX != nullptr) {
        _particleFX->SetActive(false);
    }
}

bool AutoDeliveryFX::ParticleActive() const {
    return _particleFX != nullptr && _particleFX->ActiveSelf();
}

}  // namespace Zuzuvidi
