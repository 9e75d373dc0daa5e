#pragma once
// The lose window's debrief: the level's moment log (bound in the scene's container), the lines of the
// window that show what cost the level, their "show me" buttons and the window a replayed moment plays under.

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;
class UiWidgets;

void BuildLoseDebrief(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                      UiWidgets& loseWidgets);

}  // namespace Zuzuvidi
