#pragma once
// Every scene change of the game goes through this loader, which lives on the project-wide object. A load
// shows the loading screen, asks the scene source for the scene, reports its progress once a frame through
// the two progress events, and hides the screen again (after an optional half-to-clear fade of the overlay).
//
// One load at a time: a request made while a load is waiting, fading in or fetching its scene is refused
// (logged, false), so it can never mix its scene or progress into the running one. Once the new scene is in
// place (or the load failed) a new request is taken; it ends the previous load's closing steps. TaskPercent
// starts at 0 with every load (raising TaskProgressChangeHandler(0)), so each load's progress is reported
// from its start.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
class Graphic;
class World;
}  // namespace Engine

namespace Zuzuvidi {

class ISceneSource;
class BuiltInSceneSource;

// What the loader shows: the screen it enables while loading (the loading screen's canvas) and the dark
// overlay whose opacity the fades drive (either may be absent).
struct LoadingScreenParts {
    Engine::GameObject* screen = nullptr;
    Engine::Graphic* overlay = nullptr;
};

class SceneLoader : public Engine::Component {
public:
    static constexpr const char* MapScene = "MapScene";
    enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2, Both = 3 };
    // How long each fade lasts, and the real seconds between the scene being in place and the closing fade.
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float SettleSeconds = 0.3f;

    explicit SceneLoader(LoadingScreenParts parts = {});
    ~SceneLoader() override;

    void Construct(Engine::Container& container) override;
    void Awake() override;

    // Each returns false (and logs why) when a load is already running.
    bool Load(const std::string& sceneName);
    bool Load(const std::string& sceneName, float delay, FadeType fading);
    bool RestartScene();
    bool LoadMapScene();

    void SetSource(ISceneSource& source) { _source = &source; }
    void SetParts(LoadingScreenParts parts);

    std::int64_t DownloadSize() const { return _downloadSize; }
    std::int64_t DownloadedSize() const { return _downloadedSize; }
    bool WasFailed() const { return _wasFailed; }
    float TaskPercent() const { return _taskPercent; }
    float DownloadPercent() const { return _donwloadPercent; }
    bool IsLoading() const { return _isLoading; }
    // A load was asked for and its scene is not in place yet (waiting, fading in or loading).
    bool IsBusy() const { return _busy; }
    const std::string& CurrentScene() const { return _currentScene; }
    // Why the last failed load failed; empty when none failed.
    const std::string& LastError() const { return _lastError; }
    float OverlayOpacity() const { return _overlayOpacity; }

    Engine::Event<float> DownloadProgressChangeHandler;
    Engine::Event<float> TaskProgressChangeHandler;
    Engine::Event<> ErrorHandler;

private:
    bool Begin(const std::string& sceneName);
    Engine::Routine SceneLoading(std::string sceneName, bool fadeOut);
    Engine::Routine DelayedLoad(std::string sceneName, float delay, FadeType fading);
    Engine::Routine Fade(float from, float to, float scale);
    void SetOverlay(float opacity);
    void SetScreenShown(bool shown);
    void SetTaskPercent(float percent);
    void SetDownloadPercent(float percent);

    LoadingScreenParts _parts;
    ISceneSource* _source = nullptr;
    std::unique_ptr<ISceneSource> _builtIn;
    Engine::RoutineId _routine = 0;
    std::int64_t _downloadSize = 0;
    std::int64_t _downloadedSize = 0;
    bool _wasFailed = false;
    float _taskPercent = 0.0f;
    float _donwloadPercent = 0.0f;
    bool _isLoading = false;
    bool _busy = false;
    float _overlayOpacity = 0.0f;
    std::string _currentScene;
    std::string _lastError;
};

}  // namespace Zuzuvidi
