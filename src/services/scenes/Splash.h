#pragma once
// The splash scene's driver: waits until the localisation has its table in place (no time limit), saves the
// profile and loads the map. The splash only passes on to the map, so while it is there the window holds
// its frames back: a quick start goes from the window straight to the map, a slow one shows the splash.

#include "engine/Component.h"
#include "engine/FrameHold.h"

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
    void Awake() override;
    void Start() override;

private:
    Engine::Routine WaitAndLoad();

    SceneLoader* _sceneLoader = nullptr;
    Profile::ProfileManager* _profileManager = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    Engine::FrameHold _frameHold;  // until the splash scene is gone
};

}  // namespace Zuzuvidi
