#pragma once
// Coins for a paid bill: `_thingsCount` icons appear at once around the client's point, each moved by up to
// 40 canvas units on either axis, and fly to the money counter. The spread has a random source of its own,
// so showing coins never changes what the level's seeded random source gives the game.

#include "engine/Random.h"
#include "meta/flying/BaseFlyingIcon.h"

namespace Zuzuvidi::UI {

class FlyingMoney : public BaseFlyingIcon {
public:
    static constexpr float Spread = 40.0f;

protected:
    void Subscribe(LevelEvents& events) override;

private:
    void OnMoneyChange(Client& client);

    Engine::Random _spread{0x5eed};
};

}  // namespace Zuzuvidi::UI
