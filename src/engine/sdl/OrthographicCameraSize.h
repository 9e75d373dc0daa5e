#pragma once
// The world camera's orthographic size follows the screen's aspect ratio, so the kitchen fills the width of
// any phone from 4:3 to 21:9. The aspect is taken to two decimals (halves to the even neighbour) and the size
// is the linear fit 9.51 − 1.89 × aspect. After the first frame only aspects in [1.34, 2.5] are applied;
// outside that range the size last applied stays.
//
// Pure logic without SDL: the window build and headless runs share it. A camera component can hold one of
// these and feed it the screen size every frame.

namespace Zuzuvidi {

class OrthographicCameraSize {
public:
    static constexpr float MinAppliedAspect = 1.34f;
    static constexpr float MaxAppliedAspect = 2.5f;

    // width / height to two decimals, halves rounded to the even neighbour (1800 × 1600 → 1.12).
    static float AspectOf(float width, float height);
    // The orthographic size for an aspect: 9.51 − 1.89 × aspect.
    static float SizeFor(float aspect);

    // When the camera starts: applies the size at once, whatever the aspect. Returns the size.
    float Start(float width, float height);
    // Every frame: re-applies when the aspect is within [1.34, 2.5] and differs from the one last applied.
    // Returns true when the size changed.
    bool Update(float width, float height);

    float CurrentAspect() const { return _currentAspect; }
    float OrthographicSize() const { return _orthographicSize; }
    bool Started() const { return _started; }

private:
    float _currentAspect = 0.0f;
    float _orthographicSize = 5.0f;
    bool _started = false;
};

}  // namespace Zuzuvidi
