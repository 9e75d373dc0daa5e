/*
 * Publishes the project's long-lived services in a container by reference, so whoever asks for one
 * gets the existing instance. Each pointer passes a null check just before it is bound.
 */
#include "scenes/ProjectInstaller.h"

#include <stdexcept>
#include <string>

#include "engine/Container.h"
#include "level/LevelLoader.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/boosters/BoostHandler.h"
#include "level/cooking/CookingEffects.h"
#include "meta/windows/UISounds.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/scenes/SceneLoader.h"
#include "services/scenes/TargetFrameRate.h"

namespace Zuzuvidi {
namespace {

// Turns a pointer field into a reference or throws std::logic_error; a null _sceneLoader gives
// "ProjectInstaller: _sceneLoader is not set".
template <typename T>
T& Required(T* service, const char* field) {
    if (service == nullptr) {
        throw std::logic_error(std::string("ProjectInstaller: ") + field + " is not set");
    }
    return *service;
}

}  // namespace

// Checks and binds alternate, so a throw midway leaves the earlier services bound.
void ProjectInstaller::InstallBindings(Engine::Container& container) const {
    container.Bind(Required(_progressManager, "_progressManager"));
    container.Bind(Required(_resourceStorage, "_resourceStorage"));
    container.Bind(Required(_sceneLoader, "_sceneLoader"));
    // Kept as a reference because the same object is bound twice: under its own type and under the
    // interface cooking code can ask for.
    auto& boosts = Required(_boosterHandler, "_boosterHandler");
    container.Bind(boosts);
    container.Bind<ICookingBoosts>(boosts);
    // One handler answers three lookups, so its state is shared between cooking and patience.
    auto& assist = Required(_assistEffectHandler, "_assistEffectHandler");
    container.Bind(assist);
    container.Bind<ICookingAssist>(assist);
    container.Bind<IPatienceAssist>(assist);
    container.Bind(Required(_levelLoader, "_levelLoader"));
    container.Bind(Required(_targetFramerate, "_targetFramerate"));
    container.Bind(Required(_profileManager, "_profileManager"));
    container.Bind(Required(_uISounds, "_uISounds"));
}

}  // namespace Zuzuvidi
