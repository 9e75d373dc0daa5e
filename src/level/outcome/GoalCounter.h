#pragma once
// The base of the four goal counters: one per goal kind in a level scene; only the one of the level's goal
// kind is initialised, so only it reports progress.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Client;

class GoalCounter : public Engine::Component {
public:
    // Progress towards the level target: current amount and the target.
    static inline Engine::Event<int, int> CountChangeHandler;
    // The client whose service moved the counter (drives the flying icons).
    static inline Engine::Event<Client&> CountChangeByClientHandler;

    virtual void Initialize() {}
};

}  // namespace Zuzuvidi
