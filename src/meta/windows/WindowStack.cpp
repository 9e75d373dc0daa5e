/*
 * Keeps plain pointers to the open windows, the last one on top, so a window has to be removed
 * before it is destroyed.
 */
#include "meta/windows/WindowStack.h"

#include <algorithm>

#include "engine/Container.h"
#include "meta/windows/BaseWindow.h"

namespace Zuzuvidi::UI {

WindowStack& WindowStack::Of(Engine::Container& sceneContainer) {
    // Absent until the scene's first window asks for it.
    if (auto* stack = sceneContainer.TryGet<WindowStack>()) {
        return *stack;
    }
    return sceneContainer.BindNew<WindowStack>();
}

void WindowStack::Push(BaseWindow& window) {
    // Keeps each window in the list once: pushing A onto [A, B] gives [B, A].
    Remove(window);
    _open.push_back(&window);
}

void WindowStack::Remove(BaseWindow& window) {
    _open.erase(std::remove(_open.begin(), _open.end(), &window), _open.end());
}

std::string WindowStack::TopName() const {
    return _open.empty() ? std::string("none") : _open.back()->WindowName();
}

// In frame 7 the first call gets true and later ones false; frame 8 starts afresh.
bool WindowStack::ClaimBackKey(long long frame) {
    if (_backKeyFrame == frame) {
        return false;
    }
    _backKeyFrame = frame;
    return true;
}

}  // namespace Zuzuvidi::UI
