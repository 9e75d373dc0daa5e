/*
 * Flies one star from the truck to the badge and then runs the caller's callback. ShowEffect sets
 * _flying at once and starts the Flight routine, which waits, awaits Fly and clears the flag.
 */
#include "meta/map/MapStarEmitter.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/MapFlight.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {

void MapStarEmitter::Construct(Engine::Container& container) {
    _pool = &container.Get<Pool::ObjectPooler>();
}

void MapStarEmitter::ShowEffect(std::function<void()> callback) {
    _flying = true;
    StartRoutine(Flight(std::move(callback)));
}

Engine::Routine MapStarEmitter::Flight(std::function<void()> callback) {
    co_await Engine::WaitSeconds(_startPause);
    if (_startTransform == nullptr || _target == nullptr) {
        _flying = false;
        co_return;
    }
    const Engine::Vector2 start = _startTransform->CanvasPosition() + Engine::Vector2{0.0f, RiseAtStart};
    // Awaited rather than started, so the code below runs after the landing, by default about 0.6
    // + 0.5 + 0.7 = 1.8 seconds after ShowEffect.
    co_await Fly(*this, MapFlight{_pool,
                                  _starTemplate,
                                  EnclosingCanvas(GetGameObject()),
                                  start,
                                  _target,
                                  _height * 100.0f,
                                  _duration,
                                  {}});
    // Cleared first, so the callback already sees Flying() as false and may start another star.
    _flying = false;
    if (callback) {
        callback();
    }
}

}  // namespace Zuzuvidi
