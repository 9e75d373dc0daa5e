/*
 * Counts _seconds down in Update and writes it to the label, using the component's enabled flag as
 * the running state: SetTimer turns it on, while ResetTimer and expiry turn it off. ResetTimer
 * drops the action without running it.
 */
#include "meta/upgrades/DeliveryTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Zuzuvidi {

// Negative input counts as zero. For 3725.9 the whole part is 3725, giving 3725 / 3600 = 1, 62 %
// 60 = 2 and 3725 % 60 = 5, so 01:02:05.
std::string DeliveryTimer::Format(float seconds) {
    // Whole seconds shown, so 599.6 reads 00:09:59, never 00:09:60.
    const long long whole = static_cast<long long>(std::floor(std::max(0.0, static_cast<double>(seconds))));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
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
    // Only the text waits for a fifth frame; expiry is tested on every update.
    if (GetTime().FrameCount() % 5 == 0) {
        ShowText();
    }
    if (_seconds < 0.0f) {
        // The action may reset or restart this timer, so it is taken out first.
        auto action = std::move(_timeOverAction);
        _timeOverAction = nullptr;
        // Stopping and clearing come before the action, so a SetTimer call inside it isn't undone.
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
