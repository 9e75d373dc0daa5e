#pragma once
// A currency counter on the map that pulses when the reward shower lands on it.

#include "engine/Component.h"

namespace Zuzuvidi {

class MapCounterPulse : public Engine::Component {
public:
    void Pulse();
    int Pulses() const { return _pulses; }

private:
    int _pulses = 0;
};

}  // namespace Zuzuvidi
