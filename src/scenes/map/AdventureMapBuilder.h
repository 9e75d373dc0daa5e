#pragma once
// The adventure on the map: its button, the story window and the path map with its guide, from
// layouts/adventure.json, over the map's windows. Nothing is built when the content has no adventure
// restaurant.

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;

void BuildAdventureMap(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content);

}  // namespace Zuzuvidi
