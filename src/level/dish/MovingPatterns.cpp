/*
 * Lifts a straight-line interpolation into an arc.
 */
#include "level/dish/MovingPatterns.h"

namespace Zuzuvidi::MovingPatterns {

Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t) {
    Engine::Vector3 point = Engine::Vector3::Lerp(start, end, Engine::Mathf::Clamp01(t));
    // With height 4, t = 0.25 adds 3 to y.
    point.y += 4.0f * (height * t - height * t * t);
    return point;
}

}  // namespace Zuzuvidi::MovingPatterns
