/*
 * Sells one upgrade step for a fixed Sugar price. Show fills in the labels from the stored level,
 * and the buy button leads to Upgrade, which takes the Sugar and announces the result through two
 * events. The level itself is not raised here: that is left to whoever listens to
 * OnUpgradeSuccess.
 */
#include "meta/offers/UpgradeConfirmWindow.h"

#include <string>

#include "common/Enums.h"
#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/PriceFormatter.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

void UpgradeConfirmWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _notEnoughPopup = container.TryGet<UI::NotEnoughPopup>();  // none in scenes without the map's windows
    _resourceStorage = &container.Get<ResourceStorage>();
    _progressManager = &container.Get<ProgressManager>();
    _analytics = container.TryGet<IOfferAnalytics>();  // none: nothing is reported
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void UpgradeConfirmWindow::Awake() {
    BaseWindow::Awake();
    if (_buyButton != nullptr) {
        _buyClick = _buyButton->AddListener([this] { Upgrade(); });
    }
}

void UpgradeConfirmWindow::OnDestroy() {
    _buyClick.Reset();
    BaseWindow::OnDestroy();
}

// The texts are filled again at every opening because the level can change in between: level 2
// shows as 2 and 3.
void UpgradeConfirmWindow::Show() {
    const int level = _progressManager->GetRavavudOzivizUpgradeLevel();
    if (currentLevel != nullptr) {
        currentLevel->SetText(std::to_string(level));
    }
    if (nextLevel != nullptr) {
        nextLevel->SetText(std::to_string(level + 1));
    }
    if (_priceText != nullptr) {
        _priceText->SetText(UI::PriceFormatter::GetPriceString(Resource::Sugar, Price, *_texts));
    }
    BaseWindow::Show();
}

// While the not-enough window is open, the back button is ignored here, so this window stays open
// beneath it.
void UpgradeConfirmWindow::OnBackButtonClick() {
    if (_notEnoughPopup != nullptr && _notEnoughPopup->IsOpened()) {
        return;
    }
    BaseWindow::OnBackButtonClick();
}

void UpgradeConfirmWindow::Upgrade() {
    // The subtraction doubles as the check: when it returns false, control falls through to the
    // failure event and the popup, and this window stays open.
    if (_resourceStorage->SubtractResource(Resource::Sugar, Price)) {
        OnUpgradeSuccess.Invoke();
        if (_analytics != nullptr) {
            _analytics->SendDesignEvent(UpgradeBoughtEvent);
        }
        Hide();
        return;
    }
    OnUpgradeFail.Invoke();
    if (_notEnoughPopup != nullptr) {
        _notEnoughPopup->Show("", "");
    }
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
