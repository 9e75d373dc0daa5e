#pragma once
// The assistant part of the map scene: the map button and the assistant window of layouts/assists.json, with
// a portrait toggle per assistant, and the player's character button with its icon popup of
// layouts/glimbleicons.json. The map's builder calls it once, after the map's windows (the window
// uses their not-enough popup).

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;

inline constexpr const char* AssistsLayout = "assists";
inline constexpr const char* GlimbleIconsLayout = "glimbleicons";

void BuildAssistWindow(Engine::Scene& scene, const GameContent& content);

}  // namespace Zuzuvidi
