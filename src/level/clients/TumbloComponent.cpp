/*
 * Reacts to the walker's ClientServicedHandler event: it first tries to spend the cake on a
 * waiting client, drops a falling cake if that fails, and then returns the walker to the pool. The
 * subscription is made in Awake, and only when a Glimble sits on the same object.
 */
#include "level/clients/TumbloComponent.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"
#include "level/clients/TumbloCake.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void TumbloComponent::Construct(Engine::Container& container) {
    _clientsGroup = &container.Get<ClientsGroup>();
    _pooler = &container.Get<Pool::ObjectPooler>();
}

void TumbloComponent::Awake() {
    _glimble = GetGameObject().GetComponent<Glimble>();
    if (_glimble) {
        _subscriptions +=
            _glimble->ClientServicedHandler.Subscribe([this](Glimble& g) { OnWalkerLeaves(g); });
    }
}

void TumbloComponent::OnWalkerLeaves(Glimble& glimble) {
    const bool hit = _clientsGroup->TryUseCake(MinimalWaitingProgress);
    if (!hit && _cake.IsSet()) {
        Engine::GameObject* cake = _pooler->SpawnFromPool(_cake, GetTransform().Position(), 0.0f, nullptr);
        // A cake is counted only when the pool gave an object that carries a TumbloCake.
        if (auto* falling = cake ? cake->GetComponent<TumbloCake>() : nullptr) {
            falling->Fall();
            ++_droppedCakes;
        }
    }
    // Done last, since the cake is spawned at this object's position.
    glimble.ReturnToPool();
}

}  // namespace Zuzuvidi
