#include "meta/shop/OpenShopBtn.h"

#include "engine/ui/Button.h"
#include "meta/shop/ShopWindow.h"
#include "meta/windows/WindowStack.h"

namespace Zuzuvidi::UI {

void OpenShopBtn::Construct(Engine::Container& container) {
    _windows = &WindowStack::Of(container);
}

void OpenShopBtn::Start() {
    if (_button != nullptr) {
        _click = _button->AddListener([this] { OnClick(); });
    }
}

void OpenShopBtn::OnDestroy() {
    _click.Reset();
}

void OpenShopBtn::OnClick() {
    if (_shopWindow == nullptr) {
        return;
    }
    // Each Hide takes its window off the stack; the count bounds the loop whatever a window does.
    for (std::size_t open = _windows->Count(); open > 0 && !_windows->Empty(); --open) {
        _windows->Top()->Hide();
    }
    _shopWindow->ShowPage(_pageNum);
}

}  // namespace Zuzuvidi::UI
