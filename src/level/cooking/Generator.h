#pragma once
// Fills its slots by itself once the level starts: in one-slot-per-time mode one slot cooks at a time (the
// next starts when the last is done or a slot frees), otherwise every slot is filled and refilled whenever
// one frees.

#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class FoodSlot;

class Generator : public Engine::Component {
public:
    // Authored settings.
    bool _isAutomatic = false;
    bool _oneSlotPerTime = false;
    std::vector<FoodSlot*> _slots;
    // Put into a slot in this order.
    std::vector<FoodComponentEnum> _foodComponents;
    // A scene event fired after every fill.
    Engine::Event<> _freeSlotEvent;

    // Called when the level starts; does nothing unless the generator is automatic.
    void StartWork();

    FoodSlot* ActiveSlot() const { return _activeSlot; }

private:
    void OnFreeSlot();
    void SpawnAll();
    void Fill(FoodSlot& slot);

    FoodSlot* _activeSlot = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
