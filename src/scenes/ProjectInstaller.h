#pragma once
// The run-wide services every scene can ask for, bound in the project container in one fixed order, each as
// the one instance created with the project object.

namespace Engine {
class Container;
}

namespace Zuzuvidi {

class AssistEffectHandler;
class BoostHandler;
class LevelLoader;
class ProgressManager;
class ResourceStorage;
class SceneLoader;
class TargetFrameRate;
namespace Profile {
class ProfileManager;
}
namespace UI {
class UISounds;
}

struct ProjectInstaller {
    ProgressManager* _progressManager = nullptr;
    ResourceStorage* _resourceStorage = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    BoostHandler* _boosterHandler = nullptr;
    AssistEffectHandler* _assistEffectHandler = nullptr;
    LevelLoader* _levelLoader = nullptr;
    TargetFrameRate* _targetFramerate = nullptr;
    Profile::ProfileManager* _profileManager = nullptr;
    UI::UISounds* _uISounds = nullptr;

    // Binds every service above in its order; a missing one is a wiring fault (throws naming it).
    void InstallBindings(Engine::Container& container) const;
};

}  // namespace Zuzuvidi
