#pragma once
// The upgrade shop of the map scene, from its two layouts: the shop with its tiles and the buy window, both
// bound in the scene's container, with the restaurants' catalogues and recommendations from the content.
// OpenUpgradeShopOnClick puts the shop behind a button (a truck's, the briefing's).

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;
struct UpgradeCatalogue;
namespace UI {
class UpgradeShop;
}

UI::UpgradeShop& BuildUpgradeShop(Engine::Scene& scene, Engine::GameObject& canvasObject,
                                  const GameContent& content);

// Opens the scene's shop on the restaurant `restNum()` names when the button is tapped; nothing when the
// scene has no shop.
void OpenUpgradeShopOnClick(Engine::Button& button, std::function<int()> restNum);
// The badge on an upgrade button: on while a level at which an item of the restaurant unlocks has been
// reached and the button was not pressed since.
void AddNewUpgradeBadge(Engine::Button& button, Engine::GameObject& badge, int restNum,
                        const UpgradeCatalogue& catalogue);

}  // namespace Zuzuvidi
