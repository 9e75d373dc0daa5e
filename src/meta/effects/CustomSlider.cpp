#include "meta/effects/CustomSlider.h"

#include <sstream>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Zuzuvidi {
namespace {

// Whole numbers without a decimal point, others in their shortest form ("3/10", "2.5/5").
std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void CustomSlider::SetSlider(float currentValue, float maxValue) {
    if (_slider != nullptr) {
        _slider->SetNormalizedValue(maxValue > 0.0f ? currentValue / maxValue : 0.0f);
    }
    if (textField != nullptr) {
        textField->SetText(Format(currentValue) + "/" + Format(maxValue));
    }
}

}  // namespace Zuzuvidi
