/*
 * Counts unscaled frame time and deactivates the object at `_time`; zero hides it on the first
 * update.
 */
#include "meta/effects/DisableAfterSeconds.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Zuzuvidi {

void DisableAfterSeconds::Update() {
    _elapsed += GetTime().UnscaledDeltaTime();
    if (_elapsed >= _time) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace Zuzuvidi
