#pragma once
// Plain order holders: a list of dishes (Order) and a configuration asset holding one (OrderList).

#include <algorithm>
#include <utility>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi {

class Order {
public:
    Order() = default;
    explicit Order(std::vector<DishEnum> dishes) : _dishes(std::move(dishes)) {}

    const std::vector<DishEnum>& Dishes() const { return _dishes; }
    void Add(DishEnum dish) { _dishes.push_back(dish); }
    // Removes one occurrence of the dish if present; true when one was removed.
    bool Take(DishEnum dish) { return Remove(dish); }
    bool Remove(DishEnum dish) {
        auto it = std::find(_dishes.begin(), _dishes.end(), dish);
        if (it == _dishes.end()) {
            return false;
        }
        _dishes.erase(it);
        return true;
    }
    bool Contains(DishEnum dish) const {
        return std::find(_dishes.begin(), _dishes.end(), dish) != _dishes.end();
    }
    bool Empty() const { return _dishes.empty(); }
    int Count() const { return static_cast<int>(_dishes.size()); }

private:
    std::vector<DishEnum> _dishes;
};

class OrderList {
public:
    OrderList() = default;
    explicit OrderList(std::vector<DishEnum> dishes) : _dishes(std::move(dishes)) {}
    const std::vector<DishEnum>& Dishes() const { return _dishes; }

private:
    std::vector<DishEnum> _dishes;
};

}  // namespace Zuzuvidi
