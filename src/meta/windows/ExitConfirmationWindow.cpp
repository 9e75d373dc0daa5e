#include "meta/windows/ExitConfirmationWindow.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "level/Level.h"

namespace Zuzuvidi::UI {

void ExitConfirmationWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
}

void ExitConfirmationWindow::ShowExit() {
    ShowWith(&Level::Exit);
}

void ExitConfirmationWindow::ShowRestart() {
    ShowWith(&Level::Restart);
}

void ExitConfirmationWindow::ShowWith(void (Level::*action)()) {
    Show();
    _confirm.Clear();
    if (_exitButton != nullptr) {
        // Hide first, then the level's choice: one confirming tap does both, once.
        _confirm += _exitButton->AddListener([this, action] {
            if (!IsOpened()) {
                return;
            }
            Hide();
            (_level->*action)();
        });
    }
}

}  // namespace Zuzuvidi::UI
