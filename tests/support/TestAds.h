#pragma once
// The advertising services of a test world: well-formed ad settings, the pacing configuration, a real-time
// clock the test moves, and the game's local ad network, bound in the project container (before the
// controller is added, which finds them when it is constructed).

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/MonotonicClock.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/LocalAdNetwork.h"

inline void SetTestAdKeys(Engine::Settings& settings) {
    settings.AdSdkKey = Engine::Secret(std::string(80, 'k') + "-key-0");
    settings.InterstitialAdUnitId = Engine::Secret("00000000000000a1");
    settings.RewardedAdUnitId = Engine::Secret("00000000000000b2");
}

struct TestAdServices {
    Zuzuvidi::AdsConfig config;
    Engine::FakeMonotonicClock realTime;
    Zuzuvidi::LocalAdNetwork* network = nullptr;

    // `settings` is bound too when the world has none yet; either way it gets the test keys.
    void Bind(Engine::Container& project, Engine::GameObject& host, Engine::Settings& settings,
              Zuzuvidi::LocalAdNetworkOptions options = {}) {
        SetTestAdKeys(settings);
        if (project.TryGet<const Engine::Settings>() == nullptr) {
            project.Bind(settings);
        }
        project.Bind<const Zuzuvidi::AdsConfig>(config);
        project.Bind<const Engine::MonotonicClock>(realTime);
        network = &host.AddComponent<Zuzuvidi::LocalAdNetwork>(options);
        project.Bind<Zuzuvidi::IAdNetwork>(*network);
    }
};
