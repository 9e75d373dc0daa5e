#pragma once
// Tap handler of a food source: a tap adds the source's component.

#include "level/cooking/FoodClickHandler.h"

namespace Zuzuvidi {

class ComponentSource;

class ClickableFoodSource : public FoodClickHandler {
public:
    // Found on the same object when not set.
    ComponentSource* _foodSource = nullptr;

protected:
    void WireTarget() override;
};

}  // namespace Zuzuvidi
