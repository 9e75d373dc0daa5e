#pragma once
// The lock badge of a truck: it counts levels towards the next truck and has two moments, "Star" (a star
// just landed: the badge pops) and "Unlock" (the next truck is open: the badge shrinks away). The state
// played last is kept, so the map's course can be checked without a picture.

#include <string>

#include "engine/Component.h"

namespace Zuzuvidi {

class MapLockBadge : public Engine::Component {
public:
    static constexpr const char* Star = "Star";
    static constexpr const char* Unlock = "Unlock";

    // Plays "Star" or "Unlock"; any other name is ignored.
    void Play(const std::string& state);
    const std::string& LastState() const { return _lastState; }

private:
    std::string _lastState;
};

}  // namespace Zuzuvidi
