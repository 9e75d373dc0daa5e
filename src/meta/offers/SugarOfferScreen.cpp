/*
 * Construct fetches the storage and the advert service, Awake wires the button and the label, and
 * a click runs ShowAd, whose callback pays the gift once the advert reports its result.
 */
#include "meta/offers/SugarOfferScreen.h"

#include <string>

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/windows/RewardedAds.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::UI {

void SugarOfferScreen::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _storage = &container.Get<ResourceStorage>();
    _ads = &container.Get<IRewardedAds>();
}

void SugarOfferScreen::Awake() {
    BaseWindow::Awake();
    if (_adButton != nullptr) {
        _adClick = _adButton->AddListener([this] { ShowAd(); });
    }
    // A gift with 20 Sugar reads "+20". ShowAd hands the whole array to the storage, so the label
    // covers just the Sugar part.
    if (_amountText != nullptr) {
        _amountText->SetText("+" + std::to_string(_resources.GetValue(Resource::Sugar)));
    }
}

void SugarOfferScreen::OnDestroy() {
    _adClick.Reset();
    BaseWindow::OnDestroy();
}

void SugarOfferScreen::ShowAd() {
    _ads->ShowRewarded([this](bool rewarded) {
        if (!rewarded) {
            return;
        }
        _storage->AddResources(_resources);
        Hide();
    });
}

}  // namespace Zuzuvidi::UI
