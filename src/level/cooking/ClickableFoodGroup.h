#pragma once
// Tap handler of a whole station: a tap sends from the station's first ready slot. Whatever was wired to its
// click event is replaced by that.

#include "level/cooking/FoodClickHandler.h"

namespace Zuzuvidi {

class SlotsGroup;

class ClickableFoodGroup : public FoodClickHandler {
public:
    // Found on the same object when not set.
    SlotsGroup* _slotsGroup = nullptr;

protected:
    void WireTarget() override;
};

}  // namespace Zuzuvidi
