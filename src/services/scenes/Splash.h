#pragma once
// The splash scene's driver: waits until the localisation has its table in place (no time limit), saves the
// profile and loads the map.

#include "engine/Component.h"

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {

class SceneLoader;
namespace Profile {
class ProfileManager;
}

class Splash : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;

private:
    Engine::Routine WaitAndLoad();

    SceneLoader* _sceneLoader = nullptr;
    Profile::ProfileManager* _profileManager = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
};

}  // namespace Zuzuvidi
