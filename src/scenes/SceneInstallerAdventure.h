#pragma once
// What the adventure's level scene adds to an ordinary level scene: the final-prize popup and the popup shown
// when leaving took the last adventure life, over the level's windows, bound in the scene's container (the
// win window and the level find them there).

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;

void InstallAdventureLevelWindows(Engine::Scene& scene, Engine::GameObject& canvasObject,
                                  const GameContent& content);

}  // namespace Zuzuvidi
