#include "level/outcome/LevelWindows.h"

#include "engine/Container.h"
#include "level/Level.h"

namespace Zuzuvidi {

void WinWindow::Construct(Engine::Container& container) {
    _level = container.TryGet<Level>();
}

void WinWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownMoney = _level != nullptr ? _level->Money() : 0;
}

void LoseWindow::Construct(Engine::Container& container) {
    _level = container.TryGet<Level>();
}

void LoseWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownCounts.push_back(_count);
}

}  // namespace Zuzuvidi
