#pragma once
// The map's coordinator of the products paid for with rewarded adverts. A tap on a product's advert button
// asks for an advert while adverts are left to watch; each advert watched counts for every available
// product that needs several, and for the tapped one; once none are left, the next tap grants the product,
// starts its cool-down and makes it collect again. The state of each product is kept in the profile and
// saved after every change. Without a network a tap only opens the ad error window.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class WallClock;
}

namespace Zuzuvidi {
class ProgressManager;
namespace UI {
class BaseWindow;
class IRewardedAds;
}  // namespace UI
}  // namespace Zuzuvidi

namespace Zuzuvidi::Shop {

class BuyForRewardBtn;
class Product;
struct RewardedShopEvents;

class RewardedShop : public Engine::Component {
public:
    // After a grant, with the product's cool-down in seconds.
    Engine::Event<Product&, int> ProductBoughtHandler;
    // After each advert watched to the end, with the tapped product's adverts left.
    Engine::Event<Product&, int> ProductRewardAdWatchHandler;

    // Set on the scene.
    std::vector<Product*> _rewardedProducts;
    // Products whose stored state is not set up from their buyer here.
    std::vector<Product*> _notInitThisProducts;
    std::vector<BuyForRewardBtn*> _iinitializables;
    UI::BaseWindow* _rewardedAdErrorWindow = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    // Once: listens to the advert buttons, gives every product its stored state, sets the buttons up.
    void Init();
    void OnRewardBtnClick(Product& product);
    void OnGameRewarded(bool rewarded);

    bool IsInited() const { return _isInited; }
    Product* LastTapped() const { return _product; }

private:
    ProgressManager* _progressManager = nullptr;
    UI::IRewardedAds* _ads = nullptr;
    const Engine::WallClock* _clock = nullptr;
    RewardedShopEvents* _events = nullptr;
    Product* _product = nullptr;
    bool _isInited = false;
    // An advert's answer may come after the scene is gone; it then changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _clicks;
};

}  // namespace Zuzuvidi::Shop
