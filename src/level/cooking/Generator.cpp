/*
 * Keeps slots supplied by putting the same component list in again whenever their events call for
 * it. Filling relies on FoodSlot::Add to refuse what forms no acceptable dish, so a slot that
 * refuses stays as it was.
 */
#include "level/cooking/Generator.h"

#include "engine/GameObject.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void Generator::StartWork() {
    if (!_isAutomatic) {
        return;
    }
    // Without this a second call would subscribe twice and fill twice per event.
    _subscriptions.Clear();
    if (_oneSlotPerTime) {
        for (FoodSlot* slot : _slots) {
            if (slot == nullptr) {
                continue;
            }
            _subscriptions += slot->FreeSlotHandler.Subscribe([this] { OnFreeSlot(); });
            _subscriptions += slot->CookCompleteHandler.Subscribe([this](bool) {
                // Cleared first, because OnFreeSlot fills nothing while a slot is active. With
                // slot 0 just cooked and slot 1 free, slot 1 is next.
                _activeSlot = nullptr;
                OnFreeSlot();
            });
        }
        OnFreeSlot();
        return;
    }
    SpawnAll();
    for (FoodSlot* slot : _slots) {
        if (slot != nullptr) {
            _subscriptions += slot->FreeSlotHandler.Subscribe([this] { SpawnAll(); });
        }
    }
}

void Generator::Fill(FoodSlot& slot) {
    for (const FoodComponentEnum component : _foodComponents) {
        slot.Add(component, false);
    }
}

void Generator::OnFreeSlot() {
    if (_activeSlot == nullptr) {
        for (FoodSlot* slot : _slots) {
            if (slot != nullptr && slot->IsFree()) {
                // Set before filling, so that a completion raised during Fill can clear it.
                _activeSlot = slot;
                Fill(*slot);
                break;
            }
        }
    }
    // Fires even when no slot was filled.
    _freeSlotEvent.Invoke();
}

void Generator::SpawnAll() {
    for (FoodSlot* slot : _slots) {
        if (slot != nullptr) {
            Fill(*slot);
        }
    }
    _freeSlotEvent.Invoke();
}

}  // namespace Zuzuvidi
