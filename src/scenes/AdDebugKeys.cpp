/*
 * Polls the R key each frame and, on a press, takes a rewarded-advert request through the
 * controller's states: offline, not started, not ready, ready. A press takes one branch and never
 * waits or retries, so a cold start needs one press to start the network and a later one to show
 * the advert. Construct must run before Start and Update, which use the pointers it fetches.
 */
#include "scenes/AdDebugKeys.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "level/outcome/DebugKeys.h"
#include "meta/windows/RewardedAdErrorWindow.h"
#include "services/ads/KorvaneAdsController.h"

namespace Zuzuvidi {

void AdDebugKeys::Construct(Engine::Container& container) {
    _settings = &container.Get<const DebugSettings>();
    _input = &container.Get<Engine::Input>();
    _ads = &container.Get<KorvaneAdsController>();
}

void AdDebugKeys::Start() {
    _subscriptions += _ads->OnAdOpened.Subscribe([](EnumAdType kind) {
        Engine::Log::Info(Engine::Log::Cat("Ads debug: ", AdTypeName(kind), " on screen"));
    });
    // Reads the live count through `this`, so the subscription must not outlive the component;
    // OnDestroy clears it.
    _subscriptions += _ads->OnAdFinished.Subscribe([this](EnumAdType kind) {
        Engine::Log::Info(
            Engine::Log::Cat("Ads debug: ", AdTypeName(kind), " closed (", _grants, " grants so far)"));
    });
}

void AdDebugKeys::Update() {
    if (_settings->DebugKeys && _input->GetKeyDown(Engine::Key::R)) {
        AskForRewarded();
    }
}

// Does not look at the DebugKeys setting, which Update checks, so a direct call works without it.
void AdDebugKeys::AskForRewarded() {
    if (!_ads->IsNetworkReachable()) {
        // Level scenes have the no-advert window; the map may not.
        if (auto* window = GetWorld().ActiveScene().GetContainer().TryGet<UI::RewardedAdErrorWindow>()) {
            window->Show();
        }
        Engine::Log::Info("Ads debug: offline, no advert asked for");
        return;
    }
    if (!_ads->IsInited()) {
        Engine::Log::Info("Ads debug: starting the ad network; press R again once an advert has loaded");
        _ads->Initialize();
        return;
    }
    if (!_ads->IsRewardedAdReady()) {
        Engine::Log::Info("Ads debug: no rewarded advert ready yet");
        return;
    }
    _ads->ShowRewarded([this](bool granted) {
        if (granted) {
            ++_grants;
            Engine::Log::Info(Engine::Log::Cat("Ads debug: reward granted (", _grants, " so far)"));
        }
    });
}

}  // namespace Zuzuvidi
