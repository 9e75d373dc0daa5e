#pragma once
// The shape that marks a topping when the dish-shapes assist is on. The toppings of one kind (the three
// upgrades, the three decorations) look alike but for their colour, so each of the six gets a shape of its
// own; a base (the bun, the plain drink) has none.

#include <string>

#include "common/Enums.h"

namespace Zuzuvidi::Views {

// "ui/shapes/<shape>", or empty for a base component.
std::string DishShapeSprite(FoodComponentEnum component);

}  // namespace Zuzuvidi::Views
