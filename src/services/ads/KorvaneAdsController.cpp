#include "services/ads/KorvaneAdsController.h"

#include "engine/Log.h"

namespace Zuzuvidi {

void KorvaneAdsController::ShowInterstitialTransitionToMenu(const std::string& trigger,
                                                            std::function<void()> callback) {
    _lastTrigger = trigger;
    Engine::Log::Debug(Engine::Log::Cat("Ads: interstitial requested: ", trigger));
    if (callback) {
        callback();
    }
}

}  // namespace Zuzuvidi
