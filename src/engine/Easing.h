#pragma once
// Easing functions of the tween library, by name, and the keyframed curve that configuration assets carry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Maps t in [0, 1] to the eased progress (may overshoot for Back and Elastic).
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation between keys; constant before
// the first and after the last key.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
