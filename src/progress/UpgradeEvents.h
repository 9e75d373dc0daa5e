#pragma once
// Kitchen upgrades as the rest of the game hears of them, bound in the project container: the upgrade shop
// raises UpgradeBoughtHandler once per purchase (whether the new level arrives at once or after a delivery),
// and the daily quests count it.

#include "engine/Event.h"

namespace Zuzuvidi {

struct UpgradeEvents {
    // The restaurant whose kitchen item was bought.
    Engine::Event<int> UpgradeBoughtHandler;
};

}  // namespace Zuzuvidi
