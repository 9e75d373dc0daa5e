#include "meta/flying/FlightArc.h"

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "level/dish/MovingPatterns.h"

namespace Zuzuvidi {

Engine::Routine FlyAlongArc(const Engine::Time& time, ArcFlight flight) {
    if (flight.object == nullptr || !flight.target) {
        co_return;
    }
    const Engine::Vector3 start{flight.start.x, flight.start.y, 0.0f};
    float elapsed = 0.0f;
    while (true) {
        const float t = flight.duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / flight.duration) : 1.0f;
        const Engine::Vector2 target = flight.target();
        const auto p = MovingPatterns::Parabola(start, {target.x, target.y, 0.0f}, flight.height, t);
        flight.object->SetCanvasPosition({p.x, p.y});
        if (t >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
        elapsed += time.DeltaTime();
    }
}

}  // namespace Zuzuvidi
