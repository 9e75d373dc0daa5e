/*
 * Owns the tree of game objects and drives their components through construction, start, the
 * per-frame hooks and destruction. Register gives a component a growing order number, RunStarts
 * starts the queued ones, and SetLive keeps those that are active and started in one sorted list
 * per hook, which RunPass walks. Destroy only queues its target for FlushDestroyed, while
 * DestroyImmediate takes out a whole subtree at once. The registry, live lists and queues hold raw
 * pointers, so entries have to leave them before the owning unique_ptr is released; DestroyAll
 * instead clears them at the end.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int buildIndex, const Container* parentContainer)
    : _world(world), _name(std::move(name)), _buildIndex(buildIndex), _container(parentContainer) {}

Scene::~Scene() {
    // Done in the destructor body, while the container and the lists still exist for the OnDisable
    // and OnDestroy handlers.
    DestroyAll();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent) {
        ref._parent = parent;
        ref._activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    return ref;
}

// Takes over ownership only. _parent must already be null, because DetachFromOwner later uses it
// to choose between _roots and a parent's child list.
void Scene::TakeRoot(std::unique_ptr<GameObject> object) {
    _roots.push_back(std::move(object));
}

void Scene::Register(Component& component) {
    _registry.items.push_back(&component);
    // The live lists are searched by this number, so a component may get a new one only while it
    // is in none of them.
    component._order = _nextOrder++;
    RefreshLive(component);
}

bool Scene::LiveList::Before(const Component* component, std::uint64_t order) {
    return component->_order < order;
}

void Scene::LiveList::Insert(Component& component) {
    // New registrations come last, so this is nearly always an append.
    auto at = items.end();
    if (!items.empty() && items.back()->_order > component._order) {
        at = std::lower_bound(items.begin(), items.end(), component._order, Before);
    }
    items.insert(at, &component);
    ++changes;
}

void Scene::LiveList::Erase(const Component& component) {
    const auto at = std::lower_bound(items.begin(), items.end(), component._order, Before);
    // The search gives the place where the component would stand; the pointer test makes erasing
    // an absent one do nothing and leaves the change count alone.
    if (at != items.end() && *at == &component) {
        items.erase(at);
        ++changes;
    }
}

void Scene::SetLive(Component& component, bool live) {
    if (component._live == live) {
        return;
    }
    component._live = live;
    if (_destroyingAll) {
        return;  // every list is dropped at the end
    }
    for (auto [hook, list] :
         {std::pair{Component::kFixedUpdate, &_fixedList}, std::pair{Component::kUpdate, &_updateList},
          std::pair{Component::kLateUpdate, &_lateList}}) {
        // A list is touched only for a hook the component has and that is not resting. With Update
        // and LateUpdate hooks and LateUpdate resting, only _updateList changes.
        if ((component._hooks & ~component._resting) & hook) {
            if (live) {
                list->Insert(component);
            } else {
                list->Erase(component);
            }
        }
    }
}

Scene::LiveList* Scene::ListOf(unsigned char hook) {
    switch (hook) {
        case Component::kFixedUpdate:
            return &_fixedList;
        case Component::kUpdate:
            return &_updateList;
        case Component::kLateUpdate:
            return &_lateList;
    }
    return nullptr;
}

// To be called after _resting has really changed: Insert does not look for an existing entry, so a
// repeated call would list the component twice.
void Scene::HookRestingChanged(Component& component, unsigned char hook) {
    LiveList* list = ListOf(hook);
    if (!component._live || _destroyingAll || list == nullptr || (component._hooks & hook) == 0) {
        return;  // the lists take it as it is when it next goes live
    }
    if (component._resting & hook) {
        list->Erase(component);
    } else {
        list->Insert(component);
    }
}

// Has to follow a change to one of these flags unless the component is being taken out anyway, or
// the passes go on by its old state.
void Scene::RefreshLive(Component& component) {
    SetLive(component, component._activeAndEnabled && component._started && !component._destroyed);
}

Scene::EnabledList& Scene::EnabledListOf(std::type_index kind) {
    for (auto& [listed, list] : _enabled) {
        if (listed == kind) {
            return list;
        }
    }
    // Adding a kind can move the other lists in memory, so a reference to one must not be held
    // across a request for a new kind.
    return _enabled.emplace_back(kind, EnabledList{}).second;
}

void Scene::AddEnabled(std::type_index kind, Component& component) {
    EnabledList& list = EnabledListOf(kind);
    list.items.push_back(&component);
    // The newcomer may belong anywhere in the tree, so a list of two or more is sorted again on
    // its next read.
    list.ordered = list.items.size() < 2;
}

void Scene::RemoveEnabled(std::type_index kind, const Component& component) {
    // Removing an entry leaves the others in order, so the ordered flag stays as it is.
    std::erase(EnabledListOf(kind).items, &component);
}

void Scene::HierarchyChanged() {
    for (auto& entry : _enabled) {
        entry.second.ordered = entry.second.items.size() < 2;
    }
}

// Which kinds a component is listed under is recorded only in these lists, so each one is
// searched. The new scene then sorts the component in by its own tree.
void Scene::HandOverEnabled(Component& component, Scene& to) {
    for (auto& [kind, list] : _enabled) {
        if (std::find(list.items.begin(), list.items.end(), &component) != list.items.end()) {
            std::erase(list.items, &component);
            to.AddEnabled(kind, component);
        }
    }
}

namespace {
// Where a component sits in the tree: the sibling index of each object from the root down, then its place
// among the object's components. An object's own components come before its children's.
std::vector<int> HierarchyKey(const Component& component) {
    std::vector<int> key;
    for (const GameObject* object = &component.GetGameObject(); object != nullptr;
         object = object->Parent()) {
        key.push_back(object->SiblingIndex());
    }
    std::reverse(key.begin(), key.end());
    const auto& components = component.GetGameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) {
            // Offsets from INT_MIN stay below any sibling index. With sibling indices 1 and 0, the
            // third component gets {1, 0, INT_MIN + 2}, which sorts before {1, 0, 0, INT_MIN}, the
            // first component of the first child.
            key.push_back(INT_MIN + static_cast<int>(i));
            break;
        }
    }
    return key;
}
}  // namespace

const std::vector<Component*>& Scene::Enabled(std::type_index kind) {
    EnabledList& list = EnabledListOf(kind);
    if (!list.ordered) {
        // The keys are built once per component; building them in the comparison would walk up the
        // tree again for every pair compared.
        std::vector<std::pair<std::vector<int>, Component*>> keyed;
        keyed.reserve(list.items.size());
        for (Component* component : list.items) {
            keyed.emplace_back(HierarchyKey(*component), component);
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            list.items[i] = keyed[i].second;
        }
        list.ordered = true;
    }
    // This is the list itself, not a copy: enabling or disabling a component of this kind while
    // looping over it changes it underfoot.
    return list.items;
}

void Scene::ComponentList::Remove(const Component* component) {
    for (auto*& slot : items) {
        // Emptied instead of erased, so loops that walk the registry by index keep their place.
        if (slot == component) {
            slot = nullptr;
            dirty = true;
        }
    }
}

void Scene::ComponentList::Compact() {
    if (dirty) {
        std::erase(items, nullptr);
        dirty = false;
    }
}

void Scene::Unregister(Component& component) {
    _registry.Remove(&component);
    // Not RefreshLive: the component may still be active and started, yet has to leave the live
    // lists all the same.
    SetLive(component, false);
}

void Scene::QueueStart(Component& component) {
    if (!component._startQueued) {
        component._startQueued = true;
        _pendingStarts.push_back(&component);
    }
}

void Scene::BeginBuild() {
    _building = true;
}

void Scene::EndBuild() {
    _building = false;
    // Inject every component first, in creation order, then wake the active ones.
    for (std::size_t i = 0; i < _registry.items.size(); ++i) {
        Component* component = _registry.items[i];
        if (component && !component->_constructed) {
            component->_constructed = true;
            component->Construct(_container);
        }
    }
    // Works from the roots down, since a child needs its parent's final state. Children of an
    // inactive object are visited too: one that is active itself still ends up inactive in the
    // hierarchy.
    std::function<void(GameObject&, bool)> wake = [&](GameObject& object, bool parentActive) {
        object._activeInHierarchy = parentActive && object._activeSelf;
        if (object._activeInHierarchy) {
            for (std::size_t i = 0; i < object._components.size(); ++i) {
                object.EnableComponent(*object._components[i]);
            }
        }
        for (std::size_t i = 0; i < object._children.size(); ++i) {
            wake(*object._children[i], object._activeInHierarchy);
        }
    };
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        wake(*_roots[i], true);
    }
}

void Scene::RunStarts() {
    // Components started here may add others; they start in the same pass.
    while (!_pendingStarts.empty()) {
        // Moved out so that a Start can queue more components without disturbing the loop over
        // this batch.
        auto batch = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (Component* component : batch) {
            // Cleared even if the component is then skipped, so that QueueStart accepts it again
            // later.
            component->_startQueued = false;
            if (component->_activeAndEnabled && !component->_started && !component->_destroyed) {
                // Set before RefreshLive, which reads it, so the component can be in its live
                // lists by the time Start runs.
                component->_started = true;
                RefreshLive(*component);
                component->Start();
            }
        }
    }
}

template <typename Call>
void Scene::RunPass(LiveList& list, Call call) {
    // While this is set, DestroyImmediate leaves its nulls in the registry instead of compacting
    // it.
    _inPass = true;
    // Components registered during the pass join on the next frame, after their Start. One that stops or
    // starts running during the pass is skipped or run when the pass reaches its place, as the flags say
    // then.
    const std::uint64_t registeredBefore = _nextOrder;
    std::size_t i = 0;
    while (i < list.items.size()) {
        Component* component = list.items[i];
        // Read before the call, because the component may have left the list when it returns.
        const std::uint64_t order = component->_order;
        // The list is sorted by order, so the first component that is too new ends the pass.
        if (order >= registeredBefore) {
            break;
        }
        const std::uint64_t changes = list.changes;
        call(*component);
        if (list.changes == changes) {
            ++i;
        } else {
            // Finds the first entry after the one just run. With orders 3, 5, 8 and 3 removed
            // while 5 runs, the list is 5, 8 and the search gives index 1, which is 8; a plain ++i
            // would give 2 and skip it.
            i = static_cast<std::size_t>(
                std::upper_bound(list.items.begin(), list.items.end(), order,
                                 [](std::uint64_t o, const Component* c) { return o < c->_order; }) -
                list.items.begin());
        }
    }
    _inPass = false;
}

void Scene::RunFixedUpdate() {
    RunPass(_fixedList, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunPass(_updateList, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunPass(_lateList, [](Component& c) { c.LateUpdate(); });
}

void Scene::ForEachComponent(const std::function<void(Component&)>& action) {
    // Taken once, so components the action adds are not visited in this round.
    const std::size_t count = _registry.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = _registry.items[i]; component && !component->_destroyed) {
            action(*component);
        }
    }
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyPending) {
        return;
    }
    // Makes a second Destroy of the same object do nothing, so it is queued once.
    object._destroyPending = true;
    _destroyObjects.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroyed || std::find(_destroyComponents.begin(), _destroyComponents.end(), &component) !=
                                    _destroyComponents.end()) {
        return;
    }
    _destroyComponents.push_back(&component);
}

// Runs the handlers for a whole subtree but frees nothing; the objects stay in the tree until
// DestroyImmediate detaches them. OnDestroy is called only on components that have been awoken.
void Scene::Teardown(GameObject& object) {
    // Disable top-down, then destroy bottom-up: children are gone before their parent's OnDestroy.
    object._destroyPending = true;
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._activeAndEnabled) {
            component.SetActiveAndEnabled(false);
            component.OnDisable();
        }
        _world.ForgetComponent(&component);
    }
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        Teardown(*object._children[i]);
    }
    for (auto& component : object._components) {
        if (!component->_destroyed) {
            // Set before OnDestroy, so a Destroy of this component from its own handler returns at
            // once.
            component->_destroyed = true;
            if (component->_awoken) {
                component->OnDestroy();
            }
            _world.ForgetComponent(component.get());
        }
    }
}

void Scene::DetachFromOwner(GameObject& object, std::unique_ptr<GameObject>& out) {
    auto& siblings = object._parent ? object._parent->_children : _roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &object) {
            // Ownership moves to the caller before the slot is erased, so the object outlives its
            // place in the tree and the caller decides when it is freed.
            out = std::move(*it);
            siblings.erase(it);
            return;
        }
    }
}

namespace {
void CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (const auto& component : object.Components()) {
        out.push_back(component.get());
    }
    for (const auto& child : object.Children()) {
        CollectComponents(*child, out);
    }
}
}  // namespace

void Scene::DestroyImmediate(GameObject& object) {
    Teardown(object);
    if (_destroyingAll) {
        // Every list is dropped once the last root is gone; searching them for each root's components
        // would cost the whole scene once per root.
        std::unique_ptr<GameObject> owned;
        DetachFromOwner(object, owned);
        return;
    }
    std::vector<Component*> deadList;
    CollectComponents(object, deadList);
    // A set lets a single scan clear the registry: with 10,000 components and 50 dead ones that is
    // 10,000 look-ups instead of up to 500,000 comparisons.
    const std::unordered_set<Component*> dead(deadList.begin(), deadList.end());
    for (auto*& slot : _registry.items) {
        if (slot && dead.contains(slot)) {
            slot = nullptr;
            _registry.dirty = true;
        }
    }
    for (Component* component : deadList) {
        // Must come before the objects are freed, since leaving the live lists reads the
        // component's hooks and order.
        SetLive(*component, false);
    }
    std::erase_if(_pendingStarts, [&](Component* c) { return dead.contains(c); });
    std::erase_if(_destroyComponents, [&](Component* c) { return dead.contains(c); });
    std::unique_ptr<GameObject> owned;
    DetachFromOwner(object, owned);
    // Freed only after the subtree has left the registry, the live lists and the component queues,
    // and is no longer reachable from the tree.
    owned.reset();
    if (!_inPass) {
        CompactRegistry();
    }
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; loop until nothing is pending.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // The handlers below may queue more components; those land in the emptied member and are
        // taken by the next round of the outer loop.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* component : components) {
            if (component->_destroyed) {
                continue;
            }
            if (component->_activeAndEnabled) {
                component->SetActiveAndEnabled(false);
                component->OnDisable();
            }
            component->_destroyed = true;
            if (component->_awoken) {
                component->OnDestroy();
            }
            _world.ForgetComponent(component);
            // Fetched while the component still exists. The erase from this list at the end frees
            // it, so it has to be the last step.
            auto& owned = component->_gameObject->_components;
            Unregister(*component);
            std::erase_if(_pendingStarts, [&](Component* c) { return c == component; });
            std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (GameObject* object : objects) {
            // An object whose ancestor is also queued goes with the ancestor.
            bool ancestorQueued = false;
            for (auto* p = object->_parent; p; p = p->_parent) {
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) {
                    ancestorQueued = true;
                }
            }
            if (!ancestorQueued) {
                DestroyImmediate(*object);
            }
        }
    }
}

void Scene::CompactRegistry() {
    _registry.Compact();
}

void Scene::DestroyAll() {
    _destroyingAll = true;
    // Taking the last root keeps each removal short, and reading the list again each time also
    // catches roots that a handler creates meanwhile.
    while (!_roots.empty()) {
        DestroyImmediate(*_roots.back());
    }
    _destroyingAll = false;
    _registry.items.clear();
    for (auto* list : {&_fixedList, &_updateList, &_lateList}) {
        list->items.clear();
    }
    _pendingStarts.clear();
    _destroyObjects.clear();
    _destroyComponents.clear();
}

// Returns the first match, inactive objects included, or null. A path settles on the first root
// with the right name and does not go back: if two roots are called A and only the second has a
// child B, "A/B" finds nothing.
GameObject* Scene::FindObject(const std::string& nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash != std::string::npos) {
        GameObject* current = nullptr;
        std::size_t start = 0;
        while (start <= nameOrPath.size()) {
            const auto end = nameOrPath.find('/', start);
            // For "Parent/Child" the first round has end 6 and takes "Parent", then start becomes
            // 7; the second finds no slash, takes the rest and returns.
            const std::string part = nameOrPath.substr(start, end == std::string::npos ? end : end - start);
            if (!current) {
                for (const auto& root : _roots) {
                    if (root->Name() == part) {
                        current = root.get();
                        break;
                    }
                }
            } else {
                current = current->FindChild(part);
            }
            if (!current || end == std::string::npos) {
                return current;
            }
            start = end + 1;
        }
        return current;
    }
    // Tests an object before its children, so a match higher up a branch wins over one below it,
    // and an earlier root wins over a later one.
    std::function<GameObject*(GameObject&)> search = [&](GameObject& object) -> GameObject* {
        if (object.Name() == nameOrPath) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (auto* found = search(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& root : _roots) {
        if (auto* found = search(*root)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Engine
