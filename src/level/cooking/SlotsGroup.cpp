/*
 * Shapes a station's slots from its upgrade grade and then offers components to them or sends
 * dishes from them. The public operations call ApplyUpgrade first, so they work even when another
 * component uses the station before its Start has run. After that first pass the slot count and
 * cook times are not read again.
 */
#include "level/cooking/SlotsGroup.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/cooking/FoodSlot.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

void SlotsGroup::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void SlotsGroup::Start() {
    ApplyUpgrade();
}

void SlotsGroup::ApplyUpgrade() {
    if (_applied) {
        return;
    }
    // Set before the work, so the early return for a station without an upgrade item also counts
    // as done.
    _applied = true;
    if (_sortedSlots.empty()) {
        _sortedSlots = _foodSlots;
    }
    const int slotCount = static_cast<int>(_foodSlots.size());
    _maxSlots = slotCount;
    if (!_upgradeItem) {
        return;
    }
    int grade = 0;
    if (!_upgradeItem->UpgradeType().Enabled()) {
        Engine::Log::Error(Engine::Log::Cat("SlotsGroup: [", Name(), "] upgrade item ", _upgradeItem->Name(),
                                            " raises no station; grade 0 is used"));
    } else {
        grade = _progressManager->GetUpgradeLevel(_level->Restaraunt(), _upgradeItem->UpgradeType().Value());
    }
    if (_upgradeItem->Cargo.Enabled()) {
        // The catalogue may name more slots than the station has: with 4 slots, a value of 6 gives
        // 4, and a value of 2 leaves indexes 0 and 1 usable.
        _maxSlots = std::clamp(_upgradeItem->Cargo.Value().GetValue(grade), 0, slotCount);
    }
    for (int i = 0; i < slotCount; ++i) {
        FoodSlot* slot = _foodSlots[static_cast<std::size_t>(i)];
        if (slot == nullptr) {
            continue;
        }
        if (_upgradeItem->Speed.Enabled()) {
            slot->SetCookTime(_upgradeItem->Speed.Value().GetValue(grade));
        }
        // Slots are cut by their place in _foodSlots, not by the order in which they are tried.
        // The object is hidden and the slot itself disabled, and TryAdd checks for both.
        if (i >= _maxSlots) {
            slot->GetGameObject().SetActive(false);
            slot->SetEnabled(false);
        }
    }
}

FoodSlot* SlotsGroup::TryAdd(const std::vector<FoodComponentEnum>& components, Engine::Transform*& target,
                             bool isFlyable) {
    ApplyUpgrade();
    // Cleared up front, so the caller gets a null target whenever no slot takes the component.
    target = nullptr;
    if (components.empty()) {
        return nullptr;
    }
    for (FoodSlot* slot : _sortedSlots) {
        if (slot != nullptr && slot->GetGameObject().ActiveInHierarchy() && slot->Enabled() &&
            slot->Add(components.front(), isFlyable)) {
            target = &slot->GetTransform();
            return slot;
        }
    }
    return nullptr;
}

FoodSlot* SlotsGroup::TryAdd(FoodComponentEnum component) {
    ApplyUpgrade();
    for (FoodSlot* slot : _sortedSlots) {
        if (slot != nullptr && slot->GetGameObject().ActiveInHierarchy() && slot->Enabled() &&
            slot->Add(component, false)) {
            return slot;
        }
    }
    return nullptr;
}

bool SlotsGroup::TrySend() {
    ApplyUpgrade();
    const int count = std::min(_maxSlots, static_cast<int>(_sortedSlots.size()));
    for (int i = 0; i < count; ++i) {
        FoodSlot* slot = _sortedSlots[static_cast<std::size_t>(i)];
        // The search ends at the first slot that held a finished dish, even if that slot found no
        // receiver for it.
        if (slot != nullptr && slot->TrySend(false)) {
            return true;
        }
    }
    return false;
}

}  // namespace Zuzuvidi
