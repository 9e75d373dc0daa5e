/*
 * Runs SceneLoader and TargetFrameRate in a TestWorld, with loading replaced by a script so that
 * progress and failure are known in advance. A test sets the steps on the source, asks the loader
 * for a scene and lets frames pass; the load then walks through its steps and activates the scene
 * in the same world. LoaderRun records what the loader's handlers raise, so that whole sequences
 * can be compared. The source's fields are copied when a load begins, so they must be set before
 * that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/SceneSource.h"
#include "services/scenes/TargetFrameRate.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;

// One step of a scripted load, reported on one frame.
struct Step {
    // A fraction from 0 to 1 despite the name: 0.25 is a quarter done. In the last step of a
    // script the value is replaced by 1.
    float percent;
    std::int64_t downloaded = 0;
    std::int64_t total = 0;
};

// A load that reports its steps one frame each and activates its scene (or fails) on the last one.
class ScriptedLoad : public SceneLoadOperation {
public:
    // The steps are the load's own copy, so changing the source's script does not reach a load
    // already begun. At least one step is needed: with none, Update does nothing and the load
    // neither finishes nor fails.
    ScriptedLoad(Engine::World& world, std::string scene, std::vector<Step> steps, bool fails)
        : _world(world), _scene(std::move(scene)), _steps(std::move(steps)), _fails(fails) {}

    // Takes one step per call. With three steps the third call brings _next to 3, the size, and
    // ends the load; later calls change nothing, so the scene is requested only once.
    void Update() override {
        if (_next < _steps.size()) {
            _current = _steps[_next++];
            if (_next == _steps.size()) {
                // A failing load reaches 1 as well, so success has to be judged by Failed() and
                // not by the percentage.
                _current.percent = 1.0f;
                if (_fails) {
                    _error = "scene \"" + _scene + "\" cannot be loaded: gone";
                } else {
                    _world.LoadScene(_scene);
                }
            }
        }
    }
    float PercentComplete() const override { return _current.percent; }
    bool Failed() const override { return !_error.empty(); }
    const std::string& Error() const override { return _error; }
    std::int64_t DownloadedBytes() const override { return _current.downloaded; }
    std::int64_t TotalBytes() const override { return _current.total; }

private:
    Engine::World& _world;
    std::string _scene;
    std::vector<Step> _steps;
    bool _fails;
    std::size_t _next = 0;
    Step _current{0.0f};
    std::string _error;
};

// Hands out loads built from the current steps and fails, which a test may change between loads.
// It holds only a reference to the world, so the world must outlive it.
class ScriptedSource : public ISceneSource {
public:
    explicit ScriptedSource(Engine::World& world) : _world(world) {}
    std::unique_ptr<SceneLoadOperation> BeginLoad(const std::string& sceneName) override {
        ++loads;
        return std::make_unique<ScriptedLoad>(_world, sceneName, steps, fails);
    }

    std::vector<Step> steps{{0.5f}, {1.0f}};
    bool fails = false;
    int loads = 0;

private:
    Engine::World& _world;
};

// A run with the loader on the project object, two scenes and every event the loader raises recorded.
class LoaderRun {
public:
    // The world must stay declared above the source: members are initialised in declaration order,
    // and the source takes a reference from it.
    LoaderRun() : source(world.World()) {
        world.World().RegisterScene("Level", [](Engine::Scene& scene) { scene.CreateObject("LevelThing"); });
        world.World().RegisterScene(SceneLoader::MapScene,
                                    [](Engine::Scene& scene) { scene.CreateObject("Map"); });
        // Bound before the loader is added, so that the loader works with the script and not with
        // the world's own scenes.
        world.World().ProjectContainer().Bind<ISceneSource>(source);
        auto& project = world.World().ProjectScene().CreateObject("ProjectContext");
        screen = &world.World().ProjectScene().CreateObject("LoadingScreen");
        loader = &project.AddComponent<SceneLoader>(LoadingScreenParts{screen, nullptr});
        subscriptions += loader->TaskProgressChangeHandler.Subscribe([this](float p) { task.push_back(p); });
        subscriptions +=
            loader->DownloadProgressChangeHandler.Subscribe([this](float p) { download.push_back(p); });
        subscriptions += loader->ErrorHandler.Subscribe([this] { ++errors; });
        subscriptions += world.World().SceneLoaded.Subscribe([this](Engine::Scene&) { sceneChanged = true; });
        world.Frames(1);
    }

    // Frames until the loader is idle again (at most `seconds`), recording the overlay once a new scene is in
    // place.
    void RunToEnd(double seconds = 5.0) {
        // All three conditions are needed because a fade or the screen can outlast the load
        // itself. The limit is in simulated seconds, summed from the world's steps, and ends the
        // loop if a load hangs; the checks after the call then see an unfinished state.
        for (double t = 0; t < seconds && (loader->IsBusy() || loader->IsLoading() || screen->ActiveSelf());
             t += world.Step()) {
            world.Frames(1);
            // Darkness before the new scene is left out, so a fade ahead of the load does not
            // count. sceneChanged is not reset, so the peak is meant for a run with one load.
            if (sceneChanged && !loader->IsLoading()) {
                overlayAfterLoad = std::max(overlayAfterLoad, loader->OverlayOpacity());
            }
        }
    }
    std::string SceneName() { return world.World().ActiveScene().Name(); }

    TestWorld world;
    ScriptedSource source;
    Engine::GameObject* screen = nullptr;
    SceneLoader* loader = nullptr;
    std::vector<float> task;
    std::vector<float> download;
    int errors = 0;
    bool sceneChanged = false;
    float overlayAfterLoad = 0.0f;
    Engine::Subscriptions subscriptions;
};

// The 0 that opens both lists comes before the first step. The download values follow from the
// bytes: 50/200 = 0.25, 150/200 = 0.75 and 200/200 = 1.
TEST(SceneLoader, ALoadShowsTheScreenReportsProgressAndPutsTheSceneInPlace) {
    LoaderRun run;
    run.source.steps = {{0.25f, 50, 200}, {0.75f, 150, 200}, {1.0f, 200, 200}};
    ASSERT_TRUE(run.loader->Load("Level"));
    EXPECT_TRUE(run.loader->IsLoading());
    EXPECT_TRUE(run.screen->ActiveSelf());
    run.RunToEnd();
    EXPECT_EQ(run.SceneName(), "Level");
    EXPECT_EQ(run.loader->CurrentScene(), "Level");
    EXPECT_FALSE(run.loader->IsLoading());
    EXPECT_FALSE(run.screen->ActiveSelf());
    EXPECT_FALSE(run.loader->WasFailed());
    EXPECT_EQ(run.task, (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(run.download, (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(run.loader->DownloadSize(), 200);
    EXPECT_EQ(run.loader->DownloadedSize(), 200);
}

TEST(SceneLoader, ContentAlreadyOnTheDeviceReportsNoDownloadAfterTheStart) {
    LoaderRun run;
    run.source.steps = {{0.3f}, {0.6f}, {1.0f}};
    run.loader->Load("Level");
    run.RunToEnd();
    EXPECT_EQ(run.loader->DownloadSize(), 0);
    EXPECT_EQ(run.loader->DownloadPercent(), 0.0f);
    EXPECT_EQ(run.download, (std::vector<float>{0.0f}));
}

// Seen from the last reported value, 0.005 and 0.01 are not more than 0.01 above 0, but 0.0201 is.
// Then 0.025 is only 0.0049 higher and is dropped, while 0.5 and 1 pass.
TEST(SceneLoader, OnlyProgressOfMoreThanAHundredthIsReportedWithTheExactPercent) {
    LoaderRun run;
    run.source.steps = {{0.005f}, {0.01f}, {0.0201f}, {0.025f}, {0.5f}, {1.0f}};
    run.loader->Load("Level");
    run.RunToEnd();
    EXPECT_EQ(run.task, (std::vector<float>{0.0f, 0.0201f, 0.5f, 1.0f}));
}

struct FadeCase {
    const char* name;
    bool (*load)(SceneLoader&);
    const char* scene;
    float overlayAfterLoad;  // the darkest the overlay is once the scene is in place
};

class LoadEnding : public ::testing::TestWithParam<FadeCase> {};

TEST_P(LoadEnding, OnlyTheMapLoadEndsWithTheHalfToClearFade) {
    LoaderRun run;
    ASSERT_TRUE(GetParam().load(*run.loader));
    run.RunToEnd();
    EXPECT_EQ(run.SceneName(), GetParam().scene);
    // The overlay is sampled once per frame, so the highest sample can lie slightly below the real
    // peak; the tolerance allows for that.
    EXPECT_NEAR(run.overlayAfterLoad, GetParam().overlayAfterLoad, 0.02f);
    EXPECT_EQ(run.loader->OverlayOpacity(), 0.0f);
    EXPECT_FALSE(run.screen->ActiveSelf());
}

// Map and Splash put the same scene in place through different calls, which shows that the closing
// fade depends on LoadMapScene and not on the scene's name.
INSTANTIATE_TEST_SUITE_P(
    Loads, LoadEnding,
    ::testing::Values(FadeCase{"Map", [](SceneLoader& l) { return l.LoadMapScene(); }, "MapScene", 0.5f},
                      FadeCase{"Splash", [](SceneLoader& l) { return l.Load("MapScene"); }, "MapScene", 0.0f},
                      FadeCase{
                          "Briefing",
                          [](SceneLoader& l) { return l.Load("Level", 1.5f, SceneLoader::FadeType::FadeIn); },
                          "Level", 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// After 0.5 s the overlay is at 0.25, half-way to 0.5, and the source has not been asked yet. By
// 1.1 s the load has begun, exactly once.
TEST(SceneLoader, TheFadeInDarkensHalfBeforeTheLoadStarts) {
    LoaderRun run;
    run.loader->Load("Level", 0.0f, SceneLoader::FadeType::FadeIn);
    run.world.Advance(0.5);
    EXPECT_NEAR(run.loader->OverlayOpacity(), 0.25f, 0.02f);
    EXPECT_EQ(run.source.loads, 0);
    run.world.Advance(0.6);
    EXPECT_EQ(run.source.loads, 1);
}

TEST(SceneLoader, ASecondRequestDuringALoadIsRefusedAndTheFirstEndsUnchanged) {
    Engine::CapturingLogSink log;
    LoaderRun run;
    run.source.steps = {{0.2f}, {0.4f}, {0.6f}, {1.0f}};
    run.loader->Load("Level");
    // One frame uses up at most part of the four steps, so both requests below meet a running
    // load.
    run.world.Frames(1);
    EXPECT_FALSE(run.loader->LoadMapScene());
    EXPECT_FALSE(run.loader->Load("MapScene", 0.5f, SceneLoader::FadeType::Both));
    EXPECT_TRUE(log.Contains("\"MapScene\" not loaded: a load is running"));
    run.RunToEnd();
    EXPECT_EQ(run.SceneName(), "Level");
    EXPECT_EQ(run.source.loads, 1);
    EXPECT_EQ(run.task, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 1.0f}));
    // Once the scene is in place the next load is taken, and its progress starts from 0 again.
    run.task.clear();
    // The source still holds four steps, so this load reports the starting 0 and four more values,
    // which makes the 5 below.
    EXPECT_TRUE(run.loader->LoadMapScene());
    run.RunToEnd();
    EXPECT_EQ(run.SceneName(), "MapScene");
    EXPECT_EQ(run.task.front(), 0.0f);
    EXPECT_EQ(run.task.size(), 5u);
}

TEST(SceneLoader, AFailedLoadSaysWhyAndLeavesTheSceneOnScreen) {
    Engine::CapturingLogSink log;
    LoaderRun run;
    // Puts a known scene on screen for the failure to leave in place. It has to run to its end, or
    // the next request would be refused.
    run.loader->Load("MapScene");
    run.RunToEnd();
    run.source.fails = true;
    run.loader->Load("Level");
    run.RunToEnd();
    EXPECT_EQ(run.errors, 1);
    EXPECT_TRUE(run.loader->WasFailed());
    EXPECT_EQ(run.loader->LastError(), "scene \"Level\" cannot be loaded: gone");
    EXPECT_TRUE(log.Contains("SceneLoader: scene \"Level\" cannot be loaded: gone"));
    EXPECT_EQ(run.SceneName(), "MapScene");
    EXPECT_EQ(run.loader->CurrentScene(), "MapScene");
    EXPECT_FALSE(run.screen->ActiveSelf());
    EXPECT_FALSE(run.loader->IsLoading());
    // A restart reloads the scene that is on screen, not the one that failed.
    run.source.fails = false;
    EXPECT_TRUE(run.loader->RestartScene());
    run.RunToEnd();
    EXPECT_EQ(run.SceneName(), "MapScene");
}

TEST(SceneLoader, WithoutASourceTheWorldsScenesLoadWithNothingToDownload) {
    TestWorld world;
    world.World().RegisterScene("Level", [](Engine::Scene&) {});
    auto& loader = world.World().ProjectScene().CreateObject("ProjectContext").AddComponent<SceneLoader>();
    world.Frames(1);
    ASSERT_TRUE(loader.Load("Level"));
    world.Frames(3);
    EXPECT_EQ(world.World().ActiveScene().Name(), "Level");
    EXPECT_EQ(loader.DownloadSize(), 0);
    // Lets the first load finish completely, since a request made while it is running would be
    // refused.
    world.Advance(0.5);
    Engine::CapturingLogSink log;
    loader.Load("Nowhere");
    world.Advance(0.5);
    EXPECT_TRUE(loader.WasFailed());
    EXPECT_TRUE(log.Contains("scene \"Nowhere\" cannot be loaded: the game has no such scene"));
    EXPECT_EQ(world.World().ActiveScene().Name(), "Level");
}

struct FrameRateCase {
    const char* name;
    int stored;  // 0: never stored
    int applied;
};

class FrameRate : public ::testing::TestWithParam<FrameRateCase> {};

TEST_P(FrameRate, TheStoredRateIsAppliedAtStart) {
    Engine::CapturingLogSink log;
    TestWorld world;
    Engine::MemoryPreferenceStore store;
    if (GetParam().stored != 0) {
        TargetFrameRate::SetFrameRate(store, GetParam().stored);
    }
    world.World().ProjectContainer().Bind<Engine::PreferenceStore>(store);
    // A rate that none of the cases expects, so the check passes only if the component has set the
    // rate itself.
    world.World().GetTime().SetTargetFrameRate(1);
    world.World().ProjectScene().CreateObject("ProjectContext").AddComponent<TargetFrameRate>();
    world.Frames(1);
    EXPECT_EQ(world.World().GetTime().TargetFrameRate(), GetParam().applied);
}

// A stored 30 is kept, while -5 and 100000 both end as 60, the same rate as when nothing was
// stored.
INSTANTIATE_TEST_SUITE_P(Stored, FrameRate,
                         ::testing::Values(FrameRateCase{"NeverStored", 0, 60},
                                           FrameRateCase{"Thirty", 30, 30}, FrameRateCase{"Negative", -5, 60},
                                           FrameRateCase{"Huge", 100000, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
