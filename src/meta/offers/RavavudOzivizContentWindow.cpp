/*
 * Closes the window on the back key, hiding it before the event so that listeners run after Hide
 * was called.
 */
#include "meta/offers/RavavudOzivizContentWindow.h"

#include "meta/offers/UpgradeConfirmWindow.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

void RavavudOzivizContentWindow::OnBackButtonClick() {
    if ((upgradeConfirmWindow != nullptr && upgradeConfirmWindow->IsOpened()) || _hideButton == nullptr) {
        return;
    }
    Hide();
    OnCloseByEscEvent.Invoke();
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
