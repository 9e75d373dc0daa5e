/*
 * Implements the recording windows: Show copies the money or goal count at the moment of the call,
 * so later changes leave what was recorded as it was.
 */
#include "level/outcome/LevelWindows.h"

#include "engine/Container.h"
#include "level/Level.h"

namespace Zuzuvidi {

void RecordingWinWindow::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void RecordingWinWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownMoney = _level->Money();
}

void RecordingLoseWindow::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void RecordingLoseWindow::Show() {
    _isOpened = true;
    ++_showCount;
    _shownCounts.push_back(_count);
}

}  // namespace Zuzuvidi
