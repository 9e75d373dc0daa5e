#pragma once
// A named object in a scene: an active flag, a transform, owned children and owned components.
// Create objects through Scene::CreateObject; destroy them through Scene::Destroy (deferred to the end of the
// frame).

#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>
#include "engine/MemoryResource.h"

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;

// Components live in the world's pooled memory, so the update passes walk densely packed objects.
struct ComponentDeleter {
    std::pmr::memory_resource* resource = nullptr;
    void* memory = nullptr;
    std::size_t size = 0;
    std::size_t alignment = 0;
    void operator()(Component* component) const {
        component->~Component();
        resource->deallocate(memory, size, alignment);
    }
};
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;
std::pmr::memory_resource& ComponentMemory(Scene& scene);

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyPending; }

    GameObject* Parent() const { return _parent; }
    // Moves the object under a new parent (nullptr: a root of its scene), keeping its local transform.
    void SetParent(GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* FindChild(const std::string& name) const;
    // Sibling order; drawing and hit tests use it among objects of equal depth.
    int SiblingIndex() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        std::pmr::memory_resource& resource = ComponentMemory(*_scene);
        void* memory = resource.allocate(sizeof(T), alignof(T));
        T* created = nullptr;
        try {
            created = new (memory) T(std::forward<Args>(args)...);
        } catch (...) {
            resource.deallocate(memory, sizeof(T), alignof(T));
            throw;
        }
        ComponentPtr component(created, ComponentDeleter{&resource, memory, sizeof(T), alignof(T)});
        T& ref = *created;
        // A type that does not override a per-frame hook names the base's member: skip those passes for it.
        ref._hooks = static_cast<unsigned char>(
            (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()> ? 0 : Component::kFixedUpdate) |
            (std::is_same_v<decltype(&T::Update), void (Component::*)()> ? 0 : Component::kUpdate) |
            (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()> ? 0 : Component::kLateUpdate));
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (!component->IsDestroyed()) {
                if (auto* found = ComponentCast<T>(component.get())) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<ComponentPtr>& Components() const { return _components; }

private:
    friend class Scene;
    friend class World;
    friend class Component;
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* typed = ComponentCast<T>(component.get()); typed && !component->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren(found, includeInactive);
        }
    }
    void Attach(ComponentPtr component);
    // Brings activeInHierarchy in line with the parent and runs the enable/disable hooks of the subtree.
    void RefreshActive(bool parentActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

    Scene* _scene;
    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<ComponentPtr> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
};

}  // namespace Engine
