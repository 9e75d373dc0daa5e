#pragma once
// The map's shop: its window with the three pages and a card per product of the catalogue, the notice that
// real-money purchases cannot be made here, the map's button that opens the shop, and the not-enough window's
// button that leads to the currency page. The window counts the two currencies and, on each booster card, the
// player's stock of it; a granted product flies the icons of its flight (the layout's "Panel/Flights") from
// its card to those counters. The products' buyers and processors get the run's progress, wallet,
// text tables, analytics and adverts, and the not-enough window. The window is bound in the scene's container
// as ShopWindow and as the booster buttons' IBoosterShop.

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;
namespace UI {
class NotEnoughPopup;
class ShopWindow;
}  // namespace UI

// With `sounds` (a sound device), the purchases' flights are heard.
UI::ShopWindow& BuildShop(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                          UI::NotEnoughPopup& notEnough, bool sounds = false);

}  // namespace Zuzuvidi
