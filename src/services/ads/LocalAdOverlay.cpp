/*
 * Mirrors the local ad network's on-screen advert into UI widgets by polling it each frame.
 * LateUpdate compares the network's state with what was last written and touches a widget only
 * when it differs, while the button and language listeners act between polls.
 */
#include "services/ads/LocalAdOverlay.h"

#include <cmath>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi {

void LocalAdOverlay::Construct(Engine::Container& container) {
    _network = &container.Get<LocalAdNetwork>();
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
}

void LocalAdOverlay::Start() {
    _subscriptions += closeButton->AddListener([this] { _network->Close(); });
    _subscriptions += _localization->LanguageSwitchHandler.Subscribe([this] { ShowHint(); });
}

// After the frame's updates, so the overlay shows the state the network reached this frame.
void LocalAdOverlay::LateUpdate() {
    const auto& onScreen = _network->OnScreen();
    if (panel->ActiveSelf() != onScreen.has_value()) {
        panel->SetActive(onScreen.has_value());
    }
    if (!onScreen) {
        _hintKey.clear();
        // No countdown gives -1, so the next advert always writes its seconds.
        _shownSeconds = -1;
        return;
    }
    const char* key = onScreen->kind == EnumAdType::RewardVideo ? RewardHintKey : InterstitialHintKey;
    if (_hintKey != key) {
        _hintKey = key;
        ShowHint();
    }
    // Rounded up, so 4.2 seconds left reads 5 and 0 never shows while time remains.
    const int left = static_cast<int>(std::ceil(onScreen->remaining));
    if (left != _shownSeconds) {
        _shownSeconds = left;
        seconds->SetText(std::to_string(left));
    }
}

void LocalAdOverlay::ShowHint() {
    // The key is empty with no advert up, so a language switch then changes nothing.
    if (!_hintKey.empty()) {
        hint->SetText(_localization->GetString(_hintKey));
    }
}

}  // namespace Zuzuvidi
