/*
 * Pauses a running level behind a menu, and resumes or leaves it from there. PauseButton turns its
 * button, the back key and the app's pause into PauseLevel, checking first that the level is
 * Playing, since PauseLevel itself does not. PausePopup undoes the pause in Hide, or ends the run
 * through Exit or Restart, directly or by way of the confirmation window.
 */
#include "meta/windows/PausePopup.h"

#include "engine/Container.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "meta/windows/ExitConfirmationWindow.h"
#include "meta/windows/Switcher.h"
#include "meta/windows/UISounds.h"
#include "meta/windows/WindowStack.h"

namespace Zuzuvidi::UI {

void PausePopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _level = &container.Get<Level>();
    _confirmationWindow = &container.Get<ExitConfirmationWindow>();
    _sounds = &container.Get<UISounds>();
}

void PausePopup::Awake() {
    BaseWindow::Awake();
    if (mapButton != nullptr) {
        _clicks += mapButton->AddListener([this] { OnMapButtonClick(); });
    }
    if (retryButton != nullptr) {
        _clicks += retryButton->AddListener([this] { OnRetryButtonClick(); });
    }
}

void PausePopup::OnEnable() {
    // Cleared first so that enabling twice cannot subscribe twice. Each switch is set before its
    // listener is added, so setting it cannot write back to the sounds.
    _switches.Clear();
    if (soundSwitcher != nullptr) {
        soundSwitcher->InitSwitch(_sounds->IsSound());
        _switches +=
            soundSwitcher->OnSwitcherActivated.Subscribe([this](bool on) { _sounds->SwitchSound(on); });
    }
    if (musicSwitcher != nullptr) {
        musicSwitcher->InitSwitch(_sounds->IsMusic());
        _switches +=
            musicSwitcher->OnSwitcherActivated.Subscribe([this](bool on) { _sounds->SwitchMusic(on); });
    }
}

void PausePopup::OnDestroy() {
    _clicks.Clear();
    _switches.Clear();
    BaseWindow::OnDestroy();
}

bool PausePopup::LeavesAtOnce() const {
    // LevelNum counts from 0: restaurant 1 with LevelNum 2 goes at once, while LevelNum 3 or
    // restaurant 2 asks first.
    return _level->Restaraunt() == 1 && _level->LevelNum() <= 2;
}

void PausePopup::OnMapButtonClick() {
    if (!IsOpened()) {
        return;
    }
    if (LeavesAtOnce()) {
        _level->Exit();
    } else {
        _confirmationWindow->ShowExit();
    }
}

void PausePopup::OnRetryButtonClick() {
    if (!IsOpened()) {
        return;
    }
    if (LeavesAtOnce()) {
        _level->Restart();
    } else {
        _confirmationWindow->ShowRestart();
    }
}

void PausePopup::Hide() {
    // Without this check a second Hide would raise the close event and unpause the level again.
    if (!IsOpened()) {
        return;
    }
    OnClosePauseEvent.Invoke();
    _level->UnPause();
    BaseWindow::Hide();
}

void PausePopup::OnBackButtonClick() {
    // The confirmation is opened from this menu and is the one to close first; hiding the menu
    // here would resume play while the question is still open.
    if (_confirmationWindow->IsOpened()) {
        return;
    }
    BaseWindow::OnBackButtonClick();
}

void PauseButton::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    _popup = &container.Get<PausePopup>();
    _input = &container.Get<Engine::Input>();
    _stack = &WindowStack::Of(container);
}

void PauseButton::Awake() {
    if (button != nullptr) {
        _click = button->AddListener([this] {
            if (_level->State() == LevelState::Playing) {
                PauseLevel();
            }
        });
    }
}

// The claim is tested last, so the key is taken for this frame only when the menu is about to
// open.
void PauseButton::LateUpdate() {
    // The key that opens the menu must not also close it in the same frame.
    if (_level->State() == LevelState::Playing && _input->GetKeyDown(Engine::Key::Escape) &&
        _stack->Empty() && _stack->ClaimBackKey(GetWorld().GetTime().FrameCount())) {
        PauseLevel();
    }
}

void PauseButton::OnApplicationPause(bool paused) {
    // Coming back to the app (paused is false) does nothing, so the menu waits for the player.
    if (paused && _level->State() == LevelState::Playing) {
        PauseLevel();
    }
}

void PauseButton::PauseLevel() {
    _level->Pause();
    _popup->Show();
}

}  // namespace Zuzuvidi::UI
