#pragma once
// The run's events of the daily meta game, bound in the project container: the daily quests and the daily
// rewards announce a finished week here and the achievements listen. One per run, so runs in one process
// never hear each other.

#include "engine/Event.h"

namespace Zuzuvidi {

struct DailyEvents {
    // The seventh quest of a chain was collected.
    Engine::Event<> DailyQuestsCompletedHandler;
    // The seventh gift of the reward calendar was collected.
    Engine::Event<> DailyRewardsCompletedHandler;
};

}  // namespace Zuzuvidi
