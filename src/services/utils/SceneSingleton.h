#pragma once
// A component of which a run keeps one instance, reached through Instance(world) instead of injection. The
// registration belongs to the run (a registry in the project container), never to the process: two runs in
// one process each have their own instance.
//
// Instance: the registered one; else an object of the type found in the loaded scenes (registered then);
// else, unless the registered instance was destroyed earlier in the run (a shutting-down game must not create
// fresh singletons) or the type cannot be made on its own, a new object named after the type carrying one. A
// second object created while one is registered destroys itself; the registered instance is unchanged.
// GenericSingleton's instance moves to the project scene, so it survives scene changes.

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/Component.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace Nixa::Utils {

// The registered instance of each singleton type in one run.
class SingletonRegistry {
public:
    Engine::Component* Find(std::type_index type) const {
        const auto found = _instances.find(type);
        return found != _instances.end() ? found->second : nullptr;
    }
    void Set(std::type_index type, Engine::Component* instance) { _instances[type] = instance; }
    void Clear(std::type_index type) {
        _instances.erase(type);
        _waitForNextScene.insert(type);
    }
    bool WaitForNextScene(std::type_index type) const { return _waitForNextScene.contains(type); }

    // The run's registry (made on first use).
    static SingletonRegistry& Of(Engine::World& world) {
        auto& container = world.ProjectContainer();
        if (auto* registry = container.TryGet<SingletonRegistry>()) {
            return *registry;
        }
        return container.BindNew<SingletonRegistry>();
    }

private:
    std::map<std::type_index, Engine::Component*> _instances;
    std::set<std::type_index> _waitForNextScene;
};

template <typename T>
class SceneSingleton : public Engine::Component {
public:
    static T* Instance(Engine::World& world) {
        auto& registry = SingletonRegistry::Of(world);
        if (auto* registered = registry.Find(typeid(T))) {
            return static_cast<T*>(registered);
        }
        T* found = world.ProjectScene().template FindObjectOfType<T>(true);
        if (found == nullptr) {
            found = world.ActiveScene().template FindObjectOfType<T>(true);
        }
        if (found != nullptr) {
            found->Register(registry);
            return found;
        }
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            return nullptr;
        } else {
            if (registry.WaitForNextScene(typeid(T))) {
                return nullptr;
            }
            // Registers itself when it wakes.
            auto& object = world.ActiveScene().CreateObject(TypeName());
            return &object.template AddComponent<T>();
        }
    }

    static std::string TypeName() { return typeid(T).name(); }

    void Awake() override {
        auto& registry = SingletonRegistry::Of(GetWorld());
        Register(registry);
        if (registry.Find(typeid(T)) != this) {
            GetGameObject().GetScene().Destroy(GetGameObject());
        }
    }
    void OnDestroy() override {
        auto& registry = SingletonRegistry::Of(GetWorld());
        if (registry.Find(typeid(T)) == this) {
            registry.Clear(typeid(T));
        }
    }
    bool IsRegistered() { return SingletonRegistry::Of(GetWorld()).Find(typeid(T)) == this; }
    // Runs the one-time set-up directly (tests that build the component by hand).
    void InitFromTest() { Init(); }

protected:
    // The derived class's one-time set-up, run once when it becomes the registered instance.
    virtual void Init() = 0;

private:
    void Register(SingletonRegistry& registry) {
        if (registry.Find(typeid(T)) != nullptr) {
            return;
        }
        registry.Set(typeid(T), this);
        Init();
    }
};

template <typename T>
class GenericSingleton : public SceneSingleton<T> {
public:
    void Awake() override {
        SceneSingleton<T>::Awake();
        if (this->IsRegistered() && this->GetGameObject().GetTransform().Parent() == nullptr) {
            this->GetWorld().DontDestroyOnLoad(this->GetGameObject());
        }
    }
};

}  // namespace Nixa::Utils
