/*
 * Shapes progress over time in two ways: fixed easing formulas chosen by an Ease value, and curves
 * interpolated between keys. The easing side clamps its input to 0..1 and shares a name table for
 * conversion to and from text. The curve side sorts its keys once on construction, and evaluation
 * relies on that order to find the two keys around a time. Outside its keys a curve holds its
 * first or last value.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Math.h"

namespace Engine {
namespace {
// Weighs the quadratic term against the cubic one in the Back formulas. The two weights differ by
// exactly 1, so the curve still ends at 1 whatever the constant is. A larger value dips or
// overshoots further.
constexpr float kBack = 1.70158f;

// Four arcs of the same parabola, each shifted sideways to its own centre and raised by its own
// offset. The offsets make neighbouring arcs meet at 1: at t = 1/2.75 the first gives 1, and the
// second gives 0.25 + 0.75. Changing one constant alone opens a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Searched in both directions, so a new Ease needs an entry here as well as a case in Evaluate,
// and the array size must grow with it.
constexpr std::array<std::pair<Ease, std::string_view>, 19> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};
}  // namespace

// Only the input is clamped. Back and Elastic results leave 0..1 on the way: InBack at 0.5 is
// about -0.088.
float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    const float pi = Mathf::Pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1.0f + (kBack + 1.0f) * std::pow(t - 1.0f, 3.0f) + kBack * std::pow(t - 1.0f, 2.0f);
        // Each half runs its curve at double speed and half height. Both give 0.5 at the midpoint
        // whatever c is, so they join without a jump.
        case Ease::InOutBack: {
            const float c = kBack * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) /
                             2.0f;
        }
        case Ease::InElastic:
            // The formula does not quite reach 0 at the start (it gives about -0.0005), so the end
            // points are returned exactly.
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * pi / 3.0f));
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * pi / 3.0f)) + 1.0f;
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            const float c = 2.0f * pi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                       : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f +
                             1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Squeezes the mirrored bounce into the first half and the plain one into the second. At t
        // = 0.25, OutBounce(0.5) is 0.765625, so the result is about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) {
            return name;
        }
    }
    return "Linear";
}

// The match is exact, including case. An unknown name gives nothing, so the caller chooses the
// fallback.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Evaluate's binary search needs the keys in time order. The stable sort keeps keys of equal time
// as given, which lets such a pair form a step: the curve approaches the first one's value and
// continues from the last one's.
AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is then 0. Otherwise both inner tangents
    // equal the slope, which makes the cubic a straight line.
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

// Flat tangents at both ends give a slow start and finish: a quarter of the way from 0 to 10 the
// value is 1.5625, not 2.5.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().time) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The two returns above leave a time strictly between the first and last keys, so next is
    // neither the first key nor the end, and next - 1 is valid.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite weights for the two values and two tangents. Tangents are slopes per unit of
    // time while t runs over 0..1, hence the factor span. For Linear(0, 0, 2, 10) at time 0.5, t
    // is 0.25 and the terms are 0 + 1.40625 + 1.5625 - 0.46875 = 2.5.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
