/*
 * Keeps the active state of the object tree and drives the component lifecycle from it. SetActive
 * and SetParent both end in RefreshActive, which walks down the subtree and passes components to
 * EnableComponent or DisableComponent. Attach sends a new component the same way once it is wired
 * and constructed. While the scene is building, flags and links still change, but these paths run
 * no hooks.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    // The own flag and the parent's state must both hold: an object set active under an inactive
    // parent stays inactive until that parent wakes.
    const bool nowActive = parentActive && _activeSelf;
    // The children depend on this result alone, so an unchanged one ends the walk here.
    if (nowActive == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = nowActive;
    if (!_scene->Building()) {
        // Index loops: a hook may add components or children.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            auto& component = *_components[i];
            if (nowActive) {
                EnableComponent(component);
            } else {
                DisableComponent(component);
            }
        }
    }
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshActive(nowActive);
    }
}

void GameObject::EnableComponent(Component& component) {
    if (component._destroyed || !component._constructed) {
        return;
    }
    if (!component._awoken) {
        // Set before the call, so Awake runs once even if it toggles its own object and comes back
        // here.
        component._awoken = true;
        component.Awake();
    }
    // Tested afresh after Awake, which may have disabled or destroyed the component;
    // _activeAndEnabled keeps OnEnable from running twice in a row.
    if (component._enabled && _activeInHierarchy && !component._activeAndEnabled && !component._destroyed) {
        component.SetActiveAndEnabled(true);
        component.OnEnable();
        if (!component._started) {
            _scene->QueueStart(component);
        }
    }
}

void GameObject::DisableComponent(Component& component) {
    if (component._activeAndEnabled) {
        component.SetActiveAndEnabled(false);
        component.OnDisable();
    }
    // Routines end with their object's activity, not with the component's enabled flag.
    if (!_activeInHierarchy) {
        _scene->GetWorld().Routines().StopAll(&component);
    }
}

std::pmr::memory_resource& ComponentMemory(Scene& scene) {
    return scene.GetWorld().ComponentMemory();
}

void GameObject::Attach(ComponentPtr component) {
    Component& ref = *component;
    ref._gameObject = this;
    ref._time = &_scene->GetWorld().GetTime();
    _components.push_back(std::move(component));
    _scene->Register(ref);
    if (_scene->Building()) {
        return;  // constructed and woken by EndBuild
    }
    ref._constructed = true;
    ref.Construct(_scene->GetContainer());
    if (_activeInHierarchy) {
        EnableComponent(ref);
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) {
        return;
    }
    // The walk starts at the new parent itself, so parenting an object to itself is refused too; a
    // loop would leave the objects owning each other.
    for (auto* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::Error(Log::Cat("GameObject: cannot parent ", _name, " under its own child ", parent->_name));
            return;
        }
    }
    // Holds ownership while the object is in neither the old list nor the new one.
    std::unique_ptr<GameObject> self;
    _scene->DetachFromOwner(*this, self);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        _scene->TakeRoot(std::move(self));
    }
    _scene->HierarchyChanged();
    RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

// Looks at direct children only; among equal names the first one wins.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name) {
            return child.get();
        }
    }
    return nullptr;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace Engine
