/*
 * Connects the component to its Toggle once, on waking, and passes value changes to the virtual
 * ToggleValueChanged.
 */
#include "services/ui/CustomToggle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Toggle.h"

namespace Zuzuvidi {

void CustomToggle::Awake() {
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    // Without a Toggle nothing is subscribed and GetToggle stays null.
    if (_toggle == nullptr) {
        Engine::Log::Error("CustomToggle: no Toggle on " + GetGameObject().Name());
        return;
    }
    _valueChanged = _toggle->OnValueChanged.Subscribe([this](bool value) { ToggleValueChanged(value); });
    // The nearest group above wins; the search starts at the parent, not at this object.
    for (Engine::GameObject* parent = GetGameObject().Parent(); parent != nullptr;
         parent = parent->Parent()) {
        if (auto* group = parent->GetComponent<Engine::ToggleGroup>()) {
            _toggle->SetGroup(group);
            break;
        }
    }
}

}  // namespace Zuzuvidi
