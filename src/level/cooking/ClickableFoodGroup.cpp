/*
 * Routes a tap to the station's TrySend.
 */
#include "level/cooking/ClickableFoodGroup.h"

#include "engine/GameObject.h"
#include "level/cooking/SlotsGroup.h"

namespace Zuzuvidi {

void ClickableFoodGroup::WireTarget() {
    if (_slotsGroup == nullptr) {
        _slotsGroup = GetGameObject().GetComponent<SlotsGroup>();
    }
    // Cleared even when no station is found, so the earlier listeners are gone either way.
    _clickEvent.Clear();
    if (_slotsGroup != nullptr) {
        _targetSubscriptions += _clickEvent.Subscribe([this] { _slotsGroup->TrySend(); });
    }
}

}  // namespace Zuzuvidi
