/*
 * Runs one game: it owns the clock, random source, routines, tweens and two scenes, and Tick
 * drives them through a frame in a fixed order. Scenes are registered as builder functions, and a
 * change destroys the active scene and builds the next one in its place. A change requested during
 * a frame waits until the passes over both scenes are done. The project scene stays, and objects
 * moved into it keep their registrations and pending Starts.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Log.h"

namespace Engine {

// An empty scene with build index -1 stands in as the active one, so Tick needs no null check
// before the first load.
World::World(WorldOptions options)
    : _random(options.seed),
      _routines(_time),
      _projectScene(std::make_unique<Scene>(*this, "ProjectScene", -1, &_projectContainer)),
      _activeScene(std::make_unique<Scene>(*this, "Empty", -1, &_projectContainer)) {
    _time.SetFixedDeltaTime(options.fixedDeltaTime);
}

// Objects are destroyed while every member still exists, the active scene's first, so they can
// still reach the project scene.
World::~World() {
    _activeScene->DestroyAll();
    _projectScene->DestroyAll();
}

void World::RestoreFrameState(const FrameState& state) {
    _time = state.time;
    _random = state.random;
    // The remainder matters as well: with a step of 0.02, a 0.01 frame runs a fixed step if 0.015
    // was left over, but none if 0 was.
    _fixedAccumulator = state.fixedAccumulator;
}

// Names aren't checked for duplicates; loading by name takes the first match, while a later one is
// reachable by its index.
int World::RegisterScene(const std::string& name, SceneBuilder builder) {
    _scenes.push_back({name, std::move(builder)});
    return static_cast<int>(_scenes.size()) - 1;
}

bool World::HasScene(const std::string& name) const {
    return std::any_of(_scenes.begin(), _scenes.end(), [&](const SceneEntry& e) { return e.name == name; });
}

bool World::LoadScene(const std::string& name) {
    for (std::size_t i = 0; i < _scenes.size(); ++i) {
        if (_scenes[i].name == name) {
            return LoadScene(static_cast<int>(i));
        }
    }
    Log::Error(Log::Cat("Scene: no scene named \"", name, "\""));
    return false;
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(_scenes.size())) {
        Log::Error(Log::Cat("Scene: no scene with build index ", buildIndex));
        return false;
    }
    // Within a frame this is only a request: a later one replaces it, and true means accepted, not
    // loaded.
    _pendingScene = buildIndex;
    if (!_inFrame) {
        ChangeScene(static_cast<std::size_t>(_pendingScene));
        _pendingScene = -1;
    }
    return true;
}

void World::LoadSceneNow(const std::string& name) {
    const bool inFrame = _inFrame;
    _inFrame = false;
    LoadScene(name);
    _inFrame = inFrame;
}

// The old objects are gone before the new scene is built, and SceneLoaded fires only once the
// build has ended.
void World::ChangeScene(std::size_t index) {
    _activeScene->DestroyAll();
    _activeScene =
        std::make_unique<Scene>(*this, _scenes[index].name, static_cast<int>(index), &_projectContainer);
    Scene& scene = *_activeScene;
    scene.BeginBuild();
    _scenes[index].builder(scene);
    scene.EndBuild();
    SceneLoaded.Invoke(scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Warning(Log::Cat("DontDestroyOnLoad only works for root objects: ", object.Name()));
        return;
    }
    Scene& from = object.GetScene();
    if (&from == _projectScene.get()) {
        return;
    }
    std::unique_ptr<GameObject> owned;
    from.DetachFromOwner(object, owned);
    if (!owned) {
        return;
    }
    // Move the registrations of the whole subtree along with it.
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        // The scene pointer, registrations, enabled state and queued Start must all move together;
        // anything left behind would keep the old scene pointing at an object it no longer owns.
        o._scene = _projectScene.get();
        for (const auto& component : o.Components()) {
            from.Unregister(*component);
            _projectScene->Register(*component);
            from.HandOverEnabled(*component, *_projectScene);
            // A Start that hasn't run yet changes queues, so it still runs, now from the project
            // scene.
            if (component->_startQueued) {
                std::erase(from._pendingStarts, component.get());
                _projectScene->_pendingStarts.push_back(component.get());
            }
        }
        for (const auto& child : o.Children()) {
            move(*child);
        }
    };
    move(*owned);
    // During a pass over the registry its entries must not shift, so compaction is left out here.
    if (!from._inPass) {
        from.CompactRegistry();
    }
    _projectScene->TakeRoot(std::move(owned));
}

void World::AddFrameSystem(FrameSystem& system) {
    // Only the pointer is kept; the system must be removed before it is destroyed.
    _systems.push_back(&system);
}
void World::RemoveFrameSystem(FrameSystem& system) {
    std::erase(_systems, &system);
}

void World::Tick(double realDelta) {
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = TapeEntry::Kind::Frame;
        entry.delta = realDelta;
        _tape->Record(entry);
    }
    _inFrame = true;
    _time.BeginFrame(realDelta);
    _frameSystems.assign(_systems.begin(), _systems.end());
    for (auto* system : _frameSystems) {
        system->BeginFrame(*this);
    }
    Scene* scenes[] = {_projectScene.get(), _activeScene.get()};
    for (auto* scene : scenes) {
        scene->RunStarts();
    }
    // Fixed steps run on scaled time: a 0.05 frame with a step of 0.02 runs two and carries 0.01
    // over. The 1e-9 below keeps rounding from delaying a step that is due.
    _fixedAccumulator += _time.DeltaTime();
    const double fixedStep = _time.FixedDeltaTime();
    int fixedSteps = 0;
    while (_fixedAccumulator + 1e-9 >= fixedStep && fixedSteps < 8) {
        _fixedAccumulator -= fixedStep;
        ++fixedSteps;
        for (auto* scene : scenes) {
            scene->RunFixedUpdate();
        }
    }
    // At the default limits a hitch adds up to a third of a second, about 16 steps; 8 run and the
    // rest is dropped.
    if (fixedSteps == 8) {
        _fixedAccumulator = 0.0;  // never spiral after a long hitch
    }
    for (auto* scene : scenes) {
        scene->RunUpdate();
    }
    _routines.Tick();
    _tweens.Tick(_time);
    for (auto* scene : scenes) {
        scene->RunLateUpdate();
    }
    for (auto* scene : scenes) {
        scene->FlushDestroyed();
    }
    _inFrame = false;
    // No pass is using the scenes now, so the active one can be replaced. The renderer then draws
    // the new scene in this same frame.
    if (_pendingScene >= 0) {
        const auto index = static_cast<std::size_t>(_pendingScene);
        _pendingScene = -1;
        ChangeScene(index);
    }
    if (_renderer) {
        _renderer->Render(*this);
    }
}

void World::RaiseApplicationPause(bool paused) {
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = TapeEntry::Kind::Pause;
        entry.paused = paused;
        _tape->Record(entry);
    }
    for (auto* scene : {_projectScene.get(), _activeScene.get()}) {
        scene->ForEachComponent([&](Component& c) {
            if (c.IsActiveAndEnabled()) {
                c.OnApplicationPause(paused);
            }
        });
    }
}

void World::RaiseApplicationQuit() {
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = TapeEntry::Kind::Quit;
        _tape->Record(entry);
    }
    // Set before the handlers run, so they already see QuitRequested as true.
    _quitRequested = true;
    for (auto* scene : {_projectScene.get(), _activeScene.get()}) {
        scene->ForEachComponent([&](Component& c) {
            if (c.IsActiveAndEnabled()) {
                c.OnApplicationQuit();
            }
        });
    }
}

// Tweens are matched by the owner given to SetOwner; one without it keeps running and must not
// capture the component.
void World::ForgetComponent(const Component* component) {
    _routines.StopAll(component);
    _tweens.KillOwner(component);
}

}  // namespace Engine
