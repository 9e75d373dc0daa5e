/*
 * Swaps the authored logo for the current language's sprite, once. Start begins the wait only when
 * both the Image and the service were found, so ShowWhenReady uses the two pointers without
 * testing them.
 */
#include "services/localization/LocalizedLogo.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "services/localization/LocalizationManager.h"

namespace Nixa::Localization {

void LocalizedLogo::Construct(Engine::Container& container) {
    _localization = container.TryGet<LocalizationManager>();
}

void LocalizedLogo::Start() {
    _image = GetGameObject().GetComponent<Engine::Image>();
    if (_image && _localization) {
        StartRoutine(ShowWhenReady());
    }
}

Engine::Routine LocalizedLogo::ShowWhenReady() {
    co_await Engine::WaitUntil([this] { return _localization->IsInited(); });
    const auto language =
        Zuzuvidi::ParseEnum<UsedLanguages>(Engine::SystemLanguageName(_localization->CurrentLanguage()));
    if (!language) {
        co_return;
    }
    const int index = Zuzuvidi::ToIndex(*language);
    // The sprite array may be shorter than the enum, so the length is tested before the entry is
    // read.
    if (index < _sprites.Length() && !_sprites.GetValue(index).empty()) {
        _image->SetSprite(_sprites.GetValue(index));
    }
}

}  // namespace Nixa::Localization
