/*
 * Derives the camera's orthographic size from the screen's shape. Start applies a size
 * unconditionally; Update then passes each changed screen size through AspectOf and
 * AppliesAfterStart before Apply sets it. _currentAspect holds the aspect last applied, not the
 * one last seen.
 */
#include "services/scenes/OrthographicCameraSize.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"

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
    // Exactly half: 112.5 stays at 112, while 113.5 goes up to 114.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
}  // namespace

float OrthographicCameraSize::AspectOf(float width, float height) {
    // The negated comparisons also catch NaN, which a plain "<= 0" test would let through.
    if (!(height > 0.0f) || !(width > 0.0f)) {
        return 0.0f;
    }
    return RoundHalfToEven(width / height * 100.0f) / 100.0f;
}

float OrthographicCameraSize::SizeFor(float aspect) {
    return 9.51f - 1.89f * aspect;
}

float OrthographicCameraSize::PortraitSizeFor(float aspect) {
    // The width shown is 2 × size × aspect, so aspect 0.5 needs 18.4 / 1.0 = 18.4.
    return aspect > 0.0f ? PortraitShownWidth / (2.0f * aspect) : SizeFor(MinAppliedAspect);
}

float OrthographicCameraSize::AppliedSizeFor(float aspect) {
    return aspect > 0.0f && aspect < 1.0f ? PortraitSizeFor(aspect) : SizeFor(aspect);
}

bool OrthographicCameraSize::AppliesAfterStart(float aspect, float currentAspect) {
    // Exact comparison works because both aspects come out of the same rounding in AspectOf.
    if (aspect == currentAspect) {
        return false;
    }
    // An aspect of 1.2 fits neither range and is refused.
    return (aspect > 0.0f && aspect < 1.0f) || (aspect >= MinAppliedAspect && aspect <= MaxAppliedAspect);
}

void OrthographicCameraSize::Apply(float aspect) {
    _currentAspect = aspect;
    if (_camera != nullptr) {
        _camera->SetOrthographicSize(AppliedSizeFor(aspect));
    }
}

void OrthographicCameraSize::Start() {
    _camera = GetGameObject().GetComponent<Engine::Camera>();
    if (_camera == nullptr) {
        return;
    }
    const Engine::Vector2 screen = _camera->ScreenSize();
    // _seenScreen is left unset, so the first Update looks at the screen again and finds the
    // aspect unchanged.
    Apply(AspectOf(screen.x, screen.y));
}

void OrthographicCameraSize::Update() {
    if (_camera == nullptr) {
        return;
    }
    const Engine::Vector2 screen = _camera->ScreenSize();
    if (screen.x == _seenScreen.x && screen.y == _seenScreen.y) {
        return;  // the same aspect as last frame, already applied or refused
    }
    _seenScreen = screen;
    const float aspect = AspectOf(screen.x, screen.y);
    if (AppliesAfterStart(aspect, _currentAspect)) {
        Apply(aspect);
    }
}

}  // namespace Zuzuvidi
