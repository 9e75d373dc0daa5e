#include "meta/windows/Switcher.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Zuzuvidi::UI {

void Switcher::Awake() {
    if (button != nullptr) {
        _click = button->AddListener([this] {
            InitSwitch(!_isOn);
            OnSwitcherActivated.Invoke(_isOn);
        });
    }
}

void Switcher::InitSwitch(bool isOn) {
    _isOn = isOn;
    if (offMark != nullptr) {
        offMark->SetActive(!isOn);
    }
}

}  // namespace Zuzuvidi::UI
