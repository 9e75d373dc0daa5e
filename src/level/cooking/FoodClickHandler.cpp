#include "level/cooking/FoodClickHandler.h"

namespace Zuzuvidi {

void FoodClickHandler::Tap(float clickTime) {
    _clickEvent.Invoke();
    if (clickTime - _lastTimeClick < DoubleClickTime) {
        _doubleClickEvent.Invoke();
    }
    _lastTimeClick = clickTime;
}

}  // namespace Zuzuvidi
