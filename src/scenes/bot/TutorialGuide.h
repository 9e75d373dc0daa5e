#pragma once
// What a running tutorial asks of the player, as the screen shows it: a next button to tap, a framed
// target to tap through the input blocker, or (while the blocker is up with nothing framed) to wait. A bot
// reads this before it plans its own move, so it follows the tutorial the way a new player does.

#include <optional>
#include <string>

#include "engine/Math.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Zuzuvidi::Bot {

struct TutorialPrompt {
    enum class Kind { None, Wait, Tap };
    Kind kind = Kind::None;
    Engine::Vector2 point;
    std::string target;  // what the tap is aimed at, for messages
};

// The overlay's parts the prompt is read from. The overlay is built with its scene and only shows and hides
// its parts, so a bot that plays one scene finds them once instead of walking the scene on every look.
struct TutorialOverlay {
    const Engine::GameObject* next = nullptr;
    const Engine::GameObject* blocker = nullptr;
    const Engine::GameObject* circle = nullptr;
    const Engine::GameObject* hand = nullptr;
};

// The overlay of the world's active scene (every part null in a scene without one).
TutorialOverlay FindTutorialOverlay(Engine::World& world);
TutorialPrompt ReadTutorialPrompt(Engine::World& world, const TutorialOverlay& overlay);
// Finds the active scene's overlay and reads it.
TutorialPrompt ReadTutorialPrompt(Engine::World& world);

}  // namespace Zuzuvidi::Bot
