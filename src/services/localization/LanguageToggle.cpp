#include "services/localization/LanguageToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Zuzuvidi {

void LanguageToggle::ToggleValueChanged(bool on) {
    if (on) {
        OnLanguageToggleChangedEvent.Invoke(_language);
    }
    ShowCheck(on);
}

// The list is set while it is hidden (without notifications), so the tick follows the toggle each time the
// list shows: on for the language in use, off for every other.
void LanguageToggle::OnEnable() {
    ShowCheck(GetToggle() != nullptr && GetToggle()->IsOn());
}

void LanguageToggle::ShowCheck(bool on) {
    if (_checkImage) {
        _checkImage->SetActive(on);
    }
}

}  // namespace Zuzuvidi
