/*
 * Connects the offer window's two buttons to MastersHelp, which holds the rules of payment and
 * reward, and hides the window when either way reports success. Construct has to run before Show
 * or a click, since both use the pointers it fills.
 */
#include "meta/assists/MastersHelpOffer.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/windows/PriceFormatter.h"
#include "meta/windows/RewardedAds.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void MastersHelpOffer::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _help = std::make_unique<MastersHelp>(container.Get<ProgressManager>(), container.Get<ResourceStorage>());
    _ads = &container.Get<IRewardedAds>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void MastersHelpOffer::Awake() {
    BaseWindow::Awake();
    if (_adButton != nullptr) {
        _clicks += _adButton->AddListener([this] { ShowAd(); });
    }
    if (_sugarButton != nullptr) {
        _clicks += _sugarButton->AddListener([this] { BuyForSugar(); });
    }
}

void MastersHelpOffer::Show() {
    // Written on each show and ahead of the base Show, so the label is filled by the time the
    // window opens.
    if (_priceText != nullptr) {
        _priceText->SetText(PriceFormatter::GetPriceString(Resource::Sugar, SUGAR_COST, *_texts));
    }
    BaseWindow::Show();
}

void MastersHelpOffer::OnDestroy() {
    _clicks.Clear();
    BaseWindow::OnDestroy();
}

void MastersHelpOffer::ShowAd() {
    _ads->ShowRewarded([this](bool rewarded) {
        // Hiding waits for the advert's outcome: without a reward the window stays open for
        // another try.
        if (_help->OnAdFinished(rewarded)) {
            Hide();
        }
    });
}

void MastersHelpOffer::BuyForSugar() {
    if (_help->BuyForSugar()) {
        Hide();
    }
}

}  // namespace Zuzuvidi::UI
