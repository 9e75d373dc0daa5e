#pragma once
// The windows of a level scene, each from its layout: the win and lose windows, the ad error window, the
// pause menu with its exit confirmation, and the HUD's pause button. Every window is bound in the scene's
// container (the judge finds the win and lose windows there). The adventure's scene has its own win and lose
// windows and adds its two popups.

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;
class UiWidgets;

void BuildLevelWindows(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                       const UiWidgets& hudWidgets, bool adventure = false);

}  // namespace Zuzuvidi
