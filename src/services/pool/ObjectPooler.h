#pragma once
// The object pool of a scene: copies of each template are made when the pooler is created, handed out
// activated, taken back deactivated, and a pool that runs dry grows by one copy. Pools are looked up by name
// (the template's name); a template that has no pool gets a run-time pool on its first spawn.
//
// The scene's builder binds it in the scene container, where the pooled objects and their spawners find it:
//
//   auto* walker = pooler.SpawnFromPool(walkerPrefab, spawnPoint, 0.0f, nullptr);
//   ...
//   pooler.Return(*walker);

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "services/pool/PoolGroup.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi::Pool {

class ObjectPooler : public Engine::Component {
public:
    // The group that run-time pools are added to.
    static constexpr std::string_view RuntimeGroupName = "Runtime";

    ObjectPooler() = default;
    explicit ObjectPooler(std::vector<PoolGroup> poolGroups) : _poolGroups(std::move(poolGroups)) {}

    void Awake() override;

    // One more group of pools, for a scene part built after the pooler; its copies are made when the pooler
    // wakes, or at once when it is awake already.
    void AddPoolGroup(PoolGroup group);

    // A copy from the pool of that name at the position and rotation (degrees), under `parent` when given
    // (keeping the world position; otherwise the parent is not changed). Nothing when no pool has that name.
    Engine::GameObject* SpawnFromPool(const std::string& name, Engine::Vector3 position, float rotation,
                                      Engine::GameObject* parent = nullptr);
    // The same by the template's name; a template without a pool gets a run-time pool first.
    Engine::GameObject* SpawnFromPool(const Prefab& prefab, Engine::Vector3 position, float rotation,
                                      Engine::GameObject* parent = nullptr);
    // Deactivates the object and queues it again; an object that was not handed out is only deactivated.
    void Return(Engine::GameObject& object);

    const std::vector<PoolGroup>& PoolGroups() const { return _poolGroups; }
    bool HasPool(const std::string& name) const { return _poolDictionary.contains(name); }
    // Copies waiting in the pool of that name (0 for an unknown name).
    int QueuedCount(const std::string& name) const;
    int HandedOutCount() const { return static_cast<int>(_enabledObjects.size()); }
    bool IsHandedOut(const Engine::GameObject& object) const { return _enabledObjects.contains(&object); }

private:
    // One deactivated copy of the template, under the pooler.
    Engine::GameObject& CreateCopy(const Prefab& prefab);
    void FillGroup(PoolGroup& group);
    void AddRuntimePool(const Prefab& prefab);
    void Grow(const std::string& name);

    std::vector<PoolGroup> _poolGroups;
    std::unordered_map<std::string, std::deque<Engine::GameObject*>> _poolDictionary;
    std::unordered_map<const Engine::GameObject*, std::string> _enabledObjects;
    // Copies are built under this inactive holder, so their components wake only when first handed out.
    Engine::GameObject* _staging = nullptr;
};

}  // namespace Zuzuvidi::Pool
