#pragma once
// A countdown label: SetTimer(seconds, action) shows hh:mm:ss counting down in scaled time (refreshing the
// text every fifth frame) and runs the action once when it has passed, then clears the text and stops.
// It starts one second above what it was given, so a delivery with 49 whole seconds left reads 00:00:50
// first and ends as the delivery arrives.

#include <functional>
#include <string>

#include "engine/Component.h"

namespace Engine {
class Text;
}

namespace Zuzuvidi {

class DeliveryTimer : public Engine::Component {
public:
    Engine::Text* _textField = nullptr;
    bool _hideOnDisable = false;

    // "hh:mm:ss" of the whole seconds (hours not capped at 24).
    static std::string Format(float seconds);

    void SetTimer(float seconds, std::function<void()> timeOverAction);
    void ResetTimer();
    float Seconds() const { return _seconds; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowText();

    std::function<void()> _timeOverAction;
    float _seconds = 0.0f;
};

}  // namespace Zuzuvidi
