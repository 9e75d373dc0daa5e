/*
 * Show and Hide both change the open flag and the stack at once and then hand the visible change
 * to FadeTo, so a closing window is already out of the stack while it still fades. LateUpdate
 * refits the layout when the canvas size changes and takes Escape for the top window. Construct
 * must run before Show, Hide or LateUpdate, since they use its pointers unchecked.
 */
#include "meta/windows/BaseWindow.h"

#include <stdexcept>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "meta/windows/PortraitFit.h"
#include "meta/windows/WindowEvents.h"
#include "meta/windows/WindowStack.h"

namespace Zuzuvidi::UI {

void BaseWindow::Construct(Engine::Container& container) {
    _stack = &WindowStack::Of(container);
    _events = &container.Get<WindowEvents>();
    _input = &container.Get<Engine::Input>();
    _canvas = GetGameObject().GetComponent<Engine::Canvas>();
    _group = GetGameObject().GetComponent<Engine::CanvasGroup>();
    if (_canvas == nullptr || _group == nullptr) {
        throw std::logic_error("Window " + WindowName() + ": made without AddWindow (no canvas or group)");
    }
}

void BaseWindow::Awake() {
    // Wired when first woken, so a tap in the very frame the window opens counts.
    WireHideButtons();
}

// Runs from both Awake and Show; the Active() tests keep a button already wired from getting a
// second listener.
void BaseWindow::WireHideButtons() {
    if (_hideButton != nullptr && !_hideClick.Active()) {
        _hideClick = _hideButton->AddListener([this] { Hide(); });
    }
    if (_secondHideButton != nullptr && !_secondHideClick.Active()) {
        _secondHideClick = _secondHideButton->AddListener([this] { Hide(); });
    }
}

void BaseWindow::OnDestroy() {
    // The fade's callbacks capture this window, so the tween must not outlive it.
    GetWorld().Tweens().Kill(_fade);
    _hideClick.Reset();
    _secondHideClick.Reset();
    if (_stack != nullptr) {
        _stack->Remove(*this);
    }
}

void BaseWindow::LateUpdate() {
    if (_canvas->ScreenSize() != _fittedFor) {
        FitToScreen();  // the window was resized or turned while this one was shown
    }
    // The frame's claim comes last, so a window that is closed or not on top never asks for it.
    if (_isOpened && _input->GetKeyDown(Engine::Key::Escape) && _stack->IsTop(*this) &&
        _stack->ClaimBackKey(GetWorld().GetTime().FrameCount())) {
        OnBackButtonClick();
    }
}

void BaseWindow::OnBackButtonClick() {
    if (_hideButton != nullptr) {
        Hide();
    }
}

void BaseWindow::Show() {
    // Read before the flag changes: showing an open window again keeps its current alpha, while
    // one caught fading out restarts from 0.
    const bool wasOpened = _isOpened;
    WireHideButtons();  // hide buttons set after the window woke
    _isOpened = true;
    _stack->Push(*this);
    // Counted after the push, so a count of 1 gives 102 and a count of 2 gives 104.
    _canvas->SetSortingOrder(SortingBase + 2 * static_cast<int>(_stack->Count()));
    // Must come before FadeTo, which skips the animation on an inactive object.
    GetGameObject().SetActive(true);
    FitToScreen();
    _group->SetInteractable(true);
    _group->SetBlocksRaycasts(true);
    if (!wasOpened) {
        _group->SetAlpha(0.0f);
    }
    FadeTo(1.0f, false);
    _events->ShowHandler.Invoke(*this);
}

void BaseWindow::Hide() {
    _isOpened = false;
    _stack->Remove(*this);
    // Still drawn while it fades, and still in front of what is below, but its buttons no longer act.
    _group->SetInteractable(false);
    FadeTo(0.0f, true);
    _events->HideHandler.Invoke(*this);
}

void BaseWindow::FitToScreen() {
    _fittedFor = _canvas->ScreenSize();
    const float scale = PortraitFitScale(GetGameObject(), *_canvas);
    GetGameObject().GetTransform().SetLocalScale({scale, scale});
}

const std::string& BaseWindow::WindowName() const {
    return GetGameObject().Name();
}

void BaseWindow::FadeTo(float alpha, bool deactivateAtEnd) {
    auto& tweens = GetWorld().Tweens();
    // The old fade goes first, or two tweens would write the same alpha.
    tweens.Kill(_fade);
    _fade = 0;
    if (!GetGameObject().ActiveInHierarchy()) {
        // A window whose scene part is hidden shows its end state at once.
        _group->SetAlpha(alpha);
        if (deactivateAtEnd) {
            GetGameObject().SetActive(false);
        }
        return;
    }
    _fade = tweens.To([this](float value) { _group->SetAlpha(value); }, _group->Alpha(), alpha, FadeSeconds)
                .SetRealTime(true)
                .SetOwner(this)
                .OnComplete([this, deactivateAtEnd] {
                    _fade = 0;
                    // Checked again at the end, so a window that is open by then is not switched
                    // off.
                    if (deactivateAtEnd && !_isOpened) {
                        GetGameObject().SetActive(false);
                    }
                })
                .Id();
}

}  // namespace Zuzuvidi::UI
