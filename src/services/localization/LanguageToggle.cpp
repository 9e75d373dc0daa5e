#include "services/localization/LanguageToggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Zuzuvidi {

void LanguageToggle::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (!_toggle) {
        return;
    }
    _valueChanged = _toggle->OnValueChanged.Subscribe([this](bool on) {
        if (on) {
            OnLanguageToggleChangedEvent.Invoke(_language);
        }
        ShowCheck(on);
    });
}

void LanguageToggle::OnEnable() {
    if (_toggle && _toggle->IsOn()) {
        ShowCheck(true);
    }
}

void LanguageToggle::ShowCheck(bool on) {
    if (_checkImage) {
        _checkImage->SetActive(on);
    }
}

}  // namespace Zuzuvidi
