#pragma once
// How a slot's dish is shown. The slot tells its look of every change; the dish views above the cooking
// implement it, so the cooking depends on nothing of theirs.

#include <functional>

#include "common/Enums.h"
#include "engine/Math.h"
#include "level/config/Dish.h"

namespace Zuzuvidi {

class IDishLook {
public:
    virtual ~IDishLook() = default;
    virtual void ShowRaw(const Dish& dish) = 0;
    virtual void ShowCooked(const Dish& dish, DishEnum dishType) = 0;
    virtual void ShowBurnt(const Dish& dish) = 0;
    virtual void Hide() = 0;
    // Sends the dish to `target`; `callback` runs when it has arrived (at once when it does not fly).
    virtual void Send(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery,
                      bool isInstantCooking, bool toClient) = 0;
};

}  // namespace Zuzuvidi
