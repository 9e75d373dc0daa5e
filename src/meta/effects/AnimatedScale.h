#pragma once
// A scale pulse: while playing, the object's scale is factor × curve(elapsed / duration) + additive on both
// axes. It runs on unscaled time so it still pulses while the game is paused.

#include "engine/Component.h"
#include "engine/Easing.h"

namespace Zuzuvidi {

class AnimatedScale : public Engine::Component {
public:
    bool _playOnEnable = true;
    float _duration = 0.3f;
    float _scaleFactor = 0.2f;
    float _scaleAdditive = 1.0f;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    // Restarts the pulse from its beginning.
    void Play();
    bool IsPlaying() const { return _isPlaying; }

    void OnEnable() override;
    void Update() override;

private:
    bool _isPlaying = false;
    float _time = 0.0f;
};

}  // namespace Zuzuvidi
