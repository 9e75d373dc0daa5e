/*
 * Plays the ad SDK for the controller tests. Calls from the controller only record what they were
 * given, and nothing calls back on its own. The test drives the other direction: Loaded,
 * Displayed, Hidden and the rest change the ready flag where it matters and then invoke the
 * controller's handlers before returning, so the effects can be checked straight away.
 */
#pragma once
// A scripted ad network: it records what the controller asks of it (with the game time of each load) and the
// test decides when and how each callback comes.

#include <functional>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "services/ads/AdNetwork.h"

class FakeAdNetwork : public Zuzuvidi::IAdNetwork {
public:
    using Kind = Zuzuvidi::EnumAdType;
    struct LoadRequest {
        Kind kind;
        std::string adUnitId;
        double gameTime;
    };

    // Keeps a reference, so the clock must outlive the network.
    explicit FakeAdNetwork(const Engine::Time& time) : _time(time) {}

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize(std::function<void()> initialized) override {
        ++initializeCalls;
        _initialized = std::move(initialized);
    }
    void SetHasUserConsent(bool value) override { consent = value; }
    void Load(Kind kind, const std::string& adUnitId) override {
        loads.push_back({kind, adUnitId, _time.TimeSinceStart()});
    }
    bool IsReady(Kind kind, const std::string&) const override { return ready[static_cast<int>(kind)]; }
    // Leaves ready as it is, since only Displayed and DisplayFailed clear it; 0.0 fills the time,
    // which is recorded for loads alone.
    void Show(Kind kind, const std::string& adUnitId) override { shows.push_back({kind, adUnitId, 0.0}); }
    // The enum value is the index here and in ready, so both arrays need a slot for each kind.
    Zuzuvidi::AdUnitCallbacks& Callbacks(Kind kind) override { return _callbacks[static_cast<int>(kind)]; }
    bool IsReachable() const override { return reachable; }

    // The network reports it is up.
    void FinishInitialize() {
        if (_initialized) {
            _initialized();
        }
    }
    // An advert of that kind loaded (and is ready until shown).
    void Loaded(Kind kind, const std::string& unit) {
        ready[static_cast<int>(kind)] = true;
        Callbacks(kind).Loaded.Invoke(unit);
    }
    void LoadFailed(Kind kind, const std::string& unit) {
        Callbacks(kind).LoadFailed.Invoke(unit, {204, "no fill"});
    }
    void Displayed(Kind kind, const std::string& unit) {
        // Cleared before the callback, so a handler that asks IsReady already gets false.
        ready[static_cast<int>(kind)] = false;
        Callbacks(kind).Displayed.Invoke(unit);
    }
    void DisplayFailed(Kind kind, const std::string& unit) {
        ready[static_cast<int>(kind)] = false;
        Callbacks(kind).DisplayFailed.Invoke(unit, {-23, "display failed"});
    }
    void Hidden(Kind kind, const std::string& unit) { Callbacks(kind).Hidden.Invoke(unit); }
    void Rewarded(const std::string& unit) { Callbacks(Kind::RewardVideo).RewardReceived.Invoke(unit); }

    std::string sdkKey;
    int initializeCalls = 0;
    bool consent = false;
    bool reachable = true;
    bool ready[2] = {false, false};
    std::vector<LoadRequest> loads;
    std::vector<LoadRequest> shows;

private:
    const Engine::Time& _time;
    Zuzuvidi::AdUnitCallbacks _callbacks[2];
    std::function<void()> _initialized;
};
