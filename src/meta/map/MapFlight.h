#pragma once
// One object flying over the map's canvas along the shared arc: a copy of a template image, taken from the
// scene's object pool, appears at a canvas point, waits half a second, then follows the arc to the target's
// current position over the duration (linear), and goes back to the pool when it lands; the callback runs
// then. Used by the reward effects after a won level.

#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "services/pool/Prefab.h"

namespace Engine {
class Component;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Zuzuvidi {

namespace Pool {
class ObjectPooler;
}

struct MapFlight {
    Pool::ObjectPooler* pool = nullptr;
    const Engine::GameObject* itemTemplate = nullptr;  // its image's sprite, size and scale are copied
    Engine::GameObject* parentCanvas = nullptr;
    Engine::Vector2 start;                          // canvas point
    const Engine::RectTransform* target = nullptr;  // followed while the object flies
    float height = 0.0f;                            // arc height in canvas units
    float duration = 0.0f;
    std::function<void()> landed;
};

// A routine of `owner` (start it on the owner): it ends, with the copy left where it was, when the owner
// stops.
Engine::Routine Fly(Engine::Component& owner, MapFlight flight);

// The pooled copy of a template image (its sprite and size), named after the template.
Pool::Prefab FlightCopy(const Engine::GameObject& itemTemplate);

// The canvas that encloses an object (its root canvas's object), or null.
Engine::GameObject* EnclosingCanvas(const Engine::GameObject& object);

}  // namespace Zuzuvidi
