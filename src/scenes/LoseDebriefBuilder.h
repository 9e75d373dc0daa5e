#pragma once
// The lose window's debrief: the level's moment log (bound in the scene's container) and the lines of the
// window that show what cost the level.

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class UiWidgets;

void BuildLoseDebrief(Engine::Scene& scene, UiWidgets& loseWidgets);

}  // namespace Zuzuvidi
