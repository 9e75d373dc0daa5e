/*
 * Follows the helper's shown and hidden events with Show and Hide, and passes the back key to the
 * helper as an acceptance instead of hiding itself.
 */
#include "meta/windows/PrivacyWindow.h"

#include "services/consent/PrivacyPolicyHelper.h"

namespace Zuzuvidi::UI {

void PrivacyWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _helperEvents += _helper.OnShown.Subscribe([this] { Show(); });
    _helperEvents += _helper.OnHidden.Subscribe([this] {
        if (IsOpened()) {
            Hide();
        }
    });
}

void PrivacyWindow::OnDestroy() {
    _helperEvents.Clear();
    BaseWindow::OnDestroy();
}

void PrivacyWindow::OnBackButtonClick() {
    _helper.PrivacyPolicyAccepted();
}

}  // namespace Zuzuvidi::UI
