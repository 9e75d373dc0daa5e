#pragma once
// What a running tutorial asks of the player, as the screen shows it: a next button to tap, a framed
// target to tap through the input blocker, or (while the blocker is up with nothing framed) to wait. A bot
// reads this before it plans its own move, so it follows the tutorial the way a new player does.

#include <optional>
#include <string>

#include "engine/Math.h"

namespace Engine {
class World;
}

namespace Zuzuvidi::Bot {

struct TutorialPrompt {
    enum class Kind { None, Wait, Tap };
    Kind kind = Kind::None;
    Engine::Vector2 point;
    std::string target;  // what the tap is aimed at, for messages
};

TutorialPrompt ReadTutorialPrompt(Engine::World& world);

}  // namespace Zuzuvidi::Bot
