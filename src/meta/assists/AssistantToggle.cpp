#include "meta/assists/AssistantToggle.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void AssistantToggle::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _analytics = container.TryGet<IWindowAnalytics>();
}

void AssistantToggle::Awake() {
    if (toggle != nullptr) {
        _changed = toggle->OnValueChanged.Subscribe([this](bool value) { ToggleValueChanged(value); });
    }
    if (glimbleView != nullptr) {
        glimbleView->SetSprite(zuzuvidIprite);
    }
    if (unlock.IsLocked(*_progressManager)) {
        LockToggle();
        return;
    }
    // Sent each time an open portrait is built: the analytics count how often players see it open.
    if (_analytics != nullptr) {
        _analytics->SendProgressionEvent(ProgressionStatus::Complete, "unlock",
                                         std::to_string(unlock.RestNum) + "RestNumber",
                                         "unlock__glimblegineer__" + std::string(EnumName(glimble)));
    }
    UnlockToggle();
}

void AssistantToggle::LockToggle() {
    _locked = true;
    if (Lock != nullptr) {
        Lock->SetActive(true);
    }
    if (glimbleView != nullptr) {
        glimbleView->GetGameObject().SetActive(false);
    }
    if (toggle != nullptr) {
        toggle->SetInteractable(false);
    }
}

void AssistantToggle::UnlockToggle() {
    _locked = false;
    if (Lock != nullptr) {
        Lock->SetActive(false);
    }
    if (glimbleView != nullptr) {
        glimbleView->GetGameObject().SetActive(true);
    }
    if (toggle != nullptr) {
        toggle->SetInteractable(true);
    }
}

void AssistantToggle::ToggleValueChanged(bool value) {
    if (activePortraitFrame != nullptr) {
        activePortraitFrame->SetActive(value);
    }
    if (value) {
        OnGlimbleToggleChangedEvent.Invoke(glimble);
    }
}

void AssistantToggle::PreSelectToggle() {
    if (toggle != nullptr) {
        toggle->SetIsOn(true);
    }
    if (activePortraitFrame != nullptr) {
        activePortraitFrame->SetActive(true);
    }
}

}  // namespace Zuzuvidi::UI
