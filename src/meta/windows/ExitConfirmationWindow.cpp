/*
 * Carries a pending exit or restart from the request to the player's confirming tap. ShowExit and
 * ShowRestart store the choice through ShowFor, and the button's listener, held in _confirm until
 * the window is destroyed, runs it on the level.
 */
#include "meta/windows/ExitConfirmationWindow.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "level/Level.h"

namespace Zuzuvidi::UI {

void ExitConfirmationWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
}

void ExitConfirmationWindow::Awake() {
    BaseWindow::Awake();
    if (_exitButton != nullptr) {
        _confirm = _exitButton->AddListener([this] { OnConfirm(); });
    }
}

void ExitConfirmationWindow::OnDestroy() {
    _confirm.Reset();
    BaseWindow::OnDestroy();
}

void ExitConfirmationWindow::ShowExit() {
    ShowFor(Choice::Exit);
}

void ExitConfirmationWindow::ShowRestart() {
    ShowFor(Choice::Restart);
}

void ExitConfirmationWindow::ShowFor(Choice choice) {
    _choice = choice;
    Show();
}

// Hide first, then the level's choice: one confirming tap does both, once.
void ExitConfirmationWindow::OnConfirm() {
    if (!IsOpened()) {
        return;
    }
    // Copied and cleared before Hide, so an Exit runs from the local copy, and a repeated call
    // finds None and reaches neither Exit nor Restart.
    const Choice choice = _choice;
    _choice = Choice::None;
    Level& level = *_level;
    Hide();
    if (choice == Choice::Exit) {
        level.Exit();
    } else if (choice == Choice::Restart) {
        level.Restart();
    }
}

}  // namespace Zuzuvidi::UI
