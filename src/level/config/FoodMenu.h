#pragma once
// The level scene's view of the food menu: prices of food components at their upgrade level. A plain class
// for now; the scene's component base wraps it when scenes are wired.

#include <memory>

#include "common/Enums.h"
#include "level/config/FoodMenuScriptable.h"

namespace Zuzuvidi {

class FoodMenu {
public:
    FoodMenu() = default;
    explicit FoodMenu(std::shared_ptr<const FoodMenuScriptable> menu) : Menu(std::move(menu)) {}

    std::shared_ptr<const FoodMenuScriptable> Menu;

    // Entry foodLevel of the component's price table when it has an upgrade entry with one, otherwise 0. A
    // level outside the table is logged and the nearest entry is used.
    int GetFoodComponentPrice(FoodComponentEnum food, int foodLevel) const;
};

}  // namespace Zuzuvidi
