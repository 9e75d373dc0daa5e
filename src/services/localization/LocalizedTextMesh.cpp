/*
 * Turns a stored key and optional count into shown text. The setters, the enable hook and the
 * language switch all end in UpdateText, the one place that writes to the Text component.
 */
#include "services/localization/LocalizedTextMesh.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localization/LocaleStrings.h"
#include "services/localization/LocalizationManager.h"

namespace Nixa {

void LocalizedTextMesh::Construct(Engine::Container& container) {
    _localization = container.TryGet<Localization::LocalizationManager>();
    if (_localization) {
        // The callback captures this, so OnDestroy resets the subscription to keep it from running
        // on a destroyed component.
        _languageSwitch = _localization->LanguageSwitchHandler.Subscribe([this] { UpdateText(); });
    }
}

void LocalizedTextMesh::SetText(std::string key) {
    _localizationKey = std::move(key);
    // Drops a count left by SetCountText; otherwise the plain key would be looked up as a counted
    // one.
    _count.reset();
    UpdateText();
}

void LocalizedTextMesh::SetCountText(std::string baseKey, long long count) {
    _localizationKey = std::move(baseKey);
    _count = count;
    UpdateText();
}

void LocalizedTextMesh::UpdateText() {
    auto* text = GetGameObject().GetComponent<Engine::Text>();
    if (!text || !_localization) {
        return;
    }
    std::string shown;
    if (!_localizationKey.empty()) {
        if (_count) {
            shown = _localization->GetCountString(_localizationKey, *_count);
        } else {
            shown = _localization->GetString(_localizationKey);
        }
    }
    text->SetText(Localization::ExpandLineBreaks(shown));
}

}  // namespace Nixa
