#pragma once
// Asks the player to raise the burger batch for Price Sugar: the current and the next level, and the buy
// button. Without enough Sugar the not-enough window opens and nothing changes.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {
class NotEnoughPopup;
}

namespace Zuzuvidi::RavavudOzivizsOffer {

class IOfferAnalytics;

class UpgradeConfirmWindow : public UI::BaseWindow {
public:
    static constexpr int Price = 10;

    Engine::Event<> OnUpgradeSuccess;
    Engine::Event<> OnUpgradeFail;

    // Set on the scene.
    Engine::Text* currentLevel = nullptr;
    Engine::Text* nextLevel = nullptr;
    Engine::Button* _buyButton = nullptr;
    Engine::Text* _priceText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Show() override;
    void OnBackButtonClick() override;
    void Upgrade();

private:
    UI::NotEnoughPopup* _notEnoughPopup = nullptr;
    ResourceStorage* _resourceStorage = nullptr;
    ProgressManager* _progressManager = nullptr;
    IOfferAnalytics* _analytics = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscription _buyClick;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
