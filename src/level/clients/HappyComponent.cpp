/*
 * Listens for walkers reaching their client positions and, when the arriving one is on its own
 * object, has the clients group refill patience and restarts the effect.
 */
#include "level/clients/HappyComponent.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "level/LevelEvents.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"

namespace Zuzuvidi {

void HappyComponent::Construct(Engine::Container& container) {
    _clientsGroup = &container.Get<ClientsGroup>();
    _events = &container.Get<LevelEvents>();
}

void HappyComponent::Awake() {
    _glimble = GetGameObject().GetComponent<Glimble>();
    _subscriptions += _events->ClientCameHandler.Subscribe([this](Glimble& glimble) {
        if (&glimble != _glimble) {
            return;
        }
        _clientsGroup->ApplyHappyEffect();
        ++_effectPlays;
        if (_fX) {
            // Switching off first makes an effect that is still active start again.
            _fX->SetActive(false);
            _fX->SetActive(true);
        }
    });
}

}  // namespace Zuzuvidi
