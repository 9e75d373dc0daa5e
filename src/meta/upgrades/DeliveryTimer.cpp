#include "meta/upgrades/DeliveryTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Zuzuvidi {

std::string DeliveryTimer::Format(float seconds) {
    const double value = std::max(0.0, static_cast<double>(seconds));
    const long long hours = static_cast<long long>(value / 3600.0);
    const long long minutes = static_cast<long long>(value / 60.0) % 60;
    const double rest = std::fmod(value, 60.0);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02.0f", hours, minutes, rest);
    return text;
}

void DeliveryTimer::SetTimer(float seconds, std::function<void()> timeOverAction) {
    _timeOverAction = std::move(timeOverAction);
    _seconds = seconds + 1.0f;
    ShowText();
    SetEnabled(true);
}

void DeliveryTimer::ResetTimer() {
    _seconds = 0.0f;
    _timeOverAction = nullptr;
    SetEnabled(false);
    if (_textField != nullptr) {
        _textField->SetText("");
    }
}

void DeliveryTimer::Update() {
    _seconds -= GetTime().DeltaTime();
    if (GetTime().FrameCount() % 5 == 0) {
        ShowText();
    }
    if (_seconds < 0.0f) {
        // The action may reset or restart this timer, so it is taken out first.
        auto action = std::move(_timeOverAction);
        _timeOverAction = nullptr;
        SetEnabled(false);
        if (_textField != nullptr) {
            _textField->SetText("");
        }
        if (action) {
            action();
        }
    }
}

void DeliveryTimer::OnEnable() {
    if (_textField != nullptr) {
        _textField->SetEnabled(true);
    }
}

void DeliveryTimer::OnDisable() {
    if (_textField != nullptr && _hideOnDisable) {
        _textField->SetEnabled(false);
    }
}

void DeliveryTimer::ShowText() {
    if (_textField != nullptr) {
        _textField->SetText(Format(_seconds));
    }
}

}  // namespace Zuzuvidi
