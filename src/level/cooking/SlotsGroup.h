#pragma once
// A station (a stove, a drink machine, a table): its slots, how many of them are usable and how long they
// cook, both set by the station's upgrade level when the station starts.

#include <memory>
#include <vector>

#include "common/Enums.h"
#include "engine/Component.h"

namespace Engine {
class Transform;
}

namespace Zuzuvidi {

class FoodSlot;
class Level;
class ProgressManager;
class UpgradeShopItem;

class SlotsGroup final : public Engine::Component {
public:
    // Authored settings.
    // The station's catalogue entry; without one every slot is usable and keeps its own cook time.
    std::shared_ptr<const UpgradeShopItem> _upgradeItem;
    std::vector<FoodSlot*> _foodSlots;
    // The order in which slots are tried; empty: the order of _foodSlots.
    std::vector<FoodSlot*> _sortedSlots;

    void Construct(Engine::Container& container) override;
    void Start() override;

    // Offers the first of `components` to the usable slots in order; the slot that took it, or null. Its
    // transform is returned through `target`.
    FoodSlot* TryAdd(const std::vector<FoodComponentEnum>& components, Engine::Transform*& target,
                     bool isFlyable);
    FoodSlot* TryAdd(FoodComponentEnum component);
    // Sends from the first usable slot that holds a finished dish.
    bool TrySend();

    int MaxSlots() const { return _maxSlots; }
    const std::vector<FoodSlot*>& SortedSlots() const { return _sortedSlots; }

private:
    // Reads the station's grade and shapes the slots; done once, when the station starts.
    void ApplyUpgrade();

    int _maxSlots = 0;
    bool _applied = false;
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
};

}  // namespace Zuzuvidi
