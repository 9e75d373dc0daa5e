#pragma once
// Where an object is on the screen, for tapping it as a player would: the centre of a UI element's
// rectangle, or a world object's position through the main camera.

#include <optional>
#include <string>

#include "engine/Math.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Zuzuvidi::Bot {

std::optional<Engine::Vector2> ScreenPointOf(Engine::World& world, const Engine::GameObject& object);
// The object of the active scene with this name or path ("ResultScreen/Panel/Button"), shown or not.
Engine::GameObject* FindSceneObject(Engine::World& world, const std::string& nameOrPath);

}  // namespace Zuzuvidi::Bot
