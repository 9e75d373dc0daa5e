#pragma once
// One pointer press as the input delivers it to the UI element or world touch area it lands on.

#include "engine/Math.h"

namespace Engine {

struct Tap {
    int pointerId = 0;
    Vector2 screenPosition;  // pixels, top-left origin, y down
    Vector3 worldPosition;   // through the main camera (z 0); filled for every tap when a camera exists
    double time = 0.0;       // real seconds since start (unaffected by the time scale)
    long long frame = 0;
};

}  // namespace Engine
