#pragma once
// The adventure's first window, opened from the map: its story, the run's progress, and either the unlock
// button (for a price in Glimbleberries) or the start button that opens the path map. The start button reads
// "replay" once a final prize was collected.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {

class AdventureMapPopup;
class ProgressManager;
class ResourceStorage;
namespace UI {
class NotEnoughPopup;
}

class TheStoryPopup : public UI::BaseWindow {
public:
    static constexpr const char* UnlockTextKey = "ui_unlockAdventureText";
    static constexpr const char* NotEnoughShopEvent = "button_DozzleLost_adv_unlock_notenough_shop";
    static constexpr const char* NotEnoughCancelEvent = "button_DozzleLost_adv_unlocked_notenough_cancel";

    // Set on the scene.
    Engine::Slider* progress = nullptr;
    Engine::Button* startButton = nullptr;
    Engine::Button* unlockButton = nullptr;
    AdventureMapPopup* adventureMapPopup = nullptr;
    Engine::GameObject* unlocked = nullptr;
    Engine::GameObject* locked = nullptr;
    Engine::GameObject* startText = nullptr;
    Engine::GameObject* replayText = nullptr;
    Engine::Text* unlockText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override { UpdateUI(); }
    void OnDestroy() override;

    void UpdateUI();
    void ShowMap();
    void TryUnlock();

private:
    ProgressManager* _progress = nullptr;
    ResourceStorage* _wallet = nullptr;
    UI::NotEnoughPopup* _notEnough = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi
