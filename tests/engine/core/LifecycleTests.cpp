/*
 * Checks when component hooks run, how scene changes are timed and how the container resolves
 * services. Most lifecycle tests attach a Recorder that appends label and hook name to a shared
 * log, step the test world by frames, then compare the whole log, so order and absence are both
 * tested. Small component structs inside the tests act from their own Update, which lets a test
 * change the world in the middle of a pass. The container tests bind objects by type and look them
 * up through a scene container that falls back to a project container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Container.h"
#include "support/TestWorld.h"

namespace {

// Records every hook it gets, prefixed with its label.
class Recorder : public Engine::Component {
public:
    // Keeps a reference to the caller's log but owns its label, so the log has to outlive the
    // component while the label may be a temporary.
    Recorder(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}
    void Construct(Engine::Container&) override { Record("Construct"); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    // Counted and never logged, so a whole-log comparison does not depend on how many fixed steps
    // fall into a frame.
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        if (recordUpdates) {
            Record("Update");
        }
    }
    void LateUpdate() override {
        if (recordUpdates) {
            Record("LateUpdate");
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    int updates = 0;
    int fixedUpdates = 0;
    // Off by default so that tests stepping several frames can compare a short log; the updates
    // counter rises either way. Tests that care about the order within a pass switch it on.
    bool recordUpdates = false;

private:
    // Joins label and hook with a dot, so label "A" and hook "Awake" give "A.Awake", the form the
    // expected logs are written in.
    void Record(const std::string& hook) { _log.push_back(_label + "." + hook); }
    std::vector<std::string>& _log;
    std::string _label;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    auto& object = world.Create("A");
    auto& recorder = object.AddComponent<Recorder>(log, "A");
    // No frame has run yet: adding a component to an active object constructs, wakes and enables
    // it within the AddComponent call.
    EXPECT_EQ(log, (Log{"A.Construct", "A.Awake", "A.OnEnable"}));
    recorder.recordUpdates = true;
    world.Frames(1);
    // Start, the first Update and LateUpdate all fall in the same frame, in that order.
    EXPECT_EQ(log, (Log{"A.Construct", "A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, SceneBuildInjectsEverythingBeforeAnyAwake) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    world.World().RegisterScene("Level", [&](Engine::Scene& scene) {
        auto& a = scene.CreateObject("A");
        a.AddComponent<Recorder>(log, "A");
        auto& b = scene.CreateObject("B", &a);
        b.AddComponent<Recorder>(log, "B");
        auto& hidden = scene.CreateObject("Hidden");
        // Deactivated before the component is added, so H is constructed but must not wake or be
        // enabled.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(log, "H");
    });
    world.World().LoadScene("Level");
    // All three Constructs come before the first Awake, so A's Awake could already rely on B being
    // injected. After that each active object gets its Awake and OnEnable as a pair, parent A
    // before child B. H stops after Construct.
    EXPECT_EQ(log, (Log{"A.Construct", "B.Construct", "H.Construct", "A.Awake", "A.OnEnable", "B.Awake",
                        "B.OnEnable"}));
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    auto& parent = world.Create("Parent");
    parent.AddComponent<Recorder>(log, "P");
    auto& child = world.Create("Child", &parent);
    child.AddComponent<Recorder>(log, "C");

    // A component that destroys the parent during Update: everything still exists for the rest of the frame.
    struct Killer : Engine::Component {
        Engine::GameObject* target = nullptr;
        bool sawTargetAlive = false;
        void Update() override {
            if (target) {
                // Destroy only queues the request here, which is why the lookup on the following
                // line must still find the child.
                GetScene().Destroy(*target);
                sawTargetAlive = GetScene().FindObject("Child") != nullptr;
                // Cleared so the request is made once, however many frames follow.
                target = nullptr;
            }
        }
    };
    auto& killer = world.Create("Killer").AddComponent<Killer>();
    // Lets the components start, so that after the clear the log holds nothing but the hooks
    // caused by the destruction.
    world.Frames(1);
    log.clear();
    killer.target = &parent;
    world.Frames(1);
    EXPECT_TRUE(killer.sawTargetAlive);
    // Disabling goes from parent to child and OnDestroy from child to parent, so a child's
    // OnDestroy runs before its parent's.
    EXPECT_EQ(log, (Log{"P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
    EXPECT_EQ(world.Scene().FindObject("Parent"), nullptr);
    EXPECT_EQ(world.Scene().FindObject("Child"), nullptr);
}

TEST(Lifecycle, DeactivatingStopsUpdatesAndReactivatingResumesThem) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    auto& parent = world.Create("Parent");
    auto& child = world.Create("Child", &parent);
    auto& recorder = child.AddComponent<Recorder>(log, "C");
    world.Frames(2);
    EXPECT_EQ(recorder.updates, 2);
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Deactivating the parent leaves the child's own flag set; that flag is what lets the child
    // come back when the parent does.
    EXPECT_TRUE(child.ActiveSelf());
    world.Frames(3);
    // Three frames passed with the parent inactive, yet the count is still 2 from the frames
    // before.
    EXPECT_EQ(recorder.updates, 2);
    parent.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(recorder.updates, 3);
    // Awake and Start appear once although the object was switched off and on again; only
    // OnDisable and OnEnable repeat.
    EXPECT_EQ(log, (Log{"C.Construct", "C.Awake", "C.OnEnable", "C.Start", "C.OnDisable", "C.OnEnable"}));
}

TEST(Lifecycle, AComponentAddedToAnInactiveObjectWakesWhenActivated) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    auto& object = world.Create("Sleeper");
    object.SetActive(false);
    object.AddComponent<Recorder>(log, "S");
    world.Frames(1);
    // Injection does not wait for activation, while Awake, OnEnable and Start do, even across a
    // whole frame.
    EXPECT_EQ(log, (Log{"S.Construct"}));
    object.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(log, (Log{"S.Construct", "S.Awake", "S.OnEnable", "S.Start"}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdateAndStartUntilEnabled) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    auto& recorder = world.Create("A").AddComponent<Recorder>(log, "A");
    recorder.SetEnabled(false);
    world.Frames(2);
    EXPECT_EQ(recorder.updates, 0);
    // The component was enabled when added, so OnEnable is already in the log before OnDisable.
    // Start is missing because no frame ran while it was enabled.
    EXPECT_EQ(log, (Log{"A.Construct", "A.Awake", "A.OnEnable", "A.OnDisable"}));
    recorder.SetEnabled(true);
    world.Frames(1);
    EXPECT_EQ(recorder.updates, 1);
    // Updates are counted and not logged here, so the held-back Start is the last entry, after the
    // second OnEnable.
    EXPECT_EQ(log.back(), "A.Start");
}

// An update that changes who runs takes effect where the pass has not been yet: a later component switched
// on runs in the same pass, one switched off or destroyed at once is skipped, an earlier one switched off
// (and on again) runs no second time, and one added during the pass runs from the next frame, after its
// Start.
TEST(Lifecycle, AnUpdateThatChangesWhoRunsTakesEffectWhereThePassHasNotBeen) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    struct Switcher : Engine::Component {
        std::function<void()> action;
        void Update() override {
            if (action) {
                // The exchange empties the member before the call, so the action runs in one frame
                // only, and the callable lives in a temporary until the call returns.
                std::exchange(action, nullptr)();
            }
        }
    };
    // Used just to switch recording on below. It also holds D's recorder, so it must not be read
    // after D is destroyed.
    std::vector<Recorder*> recorders;
    auto add = [&](const std::string& label) {
        auto& recorder = world.Create(label).AddComponent<Recorder>(log, label);
        recorders.push_back(&recorder);
        return &recorder.GetGameObject();
    };
    // Creation order sets the update order: A and Z come before the switcher, B to E after it.
    // Moving one of these lines changes which side of the pass it tests.
    Engine::GameObject* a = add("A");
    Engine::GameObject* z = add("Z");
    auto& switcher = world.Create("Switcher").AddComponent<Switcher>();
    Engine::GameObject* b = add("B");
    Engine::GameObject* c = add("C");
    Engine::GameObject* d = add("D");
    add("E");
    world.Frames(1);  // every one has started
    // C has to start before it is switched off, so that waking it during the pass leads to an
    // Update and not to a first Start.
    c->SetActive(false);
    for (auto* recorder : recorders) {
        recorder->recordUpdates = true;
    }
    log.clear();
    Recorder* added = nullptr;
    switcher.action = [&] {
        // A has already updated in this pass; going off and on again must not earn it a second
        // Update.
        a->SetActive(false);
        a->SetActive(true);
        z->SetActive(false);
        b->SetActive(false);
        c->SetActive(true);
        // Unlike Destroy, this runs D's OnDisable and OnDestroy inside the call, so D is gone
        // before the pass would reach it.
        world.Scene().DestroyImmediate(*d);
        // F is constructed, woken and enabled on the spot, but its Start and first Update belong
        // to the next frame.
        added = &world.Create("F").AddComponent<Recorder>(log, "F");
        added->recordUpdates = true;
    };
    world.Frames(1);
    // A and Z update first, then come the hooks caused by the action, then C and E, the ones still
    // ahead and active. Z has an Update but no LateUpdate, because it was off by the time the late
    // pass began. A is active again by then and gets its LateUpdate.
    EXPECT_EQ(log, (Log{"A.Update", "Z.Update", "A.OnDisable", "A.OnEnable", "Z.OnDisable", "B.OnDisable",
                        "C.OnEnable", "D.OnDisable", "D.OnDestroy", "F.Construct", "F.Awake", "F.OnEnable",
                        "C.Update", "E.Update", "A.LateUpdate", "C.LateUpdate", "E.LateUpdate"}));
    log.clear();
    world.Frames(1);
    // F.Start precedes A.Update although F is last in order, so pending Starts run ahead of the
    // update pass and are not mixed into it.
    EXPECT_EQ(log, (Log{"F.Start", "A.Update", "C.Update", "E.Update", "F.Update", "A.LateUpdate",
                        "C.LateUpdate", "E.LateUpdate", "F.LateUpdate"}));
}

// A hook that rests is left out of its pass (the component's other hooks still run). Woken during a pass, it
// runs in that frame only where the pass has not been yet, as an idle update called every frame would have;
// woken while its object is inactive, it runs once the object is active again.
TEST(Lifecycle, ARestingHookIsSkippedUntilWokenAndRejoinsInItsPlace) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    struct Sleeper : Engine::Component {
        Sleeper(Log& log, std::string label) : log(log), label(std::move(label)) {}
        void Update() override {
            log.push_back(label + ".Update");
            // Rests again after each Update, so every wake yields exactly one "Update" entry. Just
            // the Update hook is named, which is why LateUpdate keeps logging.
            SetHookResting(kUpdate, true);
        }
        void LateUpdate() override { log.push_back(label + ".LateUpdate"); }
        void Wake() { SetHookResting(kUpdate, false); }
        Log& log;
        std::string label;
    };
    struct Waker : Engine::Component {
        std::function<void()> action;
        void Update() override {
            if (action) {
                std::exchange(action, nullptr)();
            }
        }
    };
    auto& a = world.Create("A").AddComponent<Sleeper>(log, "A");
    // Created between A and C, so when it acts the pass has already gone by A and has yet to reach
    // C.
    auto& waker = world.Create("W").AddComponent<Waker>();
    auto& c = world.Create("C").AddComponent<Sleeper>(log, "C");
    world.Frames(1);  // each one updates once and rests
    log.clear();
    world.Frames(2);
    // Two frames give two LateUpdates each and no Update, since both went to rest in the frame
    // before the clear.
    EXPECT_EQ(log, (Log{"A.LateUpdate", "C.LateUpdate", "A.LateUpdate", "C.LateUpdate"}));

    log.clear();
    waker.action = [&] {
        a.Wake();
        c.Wake();
    };
    world.Frames(1);
    // Both were woken, but C lies ahead of the waker and updates at once, while A has been passed
    // and must wait.
    EXPECT_EQ(log, (Log{"C.Update", "A.LateUpdate", "C.LateUpdate"}));
    log.clear();
    world.Frames(1);
    // A makes up its Update one frame later. C does not update again, because it went back to rest
    // after the last one.
    EXPECT_EQ(log, (Log{"A.Update", "A.LateUpdate", "C.LateUpdate"}));

    log.clear();
    a.GetGameObject().SetActive(false);
    // Woken while inactive: the hook stops resting, but the inactive object keeps it from running
    // in the next frame.
    a.Wake();
    world.Frames(1);
    EXPECT_EQ(log, (Log{"C.LateUpdate"}));
    a.GetGameObject().SetActive(true);
    log.clear();
    world.Frames(1);
    // The wake was not lost while A was inactive, and A returns to its place ahead of C.
    EXPECT_EQ(log, (Log{"A.Update", "A.LateUpdate", "C.LateUpdate"}));
}

TEST(Lifecycle, FixedUpdateFollowsGameTime) {
    Log log;
    TestWorld world(1, 0.01);  // 100 frames a second
    // A fixed step of 0.02 against frames of 0.01 gives one step for every two frames.
    world.Time().SetFixedDeltaTime(0.02);
    auto& recorder = world.Create("A").AddComponent<Recorder>(log, "A");
    world.Frames(1);  // Start
    world.Advance(1.0);
    // One second divided by 0.02 is 50 steps; the margin of one allows for rounding and for time
    // left over from the first frame.
    EXPECT_NEAR(recorder.fixedUpdates, 50, 1);
    world.Time().SetTimeScale(0.0f);
    const int before = recorder.fixedUpdates;
    world.Advance(1.0);
    // At time scale zero frames still run but game time stands still, so no further fixed step
    // falls due.
    EXPECT_EQ(recorder.fixedUpdates, before);
}

TEST(Lifecycle, ObjectsMarkedToSurviveKeepLivingAcrossSceneChanges) {
    Log log;  // outlives the world, whose teardown still records hooks
    TestWorld world;
    world.World().RegisterScene("Map", [&](Engine::Scene& scene) {
        scene.CreateObject("MapThing").AddComponent<Recorder>(log, "M");
    });
    world.World().RegisterScene("Level", [](Engine::Scene&) {});
    world.World().LoadScene("Map");
    auto& keeper = world.Create("Keeper");
    auto& recorder = keeper.AddComponent<Recorder>(log, "K");
    // Has to come before the next LoadScene. It moves Keeper from the active scene to the project
    // scene, where the lookup below finds it.
    world.World().DontDestroyOnLoad(keeper);
    world.Frames(1);
    world.World().LoadScene("Level");
    world.Frames(2);
    EXPECT_EQ(world.Scene().Name(), "Level");
    EXPECT_EQ(world.World().ProjectScene().FindObject("Keeper"), &keeper);
    // One update before the scene change and two after it, so the component was neither restarted
    // nor skipped.
    EXPECT_EQ(recorder.updates, 3);
    // M shows that the old scene really was torn down; without it, the missing K.OnDestroy would
    // prove little.
    EXPECT_NE(std::find(log.begin(), log.end(), "M.OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "K.OnDestroy"), log.end());
}

TEST(Lifecycle, SceneChangeRequestedDuringAFrameHappensAtItsEnd) {
    TestWorld world;
    world.World().RegisterScene("A", [](Engine::Scene& scene) { scene.CreateObject("InA"); });
    world.World().RegisterScene("B", [](Engine::Scene& scene) { scene.CreateObject("InB"); });
    // Loaded by index: 0 is the first scene registered, which the name seen by the loader confirms
    // to be "A".
    world.World().LoadScene(0);
    struct Loader : Engine::Component {
        std::string seenDuringFrame;
        void Update() override {
            // The string doubles as a flag: it is empty until the first Update, and then holds the
            // scene name, so the load is requested once.
            if (seenDuringFrame.empty()) {
                GetWorld().LoadScene("B");
                // Read after the request on purpose: it must still give the old scene, since the
                // change waits for the end of the frame.
                seenDuringFrame = GetWorld().ActiveScene().Name();
            }
        }
    };
    auto& keeper = world.Create("Loader");
    auto& loader = keeper.AddComponent<Loader>();
    // The loader sits in the scene that is about to be replaced, and the test reads it afterwards,
    // so it has to survive the change.
    world.World().DontDestroyOnLoad(keeper);
    world.Frames(2);
    EXPECT_EQ(loader.seenDuringFrame, "A");
    EXPECT_EQ(world.Scene().Name(), "B");
    EXPECT_NE(world.Scene().FindObject("InB"), nullptr);
}

TEST(Container, SceneBindingFallsBackToProjectBinding) {
    TestWorld world;
    struct Service {
        int value;
    };
    struct Other {};
    Service projectService{1};
    Service sceneService{2};
    Other other;
    world.World().ProjectContainer().Bind(projectService);
    world.World().ProjectContainer().Bind(other);
    // Compares addresses, not values: the container hands out the bound object itself and not a
    // copy.
    EXPECT_EQ(&world.Container().Get<Service>(), &projectService);
    world.Container().Bind(sceneService);
    // The scene binding now hides the project one of the same type, so the lookup yields 2 where
    // it gave 1 before.
    EXPECT_EQ(world.Container().Get<Service>().value, 2);
    EXPECT_EQ(&world.Container().Get<Other>(), &other);
    // The fallback goes one way: the project container does not see what the scene has bound.
    EXPECT_EQ(world.World().ProjectContainer().Get<Service>().value, 1);
    struct Missing {};
    // The two lookups differ on a missing type: TryGet returns null and Get throws.
    EXPECT_EQ(world.Container().TryGet<Missing>(), nullptr);
    EXPECT_THROW(world.Container().Get<Missing>(), std::logic_error);
}

// The name appears as text in the expected error messages below, so renaming the type means
// changing that string too.
struct WiredClock {
    // The initializer is what allows a const WiredClock to be declared without one of its own.
    int now = 5;
};

TEST(Container, ReadOnlyBindingServesOnlyConstLookupsAndMissingOnesNameTheType) {
    Engine::Container project;
    Engine::Container scene(&project);
    const WiredClock clock;
    project.Bind<const WiredClock>(clock);
    EXPECT_EQ(&scene.Get<const WiredClock>(), &clock);
    EXPECT_EQ(scene.TryGet<const WiredClock>(), &clock);
    // A read-only instance is never handed out for writing.
    EXPECT_EQ(scene.TryGet<WiredClock>(), nullptr);
    // Written as try and catch because the message is checked as well as the type of the
    // exception.
    try {
        scene.Get<WiredClock>();
        ADD_FAILURE() << "a mutable lookup of a read-only binding must throw";
    } catch (const Engine::MissingBinding& error) {
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
    }
    // A mutable binding serves both forms.
    WiredClock mutableClock;
    scene.Bind(mutableClock);
    EXPECT_EQ(&scene.Get<WiredClock>(), &mutableClock);
    EXPECT_EQ(&scene.Get<const WiredClock>(), &mutableClock);
    // Removing the scene's mutable binding uncovers the read-only one in the project, which the
    // next lookup must find again.
    scene.Unbind<WiredClock>();
    EXPECT_EQ(&scene.Get<const WiredClock>(), &clock);

    project.Unbind<WiredClock>();
    // Each lookup is paired with a piece of the type name its error must contain. The vector's
    // name is left open after "int" because a spelled-out name may go on with the allocator.
    const std::vector<std::pair<std::function<void()>, std::string>> missing = {
        {[&] { scene.Get<WiredClock>(); }, "WiredClock"},
        {[&] { scene.Get<const std::vector<int>>(); }, "std::vector<int"},
    };
    for (const auto& [lookup, name] : missing) {
        try {
            lookup();
            ADD_FAILURE() << "a missing " << name << " must throw";
        } catch (const Engine::MissingBinding& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST(Container, ComponentsReceiveServicesWhenConstructed) {
    TestWorld world;
    struct Service {
        int value = 7;
    } service;
    // Must precede AddComponent, because Construct runs inside that call and looks the service up
    // there.
    world.Bind(service);
    struct User : Engine::Component {
        Service* service = nullptr;
        void Construct(Engine::Container& container) override { service = &container.Get<Service>(); }
    };
    auto& user = world.Create("User").AddComponent<User>();
    // An assertion and not an expectation, so the test stops here before the null pointer would be
    // read below.
    ASSERT_NE(user.service, nullptr);
    EXPECT_EQ(user.service->value, 7);
}

}  // namespace
