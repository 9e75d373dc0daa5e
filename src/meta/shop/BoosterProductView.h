#pragma once
// One booster pack of the shop: its price (or the free label), how many boosters it holds, and a lock over it
// until enough levels of restaurant 1 are won. A tap buys it; every tap is reported as a design event, bought
// or not.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
namespace Shop {
class BoosterProduct;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class IWindowAnalytics;

class BoosterProductView : public Engine::Component {
public:
    // Set on the scene; the price label and the flying icons may be absent.
    Engine::Text* _priceText = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::GameObject* _freeLabel = nullptr;
    Engine::Button* _buyButton = nullptr;
    Shop::BoosterProduct* _booster = nullptr;
    std::function<void()> _flyingIcons;
    int _unlockAfterLvl = 0;
    Engine::GameObject* _lock = nullptr;
    Engine::Text* _lockText = nullptr;
    // The booster's name in the purchase's design event.
    std::string _currentBonusNameString;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    void Buy();
    Engine::Button* BuyButton() const { return _buyButton; }

private:
    ProgressManager* _progressManager = nullptr;
    IWindowAnalytics* _analytics = nullptr;
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
