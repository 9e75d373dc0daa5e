#include "level/outcome/LevelWindows.h"

#include "engine/Container.h"
#include "level/Level.h"

namespace Zuzuvidi {

void WinWindow::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void WinWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownMoney = _level->Money();
}

void LoseWindow::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void LoseWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownCounts.push_back(_count);
}

}  // namespace Zuzuvidi
