#include "level/clients/HappyComponent.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"

namespace Zuzuvidi {

void HappyComponent::Construct(Engine::Container& container) {
    _clientsGroup = container.TryGet<ClientsGroup>();
}

void HappyComponent::Awake() {
    if (!_clientsGroup) {
        _clientsGroup = GetScene().FindObjectOfType<ClientsGroup>(true);
    }
    _glimble = GetGameObject().GetComponent<Glimble>();
    _subscriptions += Glimble::ClientCameHandler.Subscribe([this](Glimble& glimble) {
        if (&glimble != _glimble || !_clientsGroup) {
            return;
        }
        _clientsGroup->ApplyHappyEffect();
        ++_effectPlays;
        if (_fX) {
            _fX->SetActive(false);
            _fX->SetActive(true);
        }
    });
}

}  // namespace Zuzuvidi
