/*
 * Each tap goes through InitSwitch, the same path that sets a state from outside, and then tells
 * the listeners. Without UISounds in the container the switch works silently.
 */
#include "meta/windows/Switcher.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/windows/UISounds.h"

namespace Zuzuvidi::UI {

void Switcher::Construct(Engine::Container& container) {
    _sounds = container.TryGet<UISounds>();
}

void Switcher::Awake() {
    if (button != nullptr) {
        _click = button->AddListener([this] {
            InitSwitch(!_isOn);
            // The state is already flipped here, so a listener that calls IsOn gets the new value.
            OnSwitcherActivated.Invoke(_isOn);
            if (_sounds != nullptr) {
                _sounds->OnSwitch(_isOn);
            }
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
