/*
 * Runs the added components' Initialize in the order of the Add calls, then raises
 * LevelInitHandler, so its listeners find all of them initialised.
 */
#include "level/LevelInitializator.h"

#include "engine/Container.h"
#include "level/LevelEvents.h"

namespace Zuzuvidi {

void LevelInitializator::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
}

void LevelInitializator::Update() {
    if (_initialized) {
        SetHookResting(kUpdate, true);  // once per level
        return;
    }
    // Set before the loop, so Initialized() is already true inside the Initialize calls.
    _initialized = true;
    for (IInitializable* initializable : _initializables) {
        initializable->Initialize();
    }
    _events->LevelInitHandler.Invoke();
}

}  // namespace Zuzuvidi
