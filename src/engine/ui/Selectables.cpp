/*
 * Carries taps and value changes through buttons, toggles, toggle groups and sliders. ReceiveTap
 * records the tap, tells the listeners and then calls the element's own OnTap. Toggle and Slider
 * send their value changes through an Apply method that ignores an unchanged value, updates the
 * linked visual and then notifies if asked. A toggle and its group hold plain pointers to each
 * other, which SetGroup and the two OnDestroy methods keep matched.
 */
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(GetGameObject()).interactable;
}

void Selectable::ReceiveTap(const Tap& tap) {
    // Stored first, so listeners of Tapped already see this tap in LastTap().
    _lastTap = tap;
    Tapped.Invoke(tap);
    OnTap(tap);
}

// For clicks made by code: it checks interactability itself, whereas OnTap relies on the input
// having done so, and it does not raise Tapped.
bool Button::Click() {
    if (!IsInteractable()) {
        return false;
    }
    OnClick.Invoke();
    return true;
}

void Button::OnTap(const Tap& /*tap*/) {
    OnClick.Invoke();
}

// Toggle

void Toggle::SetIsOn(bool value) {
    Apply(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Apply(value, false);
}

void Toggle::Apply(bool value, bool notify) {
    if (value == _isOn) {
        return;
    }
    // Set before the group is told. With A on and B turned on, B changes first, the group switches
    // A off and A's event is raised, then B's. Switching off never calls the group, so this does
    // not recurse further.
    _isOn = value;
    if (_graphic != nullptr) {
        _graphic->SetEnabled(_isOn);
    }
    if (_isOn && _group != nullptr) {
        _group->TurnedOn(*this, notify);
    }
    if (notify) {
        OnValueChanged.Invoke(_isOn);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == _group) {
        return;
    }
    if (_group != nullptr) {
        _group->Unregister(*this);
    }
    _group = group;
    if (_group != nullptr) {
        _group->Register(*this);
        // A toggle that joins while on wins over the members already on.
        if (_isOn) {
            _group->TurnedOn(*this, true);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    if (_graphic != nullptr) {
        _graphic->SetEnabled(_isOn);
    }
}

void Toggle::OnTap(const Tap& /*tap*/) {
    // The rule binds taps only; SetIsOn(false) from code still switches the toggle off.
    if (_isOn && _group != nullptr && !_group->AllowSwitchOff()) {
        return;  // a radio button that is on stays on
    }
    SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    std::copy_if(_toggles.begin(), _toggles.end(), std::back_inserter(on),
                 [](const Toggle* t) { return t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Iterates over a copy, because a listener may change the group's membership and so invalidate
    // iterators into _toggles.
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles) {
        toggle->Apply(false, notify);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) {
        _toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& on, bool notify) {
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles) {
        if (toggle != &on && toggle->IsOn()) {
            toggle->Apply(false, notify);
        }
    }
}

void ToggleGroup::OnDestroy() {
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles) {
        // Cleared directly, so a toggle destroyed later does not call Unregister on a group that
        // is gone.
        toggle->_group = nullptr;
    }
    _toggles.clear();
}

// Slider

void Slider::SetRange(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    _min = min;
    _max = max;
    Apply(_value, true);
}

void Slider::SetValue(float value) {
    Apply(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::Apply(float value, bool notify) {
    value = value != value ? _min : Mathf::Clamp(value, _min, _max);  // NaN goes to the minimum
    if (value == _value) {
        // The range may have changed though the value did not: at value 1, going from 0..1 to 0..2
        // moves the fill from full to half.
        UpdateFill();
        return;
    }
    _value = value;
    UpdateFill();
    if (notify) {
        OnValueChanged.Invoke(_value);
    }
}

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    if (_fill != nullptr) {
        _fill->SetAnchors({0, 0}, {NormalizedValue(), 1});
        _fill->SetSizeDelta({0, 0});
        _fill->SetAnchoredPosition({0, 0});
    }
}

void Slider::OnTap(const Tap& tap) {
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect screen = rect->ScreenRect();
    if (screen.width <= 0) {
        return;
    }
    // With the left edge at 100 and width 200, a tap at 150 gives 0.25, or 2.5 on a range of
    // 0..10. A drag past either end is clamped.
    SetNormalizedValue((tap.screenPosition.x - screen.x) / screen.width);
}

}  // namespace Engine
