#pragma once
// A toggle and the group that makes its members radio buttons. In a group that does not allow switching
// off, tapping the toggle that is on keeps it on; turning one on turns the others off (each raising its
// value-changed event).

#include <vector>

#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool> OnValueChanged;

    ToggleGroup* Group() const { return _group; }
    void SetGroup(ToggleGroup* group);
    // The check mark: enabled exactly while the toggle is on.
    void SetGraphic(Graphic* graphic);

    void OnDestroy() override;

protected:
    void OnTap(const Tap& tap) override;

private:
    friend class ToggleGroup;
    void Apply(bool value, bool notify);
    bool _isOn = false;
    ToggleGroup* _group = nullptr;
    Graphic* _graphic = nullptr;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }
    const std::vector<Toggle*>& Toggles() const { return _toggles; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle, bool notify);
    std::vector<Toggle*> _toggles;
    bool _allowSwitchOff = false;
};

}  // namespace Engine
