#pragma once
// One running game: time, the seeded random source, the project-wide container, the routine scheduler, the
// tweens, the project scene (objects that survive scene changes) and the active scene with the scene list.
//
// One frame (Tick), in order: frame systems (input, loaders) → pending Starts → fixed steps → Update →
// routines → tweens → LateUpdate → deferred destroys → a requested scene change → render.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/MemoryResource.h"

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/FrameHold.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Tape.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace Engine {

// Something the world runs at the start of every frame, before any component (input dispatch, content
// loading).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame(World& world) = 0;
};

// Draws the world at the end of every frame (window or offscreen); headless runs have none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(World& world) = 0;
};

struct WorldOptions {
    std::uint64_t seed = 1;
    double fixedDeltaTime = 0.02;
};

class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }

    // Where the frame clock and the random source stand: a second world given this continues exactly as
    // this one would (a level played again from its start on a world of its own).
    struct FrameState {
        Time time;
        Random random;
        double fixedAccumulator = 0.0;
    };
    FrameState SaveFrameState() const { return {_time, _random, _fixedAccumulator}; }
    void RestoreFrameState(const FrameState& state);
    Container& ProjectContainer() { return _projectContainer; }
    RoutineScheduler& Routines() { return _routines; }
    TweenRunner& Tweens() { return _tweens; }
    std::pmr::memory_resource& ComponentMemory() { return _componentMemory; }

    Scene& ProjectScene() { return *_projectScene; }
    Scene& ActiveScene() { return *_activeScene; }

    // Scenes by name; the build index is the order of registration.
    int RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Takes effect at the end of the current frame (or at once with LoadSceneNow outside a frame).
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    void LoadSceneNow(const std::string& name);
    Event<Scene&> SceneLoaded;

    // Moves a root object (with its subtree) into the project scene, so it survives scene changes.
    void DontDestroyOnLoad(GameObject& object);

    void AddFrameSystem(FrameSystem& system);
    void RemoveFrameSystem(FrameSystem& system);
    void SetRenderer(Renderer* renderer) { _renderer = renderer; }
    // Told of every frame's time step and every platform notification as they come (a recording of the
    // run); null: none.
    void SetTapeListener(TapeListener* listener) { _tape = listener; }

    // Runs one frame that lasted realDelta real seconds.
    void Tick(double realDelta);
    bool InFrame() const { return _inFrame; }

    // Platform notifications, passed to every live component.
    void RaiseApplicationPause(bool paused);
    void RaiseApplicationQuit();
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // Called when a component is gone: its routines and tweens end with it.
    void ForgetComponent(const Component* component);

    // While a hold lives the window shows no frame (for a while): a start-up scene only passing on to the
    // next would flash by. Headless runs ignore it.
    FrameHold HoldFrames() { return FrameHold(_frameHolds); }
    bool FramesHeld() const { return _frameHolds > 0; }

private:
    void ChangeScene(std::size_t index);

    // Declared first: they must outlive every scene's components.
    int _frameHolds = 0;
    std::pmr::unsynchronized_pool_resource _componentMemory;
    Time _time;
    Random _random;
    Container _projectContainer;
    RoutineScheduler _routines;
    TweenRunner _tweens;
    std::unique_ptr<Scene> _projectScene;
    std::unique_ptr<Scene> _activeScene;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> _scenes;
    int _pendingScene = -1;
    std::vector<FrameSystem*> _systems;
    // The systems a frame began with (one added or removed meanwhile counts from the next frame), kept so
    // a frame allocates nothing for it.
    std::vector<FrameSystem*> _frameSystems;
    Renderer* _renderer = nullptr;
    TapeListener* _tape = nullptr;
    double _fixedAccumulator = 0.0;
    bool _inFrame = false;
    bool _quitRequested = false;
};

}  // namespace Engine
