/*
 * Runs the reward shower as one routine that starts five independent flights, four berries and a
 * sugar cube, and does not wait for them. Each flight is a Fly routine owned by this component,
 * and its landing callback raises _landed. Only the sugar's callback also pulses the counters.
 */
#include "meta/map/MapResourcesEmitter.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/MapCounterPulse.h"
#include "meta/map/MapFlight.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void MapResourcesEmitter::Construct(Engine::Container& container) {
    _pool = &container.Get<Pool::ObjectPooler>();
}

void MapResourcesEmitter::ShowEffect() {
    StartRoutine(Shower());
}

Engine::Routine MapResourcesEmitter::Shower() {
    co_await Engine::WaitSeconds(_startPause);
    // Checked once for the whole shower: if one of the three is missing, nothing flies and
    // _started does not change.
    if (_startTransform == nullptr || _berryTarget == nullptr || _sugarTarget == nullptr) {
        co_return;
    }
    Engine::GameObject* canvas = EnclosingCanvas(GetGameObject());
    const Engine::Vector2 origin = _startTransform->CanvasPosition();
    const auto* berryTarget = _berryTarget->GetGameObject().GetComponent<Engine::RectTransform>();
    const auto* sugarTarget = _sugarTarget->GetGameObject().GetComponent<Engine::RectTransform>();
    // Captures the routine's locals by reference, which holds because it is called only before
    // Shower ends. What outlives Shower, the MapFlight and its callback, is passed by value.
    auto flight = [&](const Engine::GameObject* item, Engine::Vector2 start, const Engine::RectTransform* to,
                      std::function<void()> landed) {
        // Counted before Fly checks its inputs, so a flight without a template raises _started but
        // not _landed.
        ++_started;
        // A _height of 2.0 becomes an arc of 200 canvas units.
        StartRoutine(Fly(*this, MapFlight{_pool, item, canvas, start, to, _height * 100.0f, _duration,
                                          [this, landed = std::move(landed)] {
                                              ++_landed;
                                              if (landed) {
                                                  landed();
                                              }
                                          }}));
    };
    for (int i = 0; i < Berries; ++i) {
        // A direction inside the unit circle, made unit length; a zero draw leaves the centre.
        Engine::Vector2 direction = GetRandom().InsideUnitCircle();
        const float length = direction.Length();
        // Scaling to unit length puts the berries on the circle of radius 120 and not inside it: a
        // draw of (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8), an offset of (72, 96).
        direction = length > 0.0f ? direction * (1.0f / length) : Engine::Vector2{};
        flight(_berryTemplate, origin + direction * BerrySpread, berryTarget, {});
    }
    flight(_sugarTemplate, origin, sugarTarget, [this] {
        _sugarTarget->Pulse();
        _berryTarget->Pulse();
    });
}

}  // namespace Zuzuvidi
