/*
 * Keeps a toggle's frame, portrait and padlock in step with its on and locked states. Awake
 * subscribes to the toggle, and a change then runs through ToggleValueChanged to the subclass's
 * OnSwitchedOn.
 */
#include "meta/assists/PortraitToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Zuzuvidi::UI {

void PortraitToggle::Awake() {
    if (toggle != nullptr) {
        _changed = toggle->OnValueChanged.Subscribe([this](bool value) { ToggleValueChanged(value); });
    }
    if (glimbleView != nullptr) {
        glimbleView->SetSprite(zuzuvidIprite);
    }
}

void PortraitToggle::LockToggle() {
    ShowLocked(true);
}

void PortraitToggle::UnlockToggle() {
    ShowLocked(false);
}

// The one place that writes _locked, so the flag and the visible parts change together.
void PortraitToggle::ShowLocked(bool locked) {
    _locked = locked;
    if (Lock != nullptr) {
        Lock->SetActive(locked);
    }
    if (glimbleView != nullptr) {
        glimbleView->GetGameObject().SetActive(!locked);
    }
    if (toggle != nullptr) {
        toggle->SetInteractable(!locked);
    }
}

void PortraitToggle::ToggleValueChanged(bool value) {
    if (activePortraitFrame != nullptr) {
        activePortraitFrame->SetActive(value);
    }
    if (value) {
        OnSwitchedOn();
    }
}

void PortraitToggle::PreSelectToggle() {
    if (toggle != nullptr) {
        toggle->SetIsOn(true);
    }
    // Set directly as well, so the frame shows even when no change event arrives, as before Awake
    // has subscribed.
    if (activePortraitFrame != nullptr) {
        activePortraitFrame->SetActive(true);
    }
}

}  // namespace Zuzuvidi::UI
