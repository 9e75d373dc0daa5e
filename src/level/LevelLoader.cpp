/*
 * Listens to the level's flow events and fills the hand-off before it asks for the map scene, so
 * the values are in place by the time the map reads them.
 */
#include "level/LevelLoader.h"

#include "engine/Container.h"
#include "level/LevelFlowEvents.h"
#include "level/MapHandOff.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

void LevelLoader::Construct(Engine::Container& container) {
    _sceneLoader = &container.Get<SceneLoader>();
    _flow = &container.Get<LevelFlowEvents>();
    _handOff = &container.Get<MapHandOff>();
}

void LevelLoader::Start() {
    // A level that initialises uses up the briefing request, so an old restart cannot reopen a
    // briefing later.
    _subscriptions += _flow->LevelInitializeHandler.Subscribe([this] { _handOff->OpenBriefing = false; });
    _subscriptions += _flow->LevelRestartHandler.Subscribe([this](int restNum, int) {
        _handOff->LastRest = restNum;
        _handOff->OpenBriefing = true;
        _sceneLoader->LoadMapScene();
    });
    _subscriptions += _flow->LevelExitHandler.Subscribe([this](int restNum, int, bool isWin) {
        _handOff->OpenBriefing = false;
        _handOff->LastRest = restNum;
        _handOff->IsWin = isWin;
        _sceneLoader->LoadMapScene();
    });
}

}  // namespace Zuzuvidi
