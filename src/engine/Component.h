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

#include <string>

#include "engine/Routine.h"

namespace Engine {

class Container;
class GameObject;
class Random;
class Scene;
class Time;
class Transform;
class World;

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
    const Time& GetTime() const;
    Random& GetRandom() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }
    bool IsDestroyed() const { return _destroyed; }
    bool HasStarted() const { return _started; }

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

private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _activeAndEnabled = false;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _constructed = false;
    unsigned char _hooks = kFixedUpdate | kUpdate | kLateUpdate;
};

}  // namespace Engine
