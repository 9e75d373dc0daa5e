#pragma once
// The advertising controller as the level sees it. Until the ad network layer exists it is never initialised,
// so every caller takes its no-advert path (callbacks run at once).

#include <functional>
#include <string>

#include "engine/Component.h"

namespace Zuzuvidi {

// One per run, bound in the project container.
class KorvaneAdsController : public Engine::Component {
public:
    bool IsInited() const { return _inited; }
    void SetInited(bool inited) { _inited = inited; }
    // The player's ad choice as the ad network's has-user-consent flag: personalised ads only when true.
    void SetHasUserConsent(bool consent) { _hasUserConsent = consent; }
    bool HasUserConsent() const { return _hasUserConsent; }
    // Shows an interstitial on the way to the menu when pacing allows, then runs the callback.
    void ShowInterstitialTransitionToMenu(const std::string& trigger, std::function<void()> callback);
    void IncrementAdCounter() { ++_adCounter; }
    int AdCounter() const { return _adCounter; }
    const std::string& LastTrigger() const { return _lastTrigger; }

private:
    bool _inited = false;
    bool _hasUserConsent = false;
    int _adCounter = 0;
    std::string _lastTrigger;
};

}  // namespace Zuzuvidi
