#pragma once
// The star that flies from a truck to its lock badge after a won level; the callback runs when it lands.

#include <functional>

#include "engine/Component.h"

namespace Engine {
class RectTransform;
}

namespace Zuzuvidi {
namespace Pool {
class ObjectPooler;
}

class MapStarEmitter : public Engine::Component {
public:
    // Canvas units above the start the star appears.
    static constexpr float RiseAtStart = 3.0f;

    float _startPause = 0.6f;
    float _duration = 0.7f;
    float _height = 1.5f;  // hundreds of canvas units
    const Engine::RectTransform* _target = nullptr;
    const Engine::RectTransform* _startTransform = nullptr;
    const Engine::GameObject* _starTemplate = nullptr;

    void Construct(Engine::Container& container) override;

    // Starts the flight and returns at once.
    void ShowEffect(std::function<void()> callback);
    bool Flying() const { return _flying; }

private:
    Engine::Routine Flight(std::function<void()> callback);
    bool _flying = false;
    Pool::ObjectPooler* _pool = nullptr;
};

}  // namespace Zuzuvidi
