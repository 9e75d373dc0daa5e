/*
 * Starts the ad network, keeps adverts of both kinds requested and decides when an interstitial
 * may appear. Initialize checks the settings, hands over the key and loads the pacing; the
 * network's later answer subscribes the handlers and requests the first two adverts. From then on
 * network events drive the loop: a failed load waits and retries, while a closed advert or a
 * failed display requests the next one. A show call that goes ahead stores the caller's callback
 * for those handlers to run. ShowInterstitial also weighs the cool-down, which OnHidden starts and
 * Update ends, and the level counter raised through IncrementAdCounter.
 */
#include "services/ads/KorvaneAdsController.h"

#include <algorithm>
#include <utility>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/settings/Settings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/TimeText.h"
#include "engine/time/WallClock.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

using Engine::Log::Cat;

void KorvaneAdsController::Construct(Engine::Container& container) {
    config = &container.Get<const AdsConfig>();
    _store = &container.Get<Engine::PreferenceStore>();
    _clock = &container.Get<const Engine::WallClock>();
    _realTime = &container.Get<const Engine::MonotonicClock>();
    _settings = &container.Get<const Engine::Settings>();
    _network = &container.Get<IAdNetwork>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void KorvaneAdsController::Initialize() {
    // _isInited turns true only when the network answers, so _initializeCalled covers the wait
    // before that. A refused start sets neither flag, and Initialize may be called again.
    if (_isInited || _initializeCalled) {
        return;
    }
    _startProblem = CheckKeys();
    if (!_startProblem.empty()) {
        Engine::Log::Error(Cat("Ads: not started: ", _startProblem));
        return;
    }
    _initializeCalled = true;
    _network->SetSdkKey(_settings->AdSdkKey.Reveal());
    _network->Initialize([this] { OnSdkInitialized(); });
    _stopwatch.emplace(*_realTime);
    _isTimerRunning = false;
    _adCounter = 0;
    // The stored values must be in place before CheckNewDay, because the ramp steps on from them.
    ReadPacing();
    CheckNewDay();
}

// Returns the first problem found, or an empty string when all three settings pass.
std::string KorvaneAdsController::CheckKeys() const {
    const std::pair<const char*, const Engine::Secret*> keys[] = {
        {"ad_sdk_key", &_settings->AdSdkKey},
        {"interstitial_ad_unit_id", &_settings->InterstitialAdUnitId},
        {"rewarded_ad_unit_id", &_settings->RewardedAdUnitId},
    };
    for (const auto& [name, value] : keys) {
        const std::string problem = Engine::SecretFormProblem(name, *value);
        if (!problem.empty()) {
            return Cat("setting ", name, " ", value->Empty() ? std::string("is not set") : problem);
        }
    }
    return {};
}

void KorvaneAdsController::ReadPacing() {
    _delayBetweenAds = _store->GetFloat(adsDelayKey, config->InitDelay());
    _adsFrequency = _store->GetInt(adsFrequencyKey, config->InitAdsFrequency());
}

// Ramps at most once per start, however many days have passed. With no stored date, as on a first
// run, it only records today. Any other date than today counts as a new day, an earlier one
// included.
void KorvaneAdsController::CheckNewDay() {
    const Engine::DateTime now = _clock->Now();
    const std::string stored = _store->GetString(lastStartDateKey);
    if (!stored.empty()) {
        const auto last = Engine::ParseGeneral(stored, Engine::DateTimeKind::Local);
        if (!last) {
            // Nothing to compare with: start counting days again from today, without a ramp.
            Engine::Log::Error(
                Cat("Ads: unreadable \"", lastStartDateKey, "\" \"", stored, "\"; starting again"));
        } else if (last->Date() == now.Date()) {
            // Still the same day: the stored date and the pacing stay as they are.
            return;
        } else {
            RunDailyRamp();
        }
    }
    _store->SetString(lastStartDateKey, Engine::FormatGeneral(now));
    _store->Save();
}

// With an init of 30, a target of 90 and a delta of -15, a delay of 30 becomes 45, while 90
// becomes 105 and is held at 90. Both results are stored, so the next start continues from them.
void KorvaneAdsController::RunDailyRamp() {
    _delayBetweenAds = config->RampDelay(_delayBetweenAds);
    _store->SetFloat(adsDelayKey, _delayBetweenAds);
    _adsFrequency = config->RampAdsFrequency(_adsFrequency);
    _store->SetInt(adsFrequencyKey, _adsFrequency);
    _store->Save();
    Engine::Log::Info(Cat("Ads: new day: delay ", _delayBetweenAds, " s, frequency ", _adsFrequency));
}

void KorvaneAdsController::OnSdkInitialized() {
    // A repeated answer must not subscribe the handlers twice, or each network event would be
    // handled twice.
    if (_isInited) {
        return;
    }
    _isInited = true;
    OnAdsInitialized.Invoke();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void KorvaneAdsController::InitializeInterstitialAds() {
    // Subscribed before the load is requested, so its result cannot arrive unheard.
    Subscribe(EnumAdType::Interstitial);
    _network->Load(EnumAdType::Interstitial, UnitId(EnumAdType::Interstitial));
}

void KorvaneAdsController::InitializeRewardedAds() {
    Subscribe(EnumAdType::RewardVideo);
    _network->Load(EnumAdType::RewardVideo, UnitId(EnumAdType::RewardVideo));
}

void KorvaneAdsController::Subscribe(EnumAdType kind) {
    AdUnitCallbacks& callbacks = _network->Callbacks(kind);
    // Adapts a member handler to a network event: the unit id is checked and dropped, the kind is
    // put in its place and the remaining arguments follow. LoadFailed(unit, error) thus becomes
    // OnLoadFailed(kind, error), and Loaded(unit) becomes OnLoaded(kind). Events for other unit
    // ids are ignored.
    const auto when = [this, kind](auto handler) {
        return [this, kind, handler](const std::string& unit, auto&&... rest) {
            if (IsOurs(kind, unit)) {
                (this->*handler)(kind, rest...);
            }
        };
    };
    _subscriptions += callbacks.Loaded.Subscribe(when(&KorvaneAdsController::OnLoaded));
    _subscriptions += callbacks.LoadFailed.Subscribe(when(&KorvaneAdsController::OnLoadFailed));
    _subscriptions += callbacks.Displayed.Subscribe(when(&KorvaneAdsController::OnDisplayed));
    _subscriptions += callbacks.DisplayFailed.Subscribe(when(&KorvaneAdsController::OnDisplayFailed));
    _subscriptions += callbacks.Hidden.Subscribe(when(&KorvaneAdsController::OnHidden));
    // Clicks and revenue change nothing here.
    _subscriptions += callbacks.Clicked.Subscribe([](const std::string&) {});
    if (kind == EnumAdType::RewardVideo) {
        _subscriptions += callbacks.RevenuePaid.Subscribe([](const std::string&) {});
        _subscriptions += callbacks.RewardReceived.Subscribe([this](const std::string& unit) {
            if (IsOurs(EnumAdType::RewardVideo, unit)) {
                OnRewardReceived();
            }
        });
    }
}

const std::string& KorvaneAdsController::UnitId(EnumAdType kind) const {
    return kind == EnumAdType::Interstitial ? _settings->InterstitialAdUnitId.Reveal()
                                            : _settings->RewardedAdUnitId.Reveal();
}

void KorvaneAdsController::OnLoaded(EnumAdType kind) {
    OnAdAvailable.Invoke(kind);
    if (kind == EnumAdType::Interstitial) {
        // A success ends the series of failures, so the next one waits 2 s again.
        _interstitialRetryAttempt = 0;
        _interstitialAdLoaded = true;
    } else {
        OnRewardedLoaded.Invoke();
        _rewardedRetryAttempt = 0;
    }
}

void KorvaneAdsController::OnLoadFailed(EnumAdType kind, const AdError& error) {
    OnAdNotAvailable.Invoke(kind);
    // Each kind counts its own failures, so trouble with one does not slow the retries of the
    // other.
    int& attempt = kind == EnumAdType::Interstitial ? _interstitialRetryAttempt : _rewardedRetryAttempt;
    ++attempt;
    // The first failure gives 1 << 1 = 2 s, the sixth 64 s, and the seventh stays at 64. The cap
    // also keeps the shift within an int however long the failures go on.
    const double seconds = static_cast<double>(1 << std::min(MaxRetryExponent, attempt));
    Engine::Log::Info(
        Cat("Ads: ", AdTypeName(kind), " failed to load (", error.message, "); retry in ", seconds, " s"));
    StartRoutine(RetryLoad(kind, seconds));
}

// The parameters are taken by value because the routine resumes long after OnLoadFailed has
// returned.
Engine::Routine KorvaneAdsController::RetryLoad(EnumAdType kind, double seconds) {
    co_await Engine::WaitSeconds(seconds);
    _network->Load(kind, UnitId(kind));
}

void KorvaneAdsController::OnDisplayed(EnumAdType kind) {
    OnAdOpened.Invoke(kind);
    OnAdDisplayed.Invoke();
}

void KorvaneAdsController::OnDisplayFailed(EnumAdType kind, const AdError& error) {
    Engine::Log::Info(Cat("Ads: ", AdTypeName(kind), " failed to display (", error.message, ")"));
    if (kind == EnumAdType::Interstitial) {
        // Whatever happens next, this continuation is spent.
        if (auto callback = std::exchange(_interstitialCallback, nullptr)) {
            callback();
        }
    }
    _network->Load(kind, UnitId(kind));
}

void KorvaneAdsController::OnHidden(EnumAdType kind) {
    // Started before the continuation runs, so an interstitial requested from inside it is already
    // held back by the cool-down. A closed rewarded advert starts the cool-down too.
    StartTimer();
    if (kind == EnumAdType::Interstitial) {
        // The member is emptied before the call, so the continuation runs once and whatever it
        // stores there is not wiped afterwards.
        if (auto callback = std::exchange(_interstitialCallback, nullptr)) {
            callback();
        }
        OnAdFinished.Invoke(kind);
        _interstitialAdLoaded = false;
    } else {
        OnAdFinished.Invoke(kind);
    }
    OnAdClosed.Invoke();
    _network->Load(kind, UnitId(kind));
}

void KorvaneAdsController::OnRewardReceived() {
    // One grant per reward: a second report of the same advert finds no callback.
    if (auto callback = std::exchange(_rewardCallback, nullptr)) {
        callback(true);
    }
}

bool KorvaneAdsController::IsRewardedAdReady() const {
    // Before the network has answered this is false without asking it.
    return _isInited && _network->IsReady(EnumAdType::RewardVideo, UnitId(EnumAdType::RewardVideo));
}

bool KorvaneAdsController::IsNetworkReachable() const {
    return _network->IsReachable();
}

void KorvaneAdsController::ShowRewarded(std::function<void(bool)> callback) {
    // The callback is dropped here without being called, so a caller must not wait for an answer.
    if (!IsRewardedAdReady()) {
        Engine::Log::Info("Ads: no rewarded ad ready");
        return;
    }
    // Stored before Show, so that the reward event finds it however soon it arrives.
    _rewardCallback = std::move(callback);
    _network->Show(EnumAdType::RewardVideo, UnitId(EnumAdType::RewardVideo));
    _analytics->LogAttributionAdView("rewarded");
}

void KorvaneAdsController::ShowInterstitial(std::function<void()> callback) {
    // Read on every request, so DisableAds works at once, without a restart.
    const bool disabled = _store->GetInt(disableAdsKey) == 1;
    const bool allowed =
        !disabled && !_isTimerRunning && _interstitialAdLoaded && _adCounter >= _adsFrequency;
    // The network is asked last, only when the pacing allows the advert. With a frequency of 2,
    // counts of 0 and 1 are blocked and 2 passes; showing then sets the count back to 0.
    if (allowed && _network->IsReady(EnumAdType::Interstitial, UnitId(EnumAdType::Interstitial))) {
        _interstitialCallback = std::move(callback);
        _network->Show(EnumAdType::Interstitial, UnitId(EnumAdType::Interstitial));
        _analytics->LogAttributionAdView("interstitial");
        _adCounter = 0;
        return;
    }
    // When none of the logged values explains the block, it was IsReady that refused.
    Engine::Log::Info(Cat("Ads: interstitial blocked: timer running ", _isTimerRunning,
                          ", wrong level count ", _adCounter < _adsFrequency, ", ads disabled ", disabled,
                          ", interstitial loaded ", _interstitialAdLoaded));
    // The caller's flow goes on inside this very call, also before Initialize, when no
    // interstitial is loaded yet. An empty callback is allowed.
    if (callback) {
        callback();
    }
}

void KorvaneAdsController::ShowInterstitialFrom(const char* element, const std::string& trigger,
                                                std::function<void()> callback) {
    _lastTrigger = trigger;
    Engine::Log::Debug(Cat("Ads: interstitial asked for by ", element, " ", trigger));
    _analytics->LogUiElementClicked(element, trigger);
    ShowInterstitial(std::move(callback));
}

void KorvaneAdsController::ShowInterstitialBeforeLevel(const std::string& trigger,
                                                       std::function<void()> callback) {
    ShowInterstitialFrom("LevelStart", trigger, std::move(callback));
}

void KorvaneAdsController::ShowInterstitialTransitionToMenu(const std::string& trigger,
                                                            std::function<void()> callback) {
    ShowInterstitialFrom("exit", trigger, std::move(callback));
}

void KorvaneAdsController::ShowInterstitialAfterFailed(const std::string& trigger,
                                                       std::function<void()> callback) {
    ShowInterstitialFrom("restart", trigger, std::move(callback));
}

void KorvaneAdsController::ShowInterstitialAfterComplete(const std::string& trigger,
                                                         std::function<void()> callback) {
    // Unlike its siblings this one reports no element click to the analytics; it only remembers
    // the trigger.
    _lastTrigger = trigger;
    ShowInterstitial(std::move(callback));
}

void KorvaneAdsController::DisableAds() {
    _store->SetInt(disableAdsKey, 1);
    _store->Save();
}

void KorvaneAdsController::StartTimer() {
    _isTimerRunning = true;
    if (_stopwatch) {
        _stopwatch->Start();
    }
}

void KorvaneAdsController::ResetTimer() {
    _isTimerRunning = false;
    if (_stopwatch) {
        _stopwatch->Reset();
    }
}

bool KorvaneAdsController::IsDelayTimeElapsed() const {
    // False until Initialize has created the stopwatch. A delay of 30 is over at exactly 30 s.
    return _stopwatch && _stopwatch->ElapsedSeconds() >= _delayBetweenAds;
}

void KorvaneAdsController::Update() {
    // The cool-down ends here and not in ShowInterstitial, which looks only at the flag; without
    // this check interstitials would stay blocked after the first closed advert.
    if (_isTimerRunning && IsDelayTimeElapsed()) {
        ResetTimer();
    }
}

void KorvaneAdsController::SetHasUserConsent(bool consent) {
    // Held in memory and passed straight on, whether or not the network is up; nothing is written
    // to the store.
    _hasUserConsent = consent;
    _network->SetHasUserConsent(consent);
}

}  // namespace Zuzuvidi
