#pragma once
// The base of every behaviour attached to a GameObject. Hooks, in the order the world calls them:
//   Construct(container)  right after creation (services are injected here)
//   Awake                 once, when the object is first active
//   OnEnable              each time it becomes active and enabled
//   Start                 once, before its first Update (at the start of the next frame)
//   FixedUpdate / Update / LateUpdate   every frame while active and enabled
//   OnDisable             each time it stops being active and enabled
//   OnDestroy             once, at the end of the frame in which it (or its object) was destroyed
// OnApplicationPause / OnApplicationQuit come from the platform (window focus, minimising, closing).

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Routine.h"

namespace Engine {

class Container;
class GameObject;
class Random;
class Scene;
class Time;
class Transform;
class World;

// The kinds of component the frame code tests for on every object it walks (hit tests, canvas groups,
// layout, the animator's skeleton). A type of such a kind marks itself when it is constructed, so a test
// for it is a bit test; a dynamic_cast compares type names all along the class tree.
enum class ComponentKind : unsigned char {
    Graphic = 1,
    Canvas = 2,
    CanvasGroup = 4,
    RectTransform = 8,
    Selectable = 16,
    SkeletonHolder = 32,
};
// Specialised beside each type that marks itself: `value` is its kind, and `exact` says that a component
// of that kind is always of that type (false for a mix-in beside the component's own base).
template <typename T>
struct ComponentKindOf;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    World& GetWorld() const;
    // Read by most updates: kept on the component, the world's clock never changes for it.
    const Time& GetTime() const { return *_time; }
    Random& GetRandom() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }
    bool IsDestroyed() const { return _destroyed; }
    bool HasStarted() const { return _started; }
    bool HasKind(ComponentKind kind) const { return (_kinds & static_cast<unsigned char>(kind)) != 0; }

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks.
    virtual void Construct(Container& /*container*/) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Which per-frame hooks a component type overrides; only those are called (see GameObject::AddComponent).
    enum Hook : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

protected:
    // Called by the constructor of a type of that kind.
    void MarkKind(ComponentKind kind) { _kinds |= static_cast<unsigned char>(kind); }
    // A per-frame hook with nothing to do until something changes (an empty cooking slot, an effect that has
    // played) rests: its pass skips the component until the component wakes it. Only for a hook that would
    // do nothing at all while resting, so who runs what is the same as calling it every frame; waking puts
    // it back in its place of the pass, which reaches it in the same frame if it has not passed it yet.
    void SetHookResting(Hook hook, bool resting);
    bool HookResting(Hook hook) const { return (_resting & hook) != 0; }

private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    // Sets _activeAndEnabled and tells the scene, which lists only live components in its update passes.
    void SetActiveAndEnabled(bool value);

    GameObject* _gameObject = nullptr;
    const Time* _time = nullptr;
    std::uint64_t _order = 0;  // registration order in its scene: the order of the update passes
    bool _enabled = true;
    bool _activeAndEnabled = false;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _constructed = false;
    bool _live = false;  // in its scene's per-hook lists: active and enabled, started, registered
    unsigned char _hooks = kFixedUpdate | kUpdate | kLateUpdate;
    unsigned char _resting = 0;  // hooks resting now: out of their passes while live
    unsigned char _kinds = 0;
};

// dynamic_cast<T*>(component), quick for the kinds above: a component not of the kind is told by a bit. A
// kind whose types are told apart by their bits (`Cast`) needs no dynamic_cast at all: a cross-cast to a
// mix-in walks the whole class tree.
template <typename T, typename From>
requires std::is_base_of_v<Component, std::remove_const_t<From>> T* ComponentCast(From* component) {
    using Kind = ComponentKindOf<std::remove_const_t<T>>;
    if constexpr (requires { Kind::value; }) {
        if (component == nullptr || !component->HasKind(Kind::value)) {
            return nullptr;
        }
        if constexpr (Kind::exact) {
            return static_cast<T*>(component);
        } else if constexpr (requires(Component * c) { Kind::Cast(c); }) {
            return Kind::Cast(const_cast<Component*>(static_cast<const Component*>(component)));
        }
    }
    if constexpr (std::is_final_v<std::remove_const_t<T>>) {
        // Nothing derives from a final type: its own type's identity answers, no walk up the class tree (the
        // bot and the level look their kitchen's stations and sources up among every component of a scene).
        if (component == nullptr || typeid(*component) != typeid(std::remove_const_t<T>)) {
            return nullptr;
        }
        return static_cast<T*>(component);
    }
    return dynamic_cast<T*>(component);
}

}  // namespace Engine
