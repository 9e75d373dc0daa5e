/*
 * Runs the consent step, with Finish as its single way out: Start calls it directly when the
 * stored flag is set or there is no privacy window, and otherwise the window's accepted or
 * rejected event does.
 */
#include "services/consent/GDPRInit.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/store/PreferenceStore.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/consent/PrivacyPolicyHelper.h"

namespace Zuzuvidi {

void GDPRInit::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    // Ads and analytics are optional, so both pointers are tested before use.
    _ads = container.TryGet<KorvaneAdsController>();
    _analytics = container.TryGet<Analytics::AnalyticsController>();
}

void GDPRInit::Awake() {
    if (privacyPolicyHelper) {
        _subscriptions += privacyPolicyHelper->OnPrivacyPolicyAccepted.Subscribe([this] { Finish(); });
        _subscriptions += privacyPolicyHelper->OnPrivacyPolicyRejected.Subscribe([this] { Finish(); });
    }
}

void GDPRInit::Start() {
    if (_store->GetInt(PrivacyPolicyKey) == 0 && privacyPolicyHelper) {
        privacyPolicyHelper->Show();
        return;
    }
    if (_ads) {
        // Passed on before Finish initialises the ads, so they start with the stored choice.
        _ads->SetHasUserConsent(SavedWithPersonalAds(*_store));
    }
    Finish();
}

void GDPRInit::Finish() {
    // Both events lead here, and only the first call gets through.
    if (_finished) {
        return;
    }
    _finished = true;
    if (_ads) {
        _ads->Initialize();
    }
    if (_analytics) {
        _analytics->Initialize();
    }
    // Saved before the scene changes, so the next start reads 1 and skips the window.
    _store->SetInt(PrivacyPolicyKey, 1);
    _store->Save();
    // Straight through the engine: the scene loader's screen belongs to the game after the splash.
    GetWorld().LoadScene(_nextScene);
}

}  // namespace Zuzuvidi
