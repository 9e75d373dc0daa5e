#pragma once
// A named object in a scene: an active flag, a transform, owned children and owned components.
// Create objects through Scene::CreateObject; destroy them through Scene::Destroy (deferred to the end of the frame).

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;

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
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (!component->IsDestroyed()) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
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
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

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
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                found.push_back(typed);
            }
        }
        for (const auto& child : _children) {
            child->CollectInChildren(found, includeInactive);
        }
    }
    void Attach(std::unique_ptr<Component> component);
    // Brings activeInHierarchy in line with the parent and runs the enable/disable hooks of the subtree.
    void RefreshActive(bool parentActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);

    Scene* _scene;
    std::string _name;
    Transform _transform;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
};

}  // namespace Engine
