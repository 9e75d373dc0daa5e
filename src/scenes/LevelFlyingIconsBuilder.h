#pragma once
// The level's flying icons on the HUD: the goal icon of each goal that counts clients (clients, dishes,
// likes) flying to the goal panel, and coins flying to the money panel (to the goal panel in a money
// level), all from the scene's object pool.

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class UiWidgets;

// `layer` is a full-screen UI object of the HUD's canvas the icons fly on (drawn where it stands among
// its siblings); `hud` holds the counters.
void BuildFlyingIcons(Engine::Scene& scene, Engine::GameObject& layer, const UiWidgets& hud, bool sounds);

}  // namespace Zuzuvidi
