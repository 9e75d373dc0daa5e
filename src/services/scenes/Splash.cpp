/*
 * Carries the start-up from the splash to the map. Construct collects the services, Awake takes
 * the frame hold, and Start launches the coroutine that waits, saves and requests the map.
 */
#include "services/scenes/Splash.h"

#include "engine/Container.h"
#include "engine/World.h"
#include "progress/profile/ProfileManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

void Splash::Construct(Engine::Container& container) {
    _sceneLoader = &container.Get<SceneLoader>();
    _profileManager = &container.Get<Profile::ProfileManager>();
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
}

void Splash::Awake() {
    _frameHold = GetWorld().HoldFrames();
}

void Splash::Start() {
    StartRoutine(WaitAndLoad());
}

Engine::Routine Splash::WaitAndLoad() {
    // A first lookup; the table loads on its own from the run's start.
    (void)_localization->GetString("Key");
    co_await Engine::WaitUntil([this] { return _localization->IsInited(); });
    _profileManager->Save();
    // Only starts the load: its routine runs on the loader, not on this component.
    _sceneLoader->Load(SceneLoader::MapScene);
}

}  // namespace Zuzuvidi
