#pragma once
// The arc every flying object follows: dishes sent from a slot and the flying icons.

#include "engine/Math.h"

namespace Zuzuvidi::MovingPatterns {

// The point on the straight line from start to end at t (clamped to 0..1), raised in y by
// 4 × (height × t − height × t²): the arc peaks `height` above the line at t = 0.5.
Engine::Vector3 Parabola(Engine::Vector3 start, Engine::Vector3 end, float height, float t);

}  // namespace Zuzuvidi::MovingPatterns
