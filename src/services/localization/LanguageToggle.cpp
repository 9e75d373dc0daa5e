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

void LanguageToggle::OnEnable() {
    if (GetToggle() && GetToggle()->IsOn()) {
        ShowCheck(true);
    }
}

void LanguageToggle::ShowCheck(bool on) {
    if (_checkImage) {
        _checkImage->SetActive(on);
    }
}

}  // namespace Zuzuvidi
