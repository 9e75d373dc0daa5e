#pragma once
// The food menu: every dish by DishEnum and every component by FoodComponentEnum. A menu file
// (menus/<n>.json) holds it; food components name their upgrade entries from the restaurant's upgrades file.
// See docs/content-format.md.

#include <optional>
#include <string>
#include <string_view>

#include "common/ConfigReader.h"
#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "level/config/Dish.h"
#include "level/config/FoodComponent.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

class FoodMenuScriptable {
public:
    FoodMenuScriptable()
        : FoodComponents(EnumedArray<FoodComponent, FoodComponentEnum>::Create()),
          _dishes(EnumedArray<Dish, DishEnum>::Create()) {}
    FoodMenuScriptable(EnumedArray<Dish, DishEnum> dishes,
                       EnumedArray<FoodComponent, FoodComponentEnum> components)
        : FoodComponents(std::move(components)), _dishes(std::move(dishes)) {}

    const EnumedArray<Dish, DishEnum>& Dishes() const { return _dishes; }
    EnumedArray<FoodComponent, FoodComponentEnum> FoodComponents;

    const Dish& GetDish(DishEnum dishEnum) const { return _dishes.GetValue(dishEnum); }

private:
    EnumedArray<Dish, DishEnum> _dishes;
};

// Reads and checks a menu document; `upgrades` is the catalogue its components name. Nothing when any error
// was found; every error is reported.
std::optional<FoodMenuScriptable> ReadFoodMenu(ConfigReader& reader, const Json& document,
                                               const UpgradeShopItems& upgrades);
std::optional<FoodMenuScriptable> LoadFoodMenu(std::string_view text, const std::string& address,
                                               const UpgradeShopItems& upgrades,
                                               Engine::ContentErrors& errors);

// One dish object of a menu file, checked on its own (components present and in ascending order).
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Dish& out);

}  // namespace Zuzuvidi
