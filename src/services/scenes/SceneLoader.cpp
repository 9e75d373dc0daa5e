#include "services/scenes/SceneLoader.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Zuzuvidi {

void SceneLoader::Load(const std::string& sceneName) {
    LoadNow(sceneName);
}

void SceneLoader::Load(const std::string& sceneName, float delay, FadeType) {
    if (delay <= 0.0f) {
        LoadNow(sceneName);
        return;
    }
    _isLoading = true;
    StartRoutine(DelayedLoad(sceneName, delay));
}

void SceneLoader::RestartScene() {
    LoadNow(_currentScene);
}

void SceneLoader::LoadMapScene() {
    Load(MapScene, 0.0f, FadeType::FadeOut);
}

Engine::Routine SceneLoader::DelayedLoad(std::string sceneName, float delay) {
    co_await Engine::WaitRealSeconds(delay);
    LoadNow(sceneName);
}

void SceneLoader::LoadNow(const std::string& sceneName) {
    _isLoading = false;
    if (!GetWorld().HasScene(sceneName)) {
        _wasFailed = true;
        Engine::Log::Error(Engine::Log::Cat("SceneLoader: scene \"", sceneName, "\" cannot be loaded"));
        ErrorHandler.Invoke();
        return;
    }
    _currentScene = sceneName;
    GetWorld().LoadScene(sceneName);
}

}  // namespace Zuzuvidi
