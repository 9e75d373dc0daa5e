#pragma once
// Every scene change of the game goes through this loader, which lives on the project-wide object.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class SceneLoader : public Engine::Component {
public:
    static constexpr const char* MapScene = "MapScene";
    enum class FadeType { None = 0, FadeIn = 1, FadeOut = 2, Both = 3 };

    // Loads the scene (replacing the loaded ones) at the end of the current frame.
    void Load(const std::string& sceneName);
    // Loads after a delay of real time.
    void Load(const std::string& sceneName, float delay, FadeType fading);
    void RestartScene();
    void LoadMapScene();

    bool IsLoading() const { return _isLoading; }
    bool WasFailed() const { return _wasFailed; }
    const std::string& CurrentScene() const { return _currentScene; }
    Engine::Event<> ErrorHandler;

private:
    Engine::Routine DelayedLoad(std::string sceneName, float delay);
    void LoadNow(const std::string& sceneName);

    bool _isLoading = false;
    bool _wasFailed = false;
    std::string _currentScene;
};

}  // namespace Zuzuvidi
