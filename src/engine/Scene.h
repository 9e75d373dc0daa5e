#pragma once
// A scene owns a tree of objects, a container of scene-wide services and the per-frame passes over its
// components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Container.h"
#include "engine/GameObject.h"

namespace Engine {

class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex, const Container* parentContainer);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    World& GetWorld() const { return _world; }
    Container& GetContainer() { return _container; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deferred: the object (or component) works on until the end of the frame, then is disabled and
    // destroyed.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys at once, outside the frame passes (scene teardown, tests).
    void DestroyImmediate(GameObject& object);

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    // Depth-first search by name; "Parent/Child" paths are followed from the roots.
    GameObject* FindObject(const std::string& nameOrPath) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (auto* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    // Components of the kinds the frame code asks for all the time (cameras, canvases, touch areas) list
    // themselves here from OnEnable to OnDisable, so a look-up reads a short list instead of walking every
    // object with a type test. Listed in hierarchy order, the order FindObjectsOfType gives.
    void AddEnabled(std::type_index kind, Component& component);
    void RemoveEnabled(std::type_index kind, const Component& component);
    const std::vector<Component*>& Enabled(std::type_index kind);

    // While a scene is being built, Construct/Awake/OnEnable wait until EndBuild, so every object and binding
    // exists before any component runs.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return _building; }

    // Frame passes, called by the world.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void ForEachComponent(const std::function<void(Component&)>& action);
    // Destroys everything at once (scene unload).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;
    void Register(Component& component);
    void QueueStart(Component& component);
    void Teardown(GameObject& object);
    void DetachFromOwner(GameObject& object, std::unique_ptr<GameObject>& out);
    void CompactRegistry();
    void TakeRoot(std::unique_ptr<GameObject> object);
    // An object moved in the tree: the enabled lists are put back in hierarchy order on their next read.
    void HierarchyChanged();
    // A component moving to another scene takes its enabled-list entries along.
    void HandOverEnabled(Component& component, Scene& to);

    World& _world;
    std::string _name;
    int _buildIndex;
    Container _container;
    std::vector<std::unique_ptr<GameObject>> _roots;
    // Every registered component in creation order. Removal leaves a null that is compacted outside the
    // passes.
    struct ComponentList {
        std::vector<Component*> items;
        bool dirty = false;
        void Remove(const Component* component);
        void Compact();
    };
    // The components with one per-frame hook that would run now (active and enabled, started), in creation
    // order. Most pooled objects wait inactive, so a pass reads only the few that run instead of testing
    // every component it has. `changes` counts insertions and removals, so a pass notices them and finds its
    // place.
    struct LiveList {
        std::vector<Component*> items;
        std::uint64_t changes = 0;
        void Insert(Component& component);
        void Erase(const Component& component);
        static bool Before(const Component* component, std::uint64_t order);
    };
    void Unregister(Component& component);
    // Puts a component in or out of the per-hook lists after its activity, start or registration changed.
    void RefreshLive(Component& component);
    void SetLive(Component& component, bool live);
    // A live component's hook started or stopped resting: it leaves or joins that hook's list.
    void HookRestingChanged(Component& component, unsigned char hook);
    LiveList* ListOf(unsigned char hook);
    template <typename Call>
    void RunPass(LiveList& list, Call call);
    ComponentList _registry;
    LiveList _fixedList;
    LiveList _updateList;
    LiveList _lateList;
    std::uint64_t _nextOrder = 0;
    std::vector<Component*> _pendingStarts;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<Component*> _buildQueue;
    struct EnabledList {
        std::vector<Component*> items;
        bool ordered = true;
    };
    EnabledList& EnabledListOf(std::type_index kind);
    std::vector<std::pair<std::type_index, EnabledList>> _enabled;
    bool _building = false;
    bool _destroyingAll = false;  // the lists hold destroyed components until DestroyAll clears them
    bool _inPass = false;         // an update pass is walking the registry: do not compact it
    friend class World;
};

}  // namespace Engine
