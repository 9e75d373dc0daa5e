/*
 * Opens the popup with one analytics message per button. The two-message Show stores the texts
 * before opening, and the listeners read them at the tap, so the pair wired in Awake serves later
 * calls with other messages too.
 */
#include "meta/windows/NotEnoughPopup.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi::UI {

void NotEnoughPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _analytics = &container.Get<IWindowAnalytics>();
}

void NotEnoughPopup::Awake() {
    BaseWindow::Awake();
    if (_shopButton != nullptr) {
        _clicks += _shopButton->AddListener([this] {
            if (!_shopMessage.empty()) {
                _analytics->LogEvent(_shopMessage);
            }
        });
    }
    if (_cancelButton != nullptr) {
        _clicks += _cancelButton->AddListener([this] {
            if (!_cancelMessage.empty()) {
                _analytics->LogEvent(_cancelMessage);
            }
        });
    }
}

void NotEnoughPopup::OnDestroy() {
    _clicks.Clear();
    BaseWindow::OnDestroy();
}

void NotEnoughPopup::Show(const std::string& shopBtnMsg, const std::string& cancelBtnMsg) {
    // The inherited Show without arguments leaves both messages as the previous call set them, so
    // its taps report those again.
    _shopMessage = shopBtnMsg;
    _cancelMessage = cancelBtnMsg;
    Show();
}

}  // namespace Zuzuvidi::UI
