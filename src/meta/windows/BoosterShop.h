#pragma once
// Where a booster button sends a player who has none of that booster: the shop on a page. Until the shop
// exists, a notice window says it opens soon.

#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi::UI {

class IBoosterShop {
public:
    virtual ~IBoosterShop() = default;
    virtual void ShowPage(int page) = 0;
};

// The notice shown instead of the shop: boosters cannot be bought yet.
class ShopComingSoonWindow : public BaseWindow, public IBoosterShop {
public:
    void ShowPage(int /*page*/) override { Show(); }
};

}  // namespace Zuzuvidi::UI
