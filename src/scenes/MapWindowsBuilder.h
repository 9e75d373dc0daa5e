#pragma once
// The windows of the map scene, each from its layout: the briefing with its booster buttons, the lives widget
// with the refill popup, the not-enough window, the ad error window, the notice that stands in for the shop,
// the settings with the languages, the settings button and the quit prompt of the back key. Every window is
// bound in the scene's container (the map reaches the briefing, the lives and the refill popup through their
// interfaces there).

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;

namespace UI {
class BriefingWindow;
class LivesView;
class RefillLivesPopup;
class SettingsPopup;
}  // namespace UI

struct MapWindows {
    UI::BriefingWindow* briefing = nullptr;
    UI::LivesView* lives = nullptr;  // initialised with the map's list (IInitializable)
    UI::RefillLivesPopup* refill = nullptr;
    UI::SettingsPopup* settings = nullptr;
};

MapWindows BuildMapWindows(Engine::Scene& scene, Engine::GameObject& canvasObject,
                           const GameContent& content);

}  // namespace Zuzuvidi
