/*
 * Picks a topping's sprite by kind and number, whichever dish it belongs to: the first upgrade of
 * the main dish, the drink and the second dish is a circle in all three cases.
 */
#include "scenes/views/DishShapes.h"

namespace Zuzuvidi::Views {

std::string DishShapeSprite(FoodComponentEnum component) {
    using C = FoodComponentEnum;
    switch (component) {
        case C::MainUp1:
        case C::DrinkUp1:
        case C::SecondUp1:
            return "ui/shapes/circle";
        case C::MainUp2:
        case C::DrinkUp2:
        case C::SecondUp2:
            return "ui/shapes/triangle";
        case C::MainUp3:
        case C::DrinkUp3:
        case C::SecondUp3:
            return "ui/shapes/square";
        case C::MainDec1:
        case C::SecondDec1:
            return "ui/shapes/diamond";
        case C::MainDec2:
        case C::SecondDec2:
            return "ui/shapes/star";
        case C::MainDec3:
        case C::SecondDec3:
            return "ui/shapes/hexagon";
        // Listed without a default, so a compiler that warns about unhandled enum values can point
        // out a new component.
        case C::RawMainDish:
        case C::MainDish:
        case C::Drink:
        case C::RawSecondDish:
        case C::SecondDish:
            break;
    }
    return {};
}

}  // namespace Zuzuvidi::Views
