#include "level/LevelLoader.h"

#include "engine/Container.h"
#include "level/Level.h"
#include "level/MapHandOff.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

void LevelLoader::Construct(Engine::Container& container) {
    _sceneLoader = container.TryGet<SceneLoader>();
}

void LevelLoader::Start() {
    _subscriptions += Level::LevelInitializeHandler.Subscribe([] { MapHandOff::OpenBriefing = false; });
    _subscriptions += Level::LevelRestartHandler.Subscribe([this](int restNum, int) {
        MapHandOff::LastRest = restNum;
        MapHandOff::OpenBriefing = true;
        if (_sceneLoader) {
            _sceneLoader->LoadMapScene();
        }
    });
    _subscriptions += Level::LevelExitHandler.Subscribe([this](int restNum, int, bool isWin) {
        MapHandOff::OpenBriefing = false;
        MapHandOff::LastRest = restNum;
        MapHandOff::IsWin = isWin;
        if (_sceneLoader) {
            _sceneLoader->LoadMapScene();
        }
    });
}

}  // namespace Zuzuvidi
