#pragma once
// The ad-mediation layer as the advertising controller calls it: start-up with the SDK key, one unit per ad
// kind (loaded by its ad-unit id), and the callbacks of each unit's life cycle. Every callback arrives once
// per event, on the main thread, with the ad-unit id first. The game's own implementation is LocalAdNetwork;
// tests script a fake one.

#include <functional>
#include <string>

#include "engine/Event.h"
#include "services/ads/EnumAdType.h"

namespace Zuzuvidi {

struct AdError {
    int code = 0;
    std::string message;  // "no fill", "no connection", ...
};

// The callbacks of one ad unit kind. Interstitials never raise RevenuePaid or RewardReceived.
struct AdUnitCallbacks {
    Engine::Event<const std::string&> Loaded;
    Engine::Event<const std::string&, const AdError&> LoadFailed;
    Engine::Event<const std::string&> Displayed;
    Engine::Event<const std::string&> Clicked;
    Engine::Event<const std::string&> RevenuePaid;
    Engine::Event<const std::string&> Hidden;
    Engine::Event<const std::string&, const AdError&> DisplayFailed;
    // The reward label and amount of a real network are not used by the game.
    Engine::Event<const std::string&> RewardReceived;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts the network; `initialized` is called once, later (never from inside this call).
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void Load(EnumAdType kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(EnumAdType kind, const std::string& adUnitId) const = 0;
    virtual void Show(EnumAdType kind, const std::string& adUnitId) = 0;

    virtual AdUnitCallbacks& Callbacks(EnumAdType kind) = 0;
    // Whether the device can reach the network (the rewarded buttons test it before asking for an ad).
    virtual bool IsReachable() const = 0;
};

}  // namespace Zuzuvidi
