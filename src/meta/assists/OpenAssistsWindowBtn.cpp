/*
 * Opens the assistant window on a click and, at start, swaps the button to its unlocked look if
 * enough levels are won. The code only unlocks, so the locked look has to be the button's initial
 * state.
 */
#include "meta/assists/OpenAssistsWindowBtn.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/assists/AssistWindow.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void OpenAssistsWindowBtn::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void OpenAssistsWindowBtn::Start() {
    if (_button == nullptr) {
        return;
    }
    _click = _button->AddListener([this] {
        if (_window != nullptr) {
            _window->Show();
        }
    });
    // With _unlockAfterLevel at 5, a level number of 4 stays locked and 5 unlocks.
    if (_progressManager->GetLevelNum(1) >= _unlockAfterLevel) {
        if (_buttonImage != nullptr) {
            _buttonImage->SetSprite(_unlockedSprite);
        }
        _button->SetInteractable(true);
        if (_lvlText != nullptr) {
            _lvlText->SetActive(false);
        }
    }
}

}  // namespace Zuzuvidi::UI
