/*
 * Hands out ready-made copies of templates and takes them back for reuse. _poolDictionary queues
 * the waiting copies by template name, and _enabledObjects remembers the queue name of each copy
 * in use; SpawnFromPool moves a copy from the first to the second and Return moves it back.
 * _poolGroups keeps the templates, from which Awake fills the queues and Grow refills an empty
 * one. Awake must run before the first spawn, since it creates the holder and the Runtime group.
 */
#include "services/pool/ObjectPooler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/pool/IPooledObject.h"

namespace Zuzuvidi::Pool {

void ObjectPooler::Awake() {
    _poolDictionary.clear();
    _enabledObjects.clear();
    _staging = &GetScene().CreateObject("PoolStaging", &GetGameObject());
    _staging->SetActive(false);
    _poolGroups.emplace_back(std::string(RuntimeGroupName));
    for (auto& group : _poolGroups) {
        FillGroup(group);
    }
}

void ObjectPooler::AddPoolGroup(PoolGroup group) {
    _poolGroups.push_back(std::move(group));
    // Awake sets _staging, so it also tells whether the pooler is awake; until then the group
    // waits for Awake to fill it.
    if (_staging != nullptr) {
        FillGroup(_poolGroups.back());
    }
}

void ObjectPooler::FillGroup(PoolGroup& group) {
    for (auto& pool : group.Pools()) {
        if (!pool.GetPrefab().IsSet()) {
            continue;
        }
        pool.SetName(pool.GetPrefab().Name());
        if (_poolDictionary.contains(pool.Name())) {
            Engine::Log::Error(Engine::Log::Cat("Pool: the name ", pool.Name(), " is used by two pools in ",
                                                group.GroupName(), "; its copies join the first pool"));
        }
        // Creates the queue even for a count of 0, so such a pool is known by name and grows on
        // its first spawn.
        auto& queue = _poolDictionary[pool.Name()];
        for (int i = 0; i < pool.Count(); ++i) {
            queue.push_back(&CreateCopy(pool.GetPrefab()));
        }
    }
}

Engine::GameObject& ObjectPooler::CreateCopy(const Prefab& prefab) {
    // Built under the inactive holder, then parked under the pooler itself, still inactive: its components
    // are constructed now and woken when the copy is first handed out.
    Engine::GameObject& copy = prefab.Instantiate(GetScene(), _staging);
    // Must come before the move: a copy still active when it leaves the inactive holder would wake
    // inside the pool.
    copy.SetActive(false);
    copy.SetParent(&GetGameObject());
    return copy;
}

int ObjectPooler::QueuedCount(const std::string& name) const {
    auto it = _poolDictionary.find(name);
    return it == _poolDictionary.end() ? 0 : static_cast<int>(it->second.size());
}

Engine::GameObject* ObjectPooler::SpawnFromPool(const std::string& name, Engine::Vector3 position,
                                                float rotation, Engine::GameObject* parent) {
    auto it = _poolDictionary.find(name);
    if (it == _poolDictionary.end()) {
        Engine::Log::Error("Pool with name " + name + " doesnt exist");
        return nullptr;
    }
    if (it->second.empty()) {
        Grow(name);
    }
    if (it->second.empty()) {
        return nullptr;  // the pool has no template to grow from
    }
    // Return adds at the back, so the copy that has waited longest is used first.
    Engine::GameObject* object = it->second.front();
    it->second.pop_front();

    if (parent) {
        object->SetParent(parent);
    }
    Engine::Transform& transform = object->GetTransform();
    transform.SetPosition(position);
    const Engine::Transform* parentTransform = transform.Parent();
    // Must follow SetParent, because the parent's rotation is subtracted: 90 under a parent at 30
    // gives a local 60.
    transform.SetLocalRotation(rotation - (parentTransform ? parentTransform->Rotation() : 0.0f));
    object->SetActive(true);

    if (auto* pooled = object->GetComponent<IPooledObject>()) {
        pooled->OnObjectSpawn();
    }
    _enabledObjects[object] = name;
    return object;
}

Engine::GameObject* ObjectPooler::SpawnFromPool(const Prefab& prefab, Engine::Vector3 position,
                                                float rotation, Engine::GameObject* parent) {
    // Pools are matched by name alone, so another template with the same name gets copies from the
    // existing pool.
    if (!_poolDictionary.contains(prefab.Name())) {
        AddRuntimePool(prefab);
    }
    return SpawnFromPool(prefab.Name(), position, rotation, parent);
}

void ObjectPooler::AddRuntimePool(const Prefab& prefab) {
    PoolGroup* runtime = nullptr;
    for (auto& group : _poolGroups) {
        if (group.GroupName() == RuntimeGroupName) {
            runtime = &group;
            break;
        }
    }
    // Nothing is added without a Runtime group or a set template; the spawn by name that follows
    // then logs an error and returns nothing.
    if (!runtime || !prefab.IsSet()) {
        return;
    }
    runtime->Pools().emplace_back(prefab, 1);
    for (auto& pool : runtime->Pools()) {
        if (!_poolDictionary.contains(pool.Name())) {
            _poolDictionary[pool.Name()].push_back(&CreateCopy(pool.GetPrefab()));
        }
    }
}

void ObjectPooler::Grow(const std::string& name) {
    auto& queue = _poolDictionary[name];
    for (auto& group : _poolGroups) {
        for (auto& pool : group.Pools()) {
            if (pool.GetPrefab().IsSet() && pool.GetPrefab().Name() == name) {
                queue.push_back(&CreateCopy(pool.GetPrefab()));
            }
        }
    }
    Engine::Log::Info(name + " added to pool");
}

void ObjectPooler::Return(Engine::GameObject& object) {
    object.SetActive(false);
    auto it = _enabledObjects.find(&object);
    // A copy returned twice is no longer in the map the second time, which keeps it from being
    // queued twice and handed to two users.
    if (it == _enabledObjects.end()) {
        Engine::Log::Warning("Its not pooled object!");
        return;
    }
    _poolDictionary[it->second].push_back(&object);
    _enabledObjects.erase(it);
}

}  // namespace Zuzuvidi::Pool
