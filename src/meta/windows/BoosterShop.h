#pragma once
// Where a booster button sends a player who has none of that booster: the shop on a page.

namespace Zuzuvidi::UI {

class IBoosterShop {
public:
    virtual ~IBoosterShop() = default;
    virtual void ShowPage(int page) = 0;
};

}  // namespace Zuzuvidi::UI
