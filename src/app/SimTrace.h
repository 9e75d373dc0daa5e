#pragma once
// The simulator's trace of a player's way through the game (--verbose): every scene loaded and every window
// opened and closed, by name, one line each.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

class SimTrace {
public:
    SimTrace(GameSession& game, std::ostream& out);

private:
    // Windows still open when their scene goes close with it.
    std::vector<std::string> _open;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::App
