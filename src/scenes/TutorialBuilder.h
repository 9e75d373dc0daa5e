#pragma once
// Builds a scene's tutorial: the overlay from layouts/tutorial.json (shading, input blocker, highlight
// frame with the hand, dialog panel with its next button, skip button) on a canvas of its own, and the
// controller with that scene's tutorials. The level scene's overlay sits below the level's windows, so a
// win or pause window is never under it; the map's sits above its windows, whose buttons its steps frame.

#include "engine/GameObject.h"
#include "meta/tutorial/TutorialData.h"

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;
namespace Tutorial {
class MapTutorialController;
class TutorialController;
}  // namespace Tutorial

// Canvas sorting orders of the overlay: above the level's HUD (10) and below its windows (100 and up); on
// the map above every window.
inline constexpr int LevelTutorialSortingOrder = 90;
inline constexpr int MapTutorialSortingOrder = 1000;

// The level scene's controller, with the tutorials of the scene's restaurant (none for restaurant 0). The
// goal, bonus goal and clock panels are what the text steps about them frame; the dialog keeps off the
// pause button and the order bubbles of the scene's clients (built before it).
Tutorial::TutorialController& BuildLevelTutorial(Engine::Scene& scene, const GameContent& content,
                                                 int restNum, Engine::GameObject& goalPanel,
                                                 Engine::GameObject& bonusPanel,
                                                 Engine::GameObject& clockPanel,
                                                 Engine::GameObject& pauseButton);
// Without `withTutorials` the overlay is there but no tutorial runs.
Tutorial::MapTutorialController& BuildMapTutorial(Engine::Scene& scene, const GameContent& content,
                                                  bool withTutorials);

}  // namespace Zuzuvidi
