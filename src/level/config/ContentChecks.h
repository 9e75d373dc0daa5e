#pragma once
// Checks between content files that are loaded separately: a restaurant's levels against the food menu its
// scene uses.

#include <string>

#include "engine/ContentErrors.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"

namespace Zuzuvidi {

// Every dish a level orders must be on the menu (made of at least one component), or no slot could ever cook
// it. Errors name the restaurant file and the level's dish entry. True when nothing was wrong.
bool CheckDishesOnMenu(const RestarauntConfig& restaurant, const std::string& restaurantAddress,
                       const FoodMenuScriptable& menu, const std::string& menuAddress,
                       Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
