#pragma once
// What the windows need of rewarded ads: whether one is ready, showing one with the reward's callback
// (called with true once the reward is granted), the notice that one finished loading, and whether the device
// can reach the network at all (without it a window shows the ad error window and asks for nothing).

#include <functional>

#include "engine/Event.h"

namespace Zuzuvidi::UI {

class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;
    virtual bool IsRewardedAdReady() const = 0;
    virtual bool IsInternetReachable() const = 0;
    virtual void ShowRewarded(std::function<void(bool)> callback) = 0;
    virtual Engine::Event<>& RewardedLoadedHandler() = 0;
};

}  // namespace Zuzuvidi::UI
