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
    // The flying object's parent stays where it is during a flight, so its layout is resolved once and each
    // step only moves the anchored position (resolving the whole chain every frame was most of a flight's
    // cost).
    Engine::RectTransform& object = *flight.object;
    const Engine::RectTransform::Resolved resolved = object.Resolve();
    const Engine::Vector2 pivotAtStart{resolved.local.x + object.Pivot().x * resolved.local.width,
                                       resolved.local.y + object.Pivot().y * resolved.local.height};
    const Engine::Vector2 anchoredAtStart = object.AnchoredPosition();
    float elapsed = 0.0f;
    while (true) {
        const float t = flight.duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / flight.duration) : 1.0f;
        const Engine::Vector2 target = flight.target();
        const auto p = MovingPatterns::Parabola(start, {target.x, target.y, 0.0f}, flight.height, t);
        const Engine::Vector2 wanted = resolved.parentToCanvas.Invert({p.x, p.y});
        object.SetAnchoredPosition(anchoredAtStart + (wanted - pivotAtStart));
        if (t >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
        elapsed += time.DeltaTime();
    }
}

}  // namespace Zuzuvidi
