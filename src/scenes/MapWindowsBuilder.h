#pragma once
// The windows of the map scene, each from its layout: the briefing with its booster buttons, the refill
// popup, the not-enough window, the shop (scenes/ShopBuilder), the ad error window, the settings with the
// languages and the quit prompt of the back key. Every window is bound in the scene's container (the
// map reaches the briefing and the refill popup through their interfaces there). The lives view and the
// settings button go on widgets of the map's own layout.

#include <string>

namespace Engine {
class Container;
class GameObject;
class Scene;
}  // namespace Engine

namespace Zuzuvidi {

class GameContent;
class UiWidgets;

namespace UI {
class BriefingWindow;
class LivesView;
class RefillLivesPopup;
class SettingsBtn;
class SettingsPopup;
}  // namespace UI

struct MapWindows {
    UI::BriefingWindow* briefing = nullptr;
    UI::RefillLivesPopup* refill = nullptr;
    UI::SettingsPopup* settings = nullptr;
};

// With `sounds` (a sound device), the windows' effects are heard; with `quitPrompt`, the back key with no
// window open asks whether to quit the game.
MapWindows BuildMapWindows(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                           bool sounds = false, bool quitPrompt = true);
// The lives view on a widget (with "Heart/Count" and "Timer"; a tap opens the refill popup), bound in the
// scene's container; it initialises itself unless the map's list does.
UI::LivesView& AttachLivesView(const UiWidgets& widgets, const std::string& path,
                               Engine::Container& container);
UI::SettingsBtn& AttachSettingsButton(const UiWidgets& widgets, const std::string& path);

}  // namespace Zuzuvidi
