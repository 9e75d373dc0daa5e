/*
 * Turns the group's ready, serviced and unserviced events into walkers that come and go. A ready
 * client gets a pooled walker, which is kept in a map under its position until the client is done;
 * it then leaves the map and walks to an exit. The count per look runs longer: it drops only when
 * the walker's object is reported disabled, so a look stays taken while its walker is still on the
 * way out. Start needs the pointers that Construct fetches.
 */
#include "level/clients/ClientSpawner.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void ClientSpawner::Construct(Engine::Container& container) {
    _clientsGroup = &container.Get<ClientsGroup>();
    _events = &container.Get<LevelEvents>();
    _pooler = &container.Get<Pool::ObjectPooler>();
}

void ClientSpawner::Start() {
    for (int i = 0; i < EnumCount<ZuzuvidIkin>; ++i) {
        _skinsCount[static_cast<ZuzuvidIkin>(i)] = 0;
    }
    _subscriptions += _clientsGroup->ClientReadyHandler.Subscribe([this](Client& c) { OnClientAdd(c); });
    _subscriptions +=
        _clientsGroup->ClientServicedHandler.Subscribe([this](Client& c) { OnClientLeave(c, true); });
    _subscriptions +=
        _clientsGroup->ClientUnservicedHandler.Subscribe([this](Client& c) { OnClientLeave(c, false); });
    _subscriptions +=
        _events->ClientDisableHandler.Subscribe([this](Glimble& g) { OnClientObjectDisabled(g); });
}

Glimble* ClientSpawner::WalkerOf(const Client& client) const {
    auto it = _zuzuvidi.find(&client);
    return it == _zuzuvidi.end() ? nullptr : it->second;
}

int ClientSpawner::SkinCount(ZuzuvidIkin skin) const {
    auto it = _skinsCount.find(skin);
    return it == _skinsCount.end() ? 0 : it->second;
}

Engine::Transform* ClientSpawner::RandomSpawnPoint() {
    if (_spawnPoints.empty()) {
        return nullptr;
    }
    return _spawnPoints[static_cast<std::size_t>(
        GetRandom().Range(0, static_cast<int>(_spawnPoints.size())))];
}

const Pool::Prefab* ClientSpawner::ChooseTemplate(ClientType type) {
    // A special type without a template of its own falls through to the regular looks.
    if (type != ClientType::Regular && _typeTemplates.GetValue(type).IsSet()) {
        return &_typeTemplates.GetValue(type);
    }
    if (_regularTemplates.empty()) {
        return nullptr;
    }
    std::vector<const RegularTemplate*> free;
    for (const auto& regular : _regularTemplates) {
        if (SkinCount(regular.Skin) == 0) {
            free.push_back(&regular);
        }
    }
    // With every look in use the first template is taken, so two walkers can then look alike.
    if (free.empty()) {
        return &_regularTemplates.front().Prefab;
    }
    return &free[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(free.size())))]->Prefab;
}

void ClientSpawner::OnClientAdd(Client& client) {
    if (WalkerOf(client)) {
        return;
    }
    Engine::Transform* spawnPoint = RandomSpawnPoint();
    const Pool::Prefab* prefab = ChooseTemplate(client.Type());
    if (!spawnPoint || !prefab) {
        Engine::Log::Error(Engine::Log::Cat("ClientSpawner: no ", !spawnPoint ? "spawn point" : "",
                                            !prefab ? " walker template" : "", " for the client at ",
                                            client.Name(), "; it is shown without a walker"));
        // No walker will arrive to do this, and patience stands still until the order is shown.
        client.ShowOrders();
        return;
    }
    Engine::GameObject* object = _pooler->SpawnFromPool(*prefab, spawnPoint->Position(), 0.0f, nullptr);
    Glimble* glimble = object ? object->GetComponent<Glimble>() : nullptr;
    if (!glimble) {
        Engine::Log::Error(Engine::Log::Cat("ClientSpawner: template ", prefab->Name(), " has no Glimble"));
        client.ShowOrders();
        return;
    }
    glimble->Initialize();
    glimble->StartWalk(client);
    _zuzuvidi[&client] = glimble;
    // The new walker is already in the map here: the first gets -3, the second -4.
    glimble->SetOrder(-static_cast<int>(_zuzuvidi.size()) - 2);
    // Counted by the walker's own look, while ChooseTemplate asks by the template's Skin, so the
    // two must agree for a look to be seen as taken.
    ++_skinsCount[glimble->Skin()];
}

void ClientSpawner::OnClientLeave(Client& client, bool serviced) {
    auto it = _zuzuvidi.find(&client);
    if (it == _zuzuvidi.end()) {
        return;
    }
    Glimble* glimble = it->second;
    // Removed before the walk out, so the next client at this position can get its walker while
    // the old one is still leaving.
    _zuzuvidi.erase(it);
    Engine::Transform* exit = RandomSpawnPoint();
    if (!exit) {
        glimble->ReturnToPool();
        return;
    }
    if (serviced) {
        glimble->GoServiced(*exit);
    } else {
        glimble->GoUnserviced(*exit);
    }
}

void ClientSpawner::OnClientObjectDisabled(Glimble& glimble) {
    auto& count = _skinsCount[glimble.Skin()];
    if (count > 0) {
        --count;
    }
    // Finds an entry only when the walker was disabled before its client was done; otherwise
    // OnClientLeave has already removed it.
    std::erase_if(_zuzuvidi, [&glimble](const auto& entry) { return entry.second == &glimble; });
}

}  // namespace Zuzuvidi
