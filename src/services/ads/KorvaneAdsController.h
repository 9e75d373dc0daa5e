#pragma once
// The advertising controller: one per run on a project object, bound in the project container. It stays inert
// until the consent step calls Initialize, then starts the ad network, keeps one interstitial and one
// rewarded ad loading (a failed load is retried after 2, 4, 8, 16, 32, then 64 s of game time), and paces
// interstitials: none while the cool-down since the last closed advert runs (real time), none before enough
// level returns were counted, and none at all once the player switched them off. Pacing ramps once on every
// new calendar day the game is started.
//
// Rewarded adverts, for every reward button of the game:
//   if (ads.IsRewardedAdReady()) ads.ShowRewarded([](bool granted) { if (granted) GiveTheReward(); });
// The callback runs with true once when the player watched the advert to its end, and never otherwise
// (closing early, a display failure and no ready advert call nothing). Enable the button only while
// IsRewardedAdReady() holds and test it again on OnRewardedLoaded; without a connection
// (IsNetworkReachable() false) show the scene's RewardedAdErrorWindow instead of asking.
//
// Interstitials take the continuation of the caller's flow and run it exactly once: at once when pacing
// blocks the advert, else when it is closed or fails to display.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/time/MonotonicClock.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/EnumAdType.h"

namespace Engine {
class PreferenceStore;
class WallClock;
struct Settings;
}  // namespace Engine

namespace Zuzuvidi {

namespace Analytics {
class AnalyticsController;
}

class KorvaneAdsController : public Engine::Component {
public:
    static constexpr std::string_view disableAdsKey = "ads_disabled";
    static constexpr std::string_view lastStartDateKey = "LastStartDate";
    static constexpr std::string_view adsDelayKey = "lastAdsDelay";
    static constexpr std::string_view adsFrequencyKey = "lastAdsFrequency";
    // The longest wait between two load attempts: 2^6 seconds.
    static constexpr int MaxRetryExponent = 6;

    void Construct(Engine::Container& container) override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    // Starts the ad network and reads the pacing state; does nothing once the network is up. Refuses to start
    // (and logs which setting is malformed, never its value) when the SDK key or an ad-unit id lacks its
    // form.
    void Initialize();
    bool IsInited() const { return _isInited; }
    // Why Initialize refused to start, or empty.
    const std::string& StartProblem() const { return _startProblem; }
    // Asks the network at every read.
    bool IsRewardedAdReady() const;
    bool IsNetworkReachable() const;

    void ShowRewarded(std::function<void(bool)> callback);
    void ShowInterstitial(std::function<void()> callback);
    // The same, after reporting which element asked (the level start, the way to the menu, a restart).
    void ShowInterstitialBeforeLevel(const std::string& trigger, std::function<void()> callback);
    void ShowInterstitialTransitionToMenu(const std::string& trigger, std::function<void()> callback);
    void ShowInterstitialAfterFailed(const std::string& trigger, std::function<void()> callback);
    void ShowInterstitialAfterComplete(const std::string& trigger, std::function<void()> callback);

    void IncrementAdCounter() { ++_adCounter; }
    // Switches interstitials off for good (rewarded adverts stay).
    void DisableAds();

    // The cool-down.
    void StartTimer();
    void ResetTimer();
    bool IsTimerRunning() const { return _isTimerRunning; }
    bool IsDelayTimeElapsed() const;

    // The player's ad choice as the network's has-user-consent flag: personalised ads only when true.
    void SetHasUserConsent(bool consent);
    bool HasUserConsent() const { return _hasUserConsent; }

    int AdCounter() const { return _adCounter; }
    float DelayBetweenAds() const { return _delayBetweenAds; }
    int AdsFrequency() const { return _adsFrequency; }
    const std::string& LastTrigger() const { return _lastTrigger; }

    // Raised for any advert, so music can pause while one is on screen.
    Engine::Event<> OnAdDisplayed;
    Engine::Event<> OnAdClosed;
    Engine::Event<> OnRewardedLoaded;
    Engine::Event<EnumAdType> OnAdAvailable;
    Engine::Event<EnumAdType> OnAdNotAvailable;
    Engine::Event<EnumAdType> OnAdOpened;
    Engine::Event<EnumAdType> OnAdFinished;
    Engine::Event<> OnAdsInitialized;

private:
    std::string CheckKeys() const;
    void ReadPacing();
    void CheckNewDay();
    void RunDailyRamp();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void Subscribe(EnumAdType kind);
    const std::string& UnitId(EnumAdType kind) const;
    bool IsOurs(EnumAdType kind, const std::string& adUnitId) const { return adUnitId == UnitId(kind); }
    void OnLoaded(EnumAdType kind);
    void OnLoadFailed(EnumAdType kind, const AdError& error);
    void OnDisplayed(EnumAdType kind);
    void OnDisplayFailed(EnumAdType kind, const AdError& error);
    void OnHidden(EnumAdType kind);
    void OnRewardReceived();
    Engine::Routine RetryLoad(EnumAdType kind, double seconds);
    void ShowInterstitialFrom(const char* element, const std::string& trigger,
                              std::function<void()> callback);

    const AdsConfig* config = nullptr;
    std::function<void()> _interstitialCallback;
    std::function<void(bool)> _rewardCallback;
    bool _interstitialAdLoaded = false;
    std::optional<Engine::Stopwatch> _stopwatch;
    bool _isTimerRunning = false;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    int _adCounter = 0;
    float _delayBetweenAds = 0.0f;
    int _adsFrequency = 0;
    bool _isInited = false;

    bool _initializeCalled = false;
    bool _hasUserConsent = false;
    std::string _startProblem;
    std::string _lastTrigger;
    const Engine::MonotonicClock* _realTime = nullptr;
    Engine::PreferenceStore* _store = nullptr;
    const Engine::WallClock* _clock = nullptr;
    const Engine::Settings* _settings = nullptr;
    IAdNetwork* _network = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
