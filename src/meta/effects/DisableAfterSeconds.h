#pragma once
// Hides its own object a set time after it was shown (a toast, a hint). The wait runs on unscaled time, so a
// paused game does not hold it, and it starts over each time the object is shown.

#include "engine/Component.h"

namespace Zuzuvidi {

class DisableAfterSeconds : public Engine::Component {
public:
    float _time = 2.0f;

    void OnEnable() override { _elapsed = 0.0f; }
    void Update() override;

private:
    float _elapsed = 0.0f;
};

}  // namespace Zuzuvidi
