/*
 * Turns a screen size into a camera size through a rounded aspect and a linear formula,
 * remembering the last pair applied. Update falls back to Start on its first call, and afterwards
 * changes state only for a new aspect in range.
 */
#include "engine/sdl/OrthographicCameraSize.h"

#include <cmath>

namespace Zuzuvidi {

namespace {
// Round half to even, independent of the floating-point environment's rounding mode.
float RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    if (fraction < 0.5f) {
        return lower;
    }
    // An exact half: 112.5 stays at the even 112, while 113.5 goes up to 114.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
}  // namespace

float OrthographicCameraSize::AspectOf(float width, float height) {
    // The negated comparisons also catch NaN. The resulting 0 lies below MinAppliedAspect, so a
    // started camera ignores it.
    if (!(height > 0.0f) || !(width > 0.0f)) {
        return 0.0f;
    }
    return RoundHalfToEven(width / height * 100.0f) / 100.0f;
}

float OrthographicCameraSize::SizeFor(float aspect) {
    return 9.51f - 1.89f * aspect;
}

float OrthographicCameraSize::Start(float width, float height) {
    _started = true;
    _currentAspect = AspectOf(width, height);
    _orthographicSize = SizeFor(_currentAspect);
    return _orthographicSize;
}

bool OrthographicCameraSize::Update(float width, float height) {
    if (!_started) {
        Start(width, height);
        return true;
    }
    const float aspect = AspectOf(width, height);
    if (aspect < MinAppliedAspect || aspect > MaxAppliedAspect || aspect == _currentAspect) {
        return false;
    }
    _currentAspect = aspect;
    _orthographicSize = SizeFor(aspect);
    return true;
}

}  // namespace Zuzuvidi
