/*
 * Start fills the slots before subscribing to them; from then on each FreeSlotHandler call runs
 * SpawnAll over the whole list.
 */
#include "level/cooking/AnimatedGenerator.h"

#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void AnimatedGenerator::Start() {
    if (!_isAutomatic) {
        return;
    }
    SpawnAll();
    for (FoodSlot* slot : _slots) {
        if (slot != nullptr) {
            _subscriptions += slot->FreeSlotHandler.Subscribe([this] { SpawnAll(); });
        }
    }
}

void AnimatedGenerator::SpawnAll() {
    for (FoodSlot* slot : _slots) {
        if (slot == nullptr) {
            continue;
        }
        for (const FoodComponentEnum component : _foodComponents) {
            // Slots still holding a dish are offered the components too; Add refuses one that
            // completes no acceptable dish.
            slot->Add(component, false);
        }
    }
    OnSpawnEvent.Invoke();
}

}  // namespace Zuzuvidi
