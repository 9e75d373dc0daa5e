#pragma once
// The reward shower after a won level: after a pause, four berries (from random points on a circle around
// the start) and one sugar cube (from the start itself) fly along the arc to the two currency counters;
// the sugar's landing pulses both counters.

#include "engine/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zuzuvidi {

class MapCounterPulse;
namespace Pool {
class ObjectPooler;
}

class MapResourcesEmitter : public Engine::Component {
public:
    static constexpr int Berries = 4;
    static constexpr float BerrySpread = 120.0f;  // canvas units around the start

    float _startPause = 0.3f;
    float _duration = 0.8f;
    float _height = 2.0f;  // hundreds of canvas units above the straight line
    MapCounterPulse* _berryTarget = nullptr;
    MapCounterPulse* _sugarTarget = nullptr;
    const Engine::RectTransform* _startTransform = nullptr;
    const Engine::GameObject* _berryTemplate = nullptr;
    const Engine::GameObject* _sugarTemplate = nullptr;

    void Construct(Engine::Container& container) override;

    // Starts the shower and returns at once.
    void ShowEffect();
    // Flights started and landed so far (the course of the effect, without a picture).
    int Started() const { return _started; }
    int Landed() const { return _landed; }

private:
    Engine::Routine Shower();
    Pool::ObjectPooler* _pool = nullptr;
    int _started = 0;
    int _landed = 0;
};

}  // namespace Zuzuvidi
