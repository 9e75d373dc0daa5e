#pragma once
// A horizontal slider with a value between its minimum and maximum (0 and 1 unless set). A tap sets the value
// at the tapped point, and follows a pointer dragged along it. The fill rectangle, when set, stretches from
// the left to the value.

#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable {
public:
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    float Value() const { return _value; }
    // Clamped to the range; raises OnValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(_min + (_max - _min) * Mathf::Clamp01(value)); }
    Event<float> OnValueChanged;

    void SetFillRect(RectTransform* fill);

protected:
    void OnTap(const Tap& tap) override;
    void OnDrag(const Tap& tap) override { OnTap(tap); }

private:
    void Apply(float value, bool notify);
    void UpdateFill();
    float _min = 0.0f;
    float _max = 1.0f;
    float _value = 0.0f;
    RectTransform* _fill = nullptr;
};

}  // namespace Engine
