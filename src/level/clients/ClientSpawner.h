#pragma once
// Gives every client that becomes ready a walker from the object pool: it appears at a random spawn point,
// walks to the client position and, when the client is done, walks off to a random spawn point. Regular
// clients get a look that no walker in the scene has, when one is free; the other types have their own
// template. Later walkers are drawn behind earlier ones.

#include <map>
#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "services/pool/Prefab.h"

namespace Engine {
class Transform;
}

namespace Zuzuvidi {
namespace Pool {
class ObjectPooler;
}
struct LevelEvents;

class Client;
class ClientsGroup;
class Glimble;

class ClientSpawner : public Engine::Component {
public:
    // A regular walker template and its look.
    struct RegularTemplate {
        Pool::Prefab Prefab;
        ZuzuvidIkin Skin = ZuzuvidIkin::Regular;
    };

    // Scene set-up.
    void SetSpawnPoints(std::vector<Engine::Transform*> points) { _spawnPoints = std::move(points); }
    void SetRegularTemplates(std::vector<RegularTemplate> templates) {
        _regularTemplates = std::move(templates);
    }
    void SetTypeTemplate(ClientType type, Pool::Prefab prefab) {
        _typeTemplates.SetValue(type, std::move(prefab));
    }

    void Construct(Engine::Container& container) override;
    void Start() override;

    // The walker of a client position (null when it has none).
    Glimble* WalkerOf(const Client& client) const;
    int WalkerCount() const { return static_cast<int>(_zuzuvidi.size()); }
    // Walkers of that look now in the scene.
    int SkinCount(ZuzuvidIkin skin) const;

private:
    void OnClientAdd(Client& client);
    void OnClientLeave(Client& client, bool serviced);
    void OnClientObjectDisabled(Glimble& glimble);
    const Pool::Prefab* ChooseTemplate(ClientType type);
    Engine::Transform* RandomSpawnPoint();

    std::vector<Engine::Transform*> _spawnPoints;
    std::vector<RegularTemplate> _regularTemplates;
    EnumedArray<Pool::Prefab, ClientType> _typeTemplates = EnumedArray<Pool::Prefab, ClientType>::Create();
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    Pool::ObjectPooler* _pooler = nullptr;
    std::map<const Client*, Glimble*> _zuzuvidi;
    std::map<ZuzuvidIkin, int> _skinsCount;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
