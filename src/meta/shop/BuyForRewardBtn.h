#pragma once
// The button of a product paid for with rewarded adverts. While the product collects adverts it shows how
// many were watched ("2/5", or "watch" for a one-advert product) on a bar; once all are watched it says the
// gift is ready; after the grant it counts the cool-down down ("01:01:40") and then collects again. The
// button can be tapped only while an advert is ready (or, without a network, to hear why none is), and for
// 3 real seconds after a tap it takes none, so a double tap cannot ask for two adverts. Its dots light up
// when the product is available again.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class WallClock;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
namespace Profile {
struct RewardProductInfo;
}
namespace UI {
class IRewardedAds;
class ShopNotify;
}  // namespace UI
}  // namespace Zuzuvidi

namespace Zuzuvidi::Shop {

class Product;
class RewardedShop;

// The scene's channel from the advert buttons to the rewarded shop.
struct RewardedShopEvents {
    Engine::Event<Product&> ClickWatchRewardAdHandler;
};

class BuyForRewardBtn : public Engine::Component {
public:
    static constexpr float ClickBlockRealSeconds = 3.0f;

    // Set on the scene; the flying icons may be absent.
    Engine::Text* _textField = nullptr;
    Engine::Text* _barText = nullptr;
    Engine::Image* _barImage = nullptr;
    Engine::GameObject* _bar = nullptr;
    Product* _rewardedProduct = nullptr;
    std::vector<UI::ShopNotify*> _shopNotifies;
    std::function<void()> _flyingIcons;

    void Construct(Engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    // Called once by the rewarded shop when it is set up.
    void Initialize(RewardedShop& rewardedShop);
    void OnClick();

    bool IsTimerEnable() const { return _isTimerEnable; }
    void SetTimerEnable(bool value);
    float SecondsLeft() const { return _seconds; }

private:
    Profile::RewardProductInfo& Info() const;
    void EnableStep();
    void UpdateView();
    void UpdateBar();
    void TimeOver();
    void OnRewardAdWatch(Product& product, int adsLeft);
    void OnProductBought(Product& product, int interval);
    void SetInteractable(bool value);
    Engine::Routine BlockClicks();

    ProgressManager* _progressManager = nullptr;
    UI::IRewardedAds* _ads = nullptr;
    const Engine::WallClock* _clock = nullptr;
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    RewardedShopEvents* _events = nullptr;
    Engine::Button* _button = nullptr;
    int _price = 1;
    bool _isTimerEnable = false;
    float _seconds = 0.0f;
    bool _initialized = false;
    // While taps are held back: the interactable state to restore, which view updates keep current.
    bool _blocked = false;
    bool _interactableAfterBlock = true;
    Engine::RoutineId _block = 0;
    Engine::Subscription _click;
    Engine::Subscription _bought;
    Engine::Subscription _watched;
    Engine::Subscription _loaded;
};

}  // namespace Zuzuvidi::Shop
