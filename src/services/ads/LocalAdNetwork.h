#pragma once
// The game's own ad network: adverts come from nowhere but behave as a real network's do, so every path of
// the controller can be seen in play and tested. How they behave is set by the settings: the share of loads
// that fill, how long a load takes (real seconds), the share of shows that fail, and whether the device is
// online (offline, every load fails with "no connection"). An advert on screen runs a countdown in real time
// (it goes on while the game is paused); the close button ends it at any time. Watched to the end, a rewarded
// advert reports its reward and then closes; closed early it reports nothing.
//
// The overlay that shows the advert (LocalAdOverlay) only reads this object and presses its close button.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Random.h"
#include "services/ads/AdNetwork.h"

namespace Zuzuvidi {

struct LocalAdNetworkOptions {
    float fillRate = 1.0f;
    float loadDelay = 1.0f;
    float failureRate = 0.0f;
    bool offline = false;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    std::uint64_t seed = 1;
};

class LocalAdNetwork : public Engine::Component, public IAdNetwork {
public:
    static constexpr int NoFill = 204;
    static constexpr int NoConnection = -1009;
    static constexpr int NotReady = -24;
    static constexpr int DisplayError = -23;

    // The advert on screen.
    struct Showing {
        EnumAdType kind = EnumAdType::Interstitial;
        std::string adUnitId;
        float duration = 0.0f;
        float remaining = 0.0f;
    };

    explicit LocalAdNetwork(LocalAdNetworkOptions options) : _options(options), _random(options.seed) {}

    void Update() override;

    void SetSdkKey(const std::string& sdkKey) override { _hasSdkKey = !sdkKey.empty(); }
    void Initialize(std::function<void()> initialized) override;
    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void Load(EnumAdType kind, const std::string& adUnitId) override;
    bool IsReady(EnumAdType kind, const std::string& adUnitId) const override;
    void Show(EnumAdType kind, const std::string& adUnitId) override;
    AdUnitCallbacks& Callbacks(EnumAdType kind) override { return Unit(kind).callbacks; }
    bool IsReachable() const override { return !_options.offline; }

    // The close button: ends the advert on screen (a rewarded one without its reward when not watched out).
    void Close();
    const std::optional<Showing>& OnScreen() const { return _showing; }
    bool IsInitialized() const { return _initialized; }
    bool HasUserConsent() const { return _hasUserConsent; }
    void SetOffline(bool offline) { _options.offline = offline; }
    const LocalAdNetworkOptions& Options() const { return _options; }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct UnitSlot {
        AdUnitCallbacks callbacks;
        UnitState state = UnitState::Idle;
        std::string adUnitId;
        float loadRemaining = 0.0f;
    };

    UnitSlot& Unit(EnumAdType kind) { return _units[static_cast<std::size_t>(kind)]; }
    const UnitSlot& Unit(EnumAdType kind) const { return _units[static_cast<std::size_t>(kind)]; }
    void FinishLoad(EnumAdType kind);
    void End(bool watched);
    bool Roll(float share);

    LocalAdNetworkOptions _options;
    Engine::Random _random;
    std::array<UnitSlot, 2> _units;
    std::optional<Showing> _showing;
    std::function<void()> _initializedCallback;
    bool _initializing = false;
    bool _initialized = false;
    bool _hasSdkKey = false;
    bool _hasUserConsent = false;
};

}  // namespace Zuzuvidi
