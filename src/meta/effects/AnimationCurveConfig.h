#pragma once
// The timing of a tween, as content gives it: a duration and an easing, or, without an easing, a curve.
// Read-only once made; windows and the map hand it to their tweens.

#include <optional>

#include "engine/Easing.h"
#include "engine/Tween.h"

namespace Zuzuvidi {

class AnimationCurveConfig {
public:
    AnimationCurveConfig() = default;
    AnimationCurveConfig(std::optional<Engine::Ease> easingType, Engine::AnimationCurve curve, float duration)
        : _easingType(easingType), _curve(std::move(curve)), _duration(duration) {}

    const std::optional<Engine::Ease>& EasingType() const { return _easingType; }
    const Engine::AnimationCurve& Curve() const { return _curve; }
    float Duration() const { return _duration; }

    // Gives a tween this timing's shape: the easing when there is one, else the curve.
    void ShapeTween(Engine::TweenHandle& tween) const {
        if (_easingType) {
            tween.SetEase(*_easingType);
        } else {
            tween.SetCurve(_curve);
        }
    }

private:
    std::optional<Engine::Ease> _easingType;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _duration = 0.4f;
};

}  // namespace Zuzuvidi
