#pragma once
// A button that opens the shop on one page: it closes every window open in the scene first, so the shop is
// the only window on screen.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi::UI {

class ShopWindow;
class WindowStack;

class OpenShopBtn : public Engine::Component {
public:
    // Set on the scene.
    int _pageNum = 0;
    ShopWindow* _shopWindow = nullptr;
    Engine::Button* _button = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    void OnClick();

private:
    WindowStack* _windows = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
