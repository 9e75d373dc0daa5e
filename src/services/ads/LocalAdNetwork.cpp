/*
 * Simulates an ad network on a per-frame clock, with one slot per advert kind. Load arms a slot's
 * countdown, Update runs it down and FinishLoad settles it as ready or failed. Show turns a ready
 * slot into the single advert on screen, which ends through End, either from Update or from Close.
 * State is changed before the matching callback is raised, so a listener can call straight back
 * in.
 */
#include "services/ads/LocalAdNetwork.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"

namespace Zuzuvidi {

void LocalAdNetwork::Initialize(std::function<void()> initialized) {
    if (_initialized || _initializing) {
        return;
    }
    if (!_hasSdkKey) {
        Engine::Log::Error("Ads network: initialise called without an SDK key");
        return;
    }
    // The callback is only stored here; the next Update marks the network initialized and calls
    // it, so it never runs inside this call.
    _initializedCallback = std::move(initialized);
    _initializing = true;
}

void LocalAdNetwork::Load(EnumAdType kind, const std::string& adUnitId) {
    UnitSlot& unit = Unit(kind);
    // A repeated request for the same unit must not restart its countdown. A different id takes
    // over the slot.
    if (unit.state != UnitState::Idle && unit.adUnitId == adUnitId) {
        return;  // already loading or loaded
    }
    unit.state = UnitState::Loading;
    unit.adUnitId = adUnitId;
    unit.loadRemaining = _options.loadDelay;
}

bool LocalAdNetwork::IsReady(EnumAdType kind, const std::string& adUnitId) const {
    const UnitSlot& unit = Unit(kind);
    return _initialized && unit.state == UnitState::Ready && unit.adUnitId == adUnitId && !_showing;
}

void LocalAdNetwork::Show(EnumAdType kind, const std::string& adUnitId) {
    UnitSlot& unit = Unit(kind);
    if (!IsReady(kind, adUnitId)) {
        unit.callbacks.DisplayFailed.Invoke(adUnitId, AdError{NotReady, "no ad ready"});
        return;
    }
    // Spent before the failure roll, so even a failed display needs a new Load.
    unit.state = UnitState::Idle;  // a shown advert is spent
    if (Roll(_options.failureRate)) {
        unit.callbacks.DisplayFailed.Invoke(adUnitId, AdError{DisplayError, "the ad could not be displayed"});
        return;
    }
    const float duration =
        kind == EnumAdType::RewardVideo ? _options.rewardedSeconds : _options.interstitialSeconds;
    _showing = Showing{kind, adUnitId, duration, duration};
    unit.callbacks.Displayed.Invoke(adUnitId);
}

void LocalAdNetwork::Close() {
    if (_showing) {
        End(_showing->remaining <= 0.0f);
    }
}

void LocalAdNetwork::End(bool watched) {
    // Moved out and cleared before the callbacks, so listeners find no advert on screen and the id
    // outlives the reset.
    const Showing shown = std::move(*_showing);
    _showing.reset();
    AdUnitCallbacks& callbacks = Unit(shown.kind).callbacks;
    if (watched && shown.kind == EnumAdType::RewardVideo) {
        callbacks.RewardReceived.Invoke(shown.adUnitId);
    }
    callbacks.Hidden.Invoke(shown.adUnitId);
}

bool LocalAdNetwork::Roll(float share) {
    if (share <= 0.0f) {
        return false;
    }
    // With a share of 0.25, a draw of 0.2 passes and 0.25 does not; shares at or beyond 0 and 1
    // are settled without a draw.
    return share >= 1.0f || _random.Value() < share;
}

void LocalAdNetwork::FinishLoad(EnumAdType kind) {
    UnitSlot& unit = Unit(kind);
    // Copied because a listener may call Load and replace the slot's id while the callback runs.
    const std::string adUnitId = unit.adUnitId;
    if (_options.offline) {
        unit.state = UnitState::Idle;
        unit.callbacks.LoadFailed.Invoke(adUnitId, AdError{NoConnection, "no connection"});
    } else if (!Roll(_options.fillRate)) {
        unit.state = UnitState::Idle;
        unit.callbacks.LoadFailed.Invoke(adUnitId, AdError{NoFill, "no fill"});
    } else {
        unit.state = UnitState::Ready;
        unit.callbacks.Loaded.Invoke(adUnitId);
    }
}

void LocalAdNetwork::Update() {
    // Real time: adverts load and run while the game is paused.
    const float delta = GetTime().UnscaledDeltaTime();
    if (_initializing) {
        _initializing = false;
        _initialized = true;
        // Emptied before the call, so the callback runs once.
        if (auto initialized = std::exchange(_initializedCallback, nullptr)) {
            initialized();
        }
    }
    if (!_initialized) {
        return;
    }
    for (EnumAdType kind : {EnumAdType::Interstitial, EnumAdType::RewardVideo}) {
        UnitSlot& unit = Unit(kind);
        if (unit.state == UnitState::Loading) {
            // With a delay of 1 second and frames of 0.25, the fourth Update finishes the load.
            unit.loadRemaining -= delta;
            if (unit.loadRemaining <= 0.0f) {
                FinishLoad(kind);
            }
        }
    }
    if (_showing) {
        _showing->remaining -= delta;
        if (_showing->remaining <= 0.0f) {
            _showing->remaining = 0.0f;
            End(true);
        }
    }
}

}  // namespace Zuzuvidi
