#pragma once
// The shared window that says a price cannot be paid: a shop button and a cancel button, each reporting its
// message (when one is given) as an analytics event when tapped. The shop button is hidden until the shop
// exists.

#include <string>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi::UI {

class IWindowAnalytics;

class NotEnoughPopup : public BaseWindow {
public:
    Engine::Button* _shopButton = nullptr;
    Engine::Button* _cancelButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& shopBtnMsg, const std::string& cancelBtnMsg);
    using BaseWindow::Show;

private:
    IWindowAnalytics* _analytics = nullptr;
    std::string _shopMessage;
    std::string _cancelMessage;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi::UI
