#include "level/cooking/FoodClickHandler.h"

#include "engine/GameObject.h"
#include "engine/input/TouchArea.h"

namespace Zuzuvidi {

void FoodClickHandler::Start() {
    if (_touchArea == nullptr) {
        _touchArea = GetGameObject().GetComponent<Engine::TouchArea>();
    }
    if (_touchArea != nullptr) {
        _tapSubscription = _touchArea->OnTap.Subscribe(
            [this](const Engine::Tap& tap) { Tap(static_cast<float>(tap.time)); });
    }
    WireTarget();
}

void FoodClickHandler::Tap(float clickTime) {
    // One tap reaching the handler twice (its touch area and a forwarder of the same area) counts once.
    if (clickTime == _lastTimeClick) {
        return;
    }
    _clickEvent.Invoke();
    if (clickTime - _lastTimeClick < DoubleClickTime) {
        _doubleClickEvent.Invoke();
    }
    _lastTimeClick = clickTime;
}

}  // namespace Zuzuvidi
