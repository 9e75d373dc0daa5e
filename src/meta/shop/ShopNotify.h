#pragma once
// Notification dots for the products paid with adverts. A dot stands for one id whose acknowledgement time
// the profile keeps: it turns on when its product was last granted no earlier than that time (and the product
// is available again, which its advert button checks before asking), and resetting it stores the current
// time, so it stays off until the next grant.
//
// ShopNotify is a dot inside the shop (on a card or a tab); ShopBtnNotify is the dot on the map's shop
// button, which checks every product again each time the shop closes.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/time/DateTime.h"

namespace Engine {
class Button;
class GameObject;
class WallClock;
}  // namespace Engine

namespace Zuzuvidi {
class ProgressManager;
namespace Shop {
class Product;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class ShopWindow;

class ShopNotify : public Engine::Component {
public:
    // Set on the scene; the reset button may be absent.
    std::string _iD;
    Engine::GameObject* _image = nullptr;
    Engine::Button* _resetBtn = nullptr;
    bool _resetOnDisable = false;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // lastTime: when the product was last granted (the minimum when never). Only ever turns the dot on.
    void Check(Engine::DateTime lastTime);
    void Show();
    void Hide();
    void ResetView();
    bool IsEnabled() const { return _isEnabled; }

private:
    ProgressManager* _progressManager = nullptr;
    bool _isEnabled = false;
    Engine::Subscription _reset;
};

class ShopBtnNotify : public Engine::Component {
public:
    // Set on the scene: the products and their dot ids, in the same order.
    std::vector<Shop::Product*> _rewardedProducts;
    std::vector<std::string> _notifyKeys;
    Engine::GameObject* _image = nullptr;
    ShopWindow* _shopWindow = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    // Hides the dot, then turns it on for the first product granted before and available again whose id
    // was not acknowledged since.
    void CheckAll();
    void Check(Engine::DateTime lastTime, const std::string& id);
    void Show();
    bool IsEnabled() const { return _isEnabled; }

private:
    ProgressManager* _progressManager = nullptr;
    const Engine::WallClock* _clock = nullptr;
    bool _isEnabled = false;
    Engine::Subscription _closed;
};

}  // namespace Zuzuvidi::UI
