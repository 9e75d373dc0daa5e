/*
 * Shows the saved character on the button and refreshes it when the popup raises CloseHandler. The
 * popup saves a pick as it is made, so reading the progress on closing gives the new one.
 */
#include "meta/assists/OpenGlimbleIconSelectionBtn.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "meta/assists/ZuzuvidIelectionPopup.h"
#include "meta/assists/ZuzuvidIpriteConfig.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void OpenGlimbleIconSelectionBtn::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void OpenGlimbleIconSelectionBtn::Start() {
    if (_window == nullptr) {
        return;
    }
    if (_button != nullptr) {
        _subscriptions += _button->AddListener([this] { _window->Show(); });
    }
    _subscriptions += _window->CloseHandler.Subscribe([this] { ShowChosen(); });
    ShowChosen();
}

void OpenGlimbleIconSelectionBtn::ShowChosen() {
    const GlimbleEnum chosen = _progressManager->GetSelectedGlimbleIcon();
    // A saved value outside the declared characters has no portrait to look up, so the button
    // keeps its present sprite.
    if (_buttonImage != nullptr && _spriteConfig != nullptr && IsDeclared(chosen)) {
        _buttonImage->SetSprite(_spriteConfig->Portrait(chosen));
    }
}

}  // namespace Zuzuvidi::UI
