/*
 * Wires the two click events to the slot's send and trash operations.
 */
#include "level/cooking/ClickableFoodSlot.h"

#include "engine/GameObject.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void ClickableFoodSlot::WireTarget() {
    if (_foodSlot == nullptr) {
        _foodSlot = GetGameObject().GetComponent<FoodSlot>();
    }
    if (_foodSlot != nullptr) {
        _targetSubscriptions += _clickEvent.Subscribe([this] { _foodSlot->TrySend(false); });
        // Tap fires the click event first, so TrySend has already run; MoveToTrash does nothing if
        // that emptied the slot.
        _targetSubscriptions += _doubleClickEvent.Subscribe([this] { _foodSlot->MoveToTrash(); });
    }
}

}  // namespace Zuzuvidi
