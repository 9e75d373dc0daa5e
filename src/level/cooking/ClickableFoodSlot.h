#pragma once
// Tap handler of a cooking slot: a tap sends its dish, a double tap throws it away.

#include "level/cooking/FoodClickHandler.h"

namespace Zuzuvidi {

class FoodSlot;

class ClickableFoodSlot : public FoodClickHandler {
public:
    // Found on the same object when not set.
    FoodSlot* _foodSlot = nullptr;

protected:
    void WireTarget() override;
};

}  // namespace Zuzuvidi
