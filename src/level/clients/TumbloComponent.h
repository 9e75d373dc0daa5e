#pragma once
// On the Tumblo client's walker: when the walker starts to leave (served or not), its cake hits the first
// waiting client above a tenth of its patience (a third of that client's patience is lost); when nobody
// qualifies, the cake just falls. Either way the walker goes back to the pool at once.

#include "engine/Component.h"
#include "engine/Event.h"
#include "services/pool/Prefab.h"

namespace Zuzuvidi {
namespace Pool {
class ObjectPooler;
}

class ClientsGroup;
class Glimble;

class TumbloComponent : public Engine::Component {
public:
    // Clients at this patience ratio or below are spared.
    static constexpr float MinimalWaitingProgress = 0.1f;

    TumbloComponent() = default;
    explicit TumbloComponent(Pool::Prefab cake) : _cake(std::move(cake)) {}

    void Construct(Engine::Container& container) override;
    void Awake() override;

    // Cakes that fell without hitting anybody.
    int DroppedCakes() const { return _droppedCakes; }

private:
    void OnWalkerLeaves(Glimble& glimble);

    Pool::Prefab _cake;
    ClientsGroup* _clientsGroup = nullptr;
    Pool::ObjectPooler* _pooler = nullptr;
    Glimble* _glimble = nullptr;
    int _droppedCakes = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
