/*
 * Initialize reads the current assistant from the progress, so that choice has to be made before
 * the call. IsInited stays false when there is no assistant.
 */
#include "meta/windows/ZuzuvidiOnStartScreen.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

void ZuzuvidiOnStartScreen::Construct(Engine::Container& container) {
    _progress = &container.Get<ProgressManager>();
}

void ZuzuvidiOnStartScreen::Initialize() {
    const GlimbleAssist assist = _progress->GetCurrentAssist();
    // Every picture goes off first, so one left on in the scene cannot stay beside the chosen one.
    for (auto* picture : _zuzuvidi) {
        if (picture != nullptr) {
            picture->SetActive(false);
        }
    }
    if (assist == GlimbleAssist::None) {
        SetEnabled(false);
        return;
    }
    if (auto* picture = _zuzuvidi.GetValue(assist)) {
        picture->SetActive(true);
    }
    if (_goalsBackImage != nullptr && !_goalsBackSprite.empty()) {
        _goalsBackImage->SetSprite(_goalsBackSprite);
    }
    _isInited = true;
}

}  // namespace Zuzuvidi::UI
