#pragma once
// One UI object flying along the shared arc in canvas space: from a start point to a target read again at
// every step (a counter that moves during the flight is still met), over a fixed duration of game time
// whatever the distance, with linear progress. The routine ends when the object has landed on the target;
// run it on the component that owns the flight, so it stops with that component.

#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace Engine {
class RectTransform;
class Time;
}  // namespace Engine

namespace Zuzuvidi {

struct ArcFlight {
    Engine::RectTransform* object = nullptr;
    Engine::Vector2 start;  // canvas point
    std::function<Engine::Vector2()> target;
    float height = 0.0f;  // peak above the straight line, in canvas units
    float duration = 0.0f;
};

Engine::Routine FlyAlongArc(const Engine::Time& time, ArcFlight flight);

}  // namespace Zuzuvidi
