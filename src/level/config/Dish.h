#pragma once
// A dish of the food menu: its name, the components that make it and its three looks in a slot. Sprites are
// the names of art assets ("dish/MainDish_cooked").

#include <string>
#include <utility>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi {

class Dish {
public:
    Dish() = default;
    Dish(std::string name, std::vector<FoodComponentEnum> foodComponents, std::string rawSprite,
         std::string cookedSprite, std::string burntSprite)
        : Name(std::move(name)),
          FoodComponents(std::move(foodComponents)),
          _rawSprite(std::move(rawSprite)),
          _cookedSprite(std::move(cookedSprite)),
          _burntSprite(std::move(burntSprite)) {}

    std::string Name;
    // In ascending order of component value: a slot recognises a dish by comparing its own sorted components
    // with this list element by element. Empty for a dish that is not on the menu.
    std::vector<FoodComponentEnum> FoodComponents;

    const std::string& RawSprite() const { return _rawSprite; }
    const std::string& CookedSprite() const { return _cookedSprite; }
    const std::string& BurntSprite() const { return _burntSprite; }

    // A dish is on the menu once it is made of something.
    bool IsOnMenu() const { return !FoodComponents.empty(); }

private:
    std::string _rawSprite;
    std::string _cookedSprite;
    std::string _burntSprite;
};

}  // namespace Zuzuvidi
