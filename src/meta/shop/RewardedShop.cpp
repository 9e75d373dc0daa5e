#include "meta/shop/RewardedShop.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/time/WallClock.h"
#include "meta/shop/BuyForRewardBtn.h"
#include "meta/shop/Product.h"
#include "meta/shop/RewardProductState.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "meta/windows/RewardedAds.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::Shop {

void RewardedShop::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _ads = &container.Get<UI::IRewardedAds>();
    _clock = &container.Get<const Engine::WallClock>();
    _events = &container.Get<RewardedShopEvents>();
    if (_rewardedAdErrorWindow == nullptr) {
        // Optional: a scene without the ad error window says nothing when there is no network.
        _rewardedAdErrorWindow = container.TryGet<UI::RewardedAdErrorWindow>();
    }
}

// On the first frame, so every advert button of the scene has been given its services.
void RewardedShop::Start() {
    Init();
}

void RewardedShop::OnDestroy() {
    *_alive = false;
    _clicks.Reset();
}

void RewardedShop::Init() {
    if (_isInited) {
        return;
    }
    _clicks =
        _events->ClickWatchRewardAdHandler.Subscribe([this](Product& product) { OnRewardBtnClick(product); });
    for (Product* product : _rewardedProducts) {
        if (std::find(_notInitThisProducts.begin(), _notInitThisProducts.end(), product) !=
            _notInitThisProducts.end()) {
            continue;
        }
        auto& info = _progressManager->GetRewardProductInfo(product->Name());
        const auto* buyer = dynamic_cast<const RewardVideoBuyer*>(&product->GetBuyer());
        // Set up once; later changes to the catalogue leave a stored state as it is.
        if (!info.IsInited && buyer != nullptr) {
            RewardProduct::Init(info, *buyer);
        }
    }
    for (BuyForRewardBtn* button : _iinitializables) {
        if (button != nullptr) {
            button->Initialize(*this);
        }
    }
    _isInited = true;
}

void RewardedShop::OnRewardBtnClick(Product& product) {
    if (!_ads->IsInternetReachable()) {
        if (_rewardedAdErrorWindow != nullptr) {
            _rewardedAdErrorWindow->Show();
        }
        return;
    }
    _product = &product;
    auto& info = _progressManager->GetRewardProductInfo(product.Name());
    if (!RewardProduct::IsEnabled(info, _clock->Now())) {
        return;  // cooling down
    }
    if (info.AdsLeft != 0) {
        _ads->ShowRewarded([this, alive = _alive](bool rewarded) {
            if (*alive) {
                OnGameRewarded(rewarded);
            }
        });
        return;
    }
    // Every advert was watched: the tap takes the gift. The state is stored before the grant is announced,
    // so the product's button sees the cool-down it starts.
    bool granted = false;
    product.Buy([&granted] { granted = true; });
    RewardProduct::SetLastGetTime(info, _clock->Now());
    RewardProduct::ResetAdsLeft(info);
    _progressManager->SaveProfile();
    if (granted) {
        ProductBoughtHandler.Invoke(product, info.Seconds);
    }
}

void RewardedShop::OnGameRewarded(bool rewarded) {
    if (!rewarded) {
        Engine::Log::Info("RewardedShop: the advert ended without a reward, nothing counted");
        return;
    }
    const auto now = _clock->Now();
    for (Product* product : _rewardedProducts) {
        auto& info = _progressManager->GetRewardProductInfo(product->Name());
        if (!RewardProduct::IsEnabled(info, now)) {
            continue;
        }
        // One advert counts for every product that needs several, and for a one-advert product only when
        // it was the one tapped.
        if (info.Price != 1 || product == _product) {
            RewardProduct::DecreaseAdsLeft(info);
        }
    }
    if (_product != nullptr) {
        ProductRewardAdWatchHandler.Invoke(*_product,
                                           _progressManager->GetRewardProductInfo(_product->Name()).AdsLeft);
    }
    _progressManager->SaveProfile();
}

}  // namespace Zuzuvidi::Shop
