#pragma once
// Buttons that change scene. SceneLoadBtn saves the profile and loads through the scene loader (with its
// loading screen); LoadSceneBtn asks the world for the scene directly, with neither.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {

class SceneLoader;
namespace Profile {
class ProfileManager;
}

class SceneLoadBtn : public Engine::Component {
public:
    explicit SceneLoadBtn(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    void Construct(Engine::Container& container) override;
    void Awake() override;

private:
    std::string _sceneName;
    SceneLoader* _sceneLoader = nullptr;
    Profile::ProfileManager* _profileManager = nullptr;
    Engine::Subscription _click;
};

class LoadSceneBtn : public Engine::Component {
public:
    explicit LoadSceneBtn(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    void Awake() override;

private:
    std::string _sceneName;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi
