/*
 * Show sets the flag, the sprite and the image together from one assistant; Initialize calls it
 * for the current assistant and the subscription calls it for later changes.
 */
#include "level/boosters/AssistEffectIcon.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void AssistEffectIcon::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void AssistEffectIcon::Initialize() {
    Show(_progressManager->GetCurrentAssist());
    _subscription =
        _progressManager->ChangeAssistHandler.Subscribe([this](GlimbleAssist assist) { Show(assist); });
}

void AssistEffectIcon::Show(GlimbleAssist assist) {
    // An assistant beyond the end of the sprite array hides the icon just as None does, so
    // GetValue is not asked for it.
    _shown = assist != GlimbleAssist::None && ToIndex(assist) < _assistSprites.Length();
    _sprite = _shown ? _assistSprites.GetValue(assist) : std::string();
    if (_iconImage != nullptr) {
        _iconImage->GetGameObject().SetActive(_shown);
        if (_shown) {
            _iconImage->SetSprite(_sprite);
        }
    }
}

}  // namespace Zuzuvidi
