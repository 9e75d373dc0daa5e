/*
 * Looks up a component's price in the menu's upgrade entry, answering 0 when there is no menu, no
 * such component or no cost table.
 */
#include "level/config/FoodMenu.h"

#include "engine/Log.h"

namespace Zuzuvidi {

int FoodMenu::GetFoodComponentPrice(FoodComponentEnum food, int foodLevel) const {
    if (!Menu) {
        Engine::Log::Error("FoodMenu: no menu set");
        return 0;
    }
    // The range check guards the GetValue call below; only this case and a missing menu are logged
    // as errors here.
    if (!IsDeclared(food) || ToIndex(food) >= Menu->FoodComponents.Length()) {
        Engine::Log::Error(Engine::Log::Cat("FoodMenu: unknown food component ", ToIndex(food)));
        return 0;
    }
    const UpgradeShopItem* item = Menu->FoodComponents.GetValue(food).UpgradeConfig();
    if (item == nullptr || !item->Cost.Enabled()) {
        return 0;
    }
    return item->Cost.Value().GetValue(foodLevel);
}

}  // namespace Zuzuvidi
