#pragma once
// The wallet: the live amount of each currency. Additions are capped at a per-currency limit, spending beyond
// the amount held is refused, every change is written through ProgressManager into the preference store
// (not flushed) and announced by ResourcesChangeHandler.

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "progress/resources/ResourceLimits.h"

namespace Engine {
class Container;
}

namespace Zuzuvidi {

class ProgressManager;

class ResourceStorage : public Engine::Component {
public:
    // (currency, new amount), after every change.
    Engine::Event<Resource, int> ResourcesChangeHandler;

    // Services from the container (ProgressManager, and ResourceLimits when bound) at construction time.
    ResourceStorage() = default;
    ResourceStorage(ProgressManager& progressManager, const ResourceLimits& limits);

    void Construct(Engine::Container& container) override;

    int GetResource(Resource resource) const;
    bool HasResource(Resource res, int value) const;
    // For every currency, amount >= the given amount.
    bool HasResources(const EnumedArray<int, Resource>& resources) const;
    // amount := clamp(amount + value, 0, limit); nothing is written or raised when that leaves it unchanged.
    void AddResource(Resource resource, int value);
    // AddResource for each currency in enum order, also for zero amounts.
    void AddResources(const EnumedArray<int, Resource>& resources);
    // False, with nothing changed, when the amount is below value; otherwise spends (an event also for 0).
    bool SubtractResource(Resource resource, int value);
    // All or nothing: false with nothing changed when any currency falls short; otherwise one event per
    // currency.
    bool SubtractResources(const EnumedArray<int, Resource>& resources);
    // Spends the price, then adds the lives through ProgressManager::AddLives.
    bool BuyLives(int livesCount, const EnumedArray<int, Resource>& price);
    bool BuyLives(int livesCount, Resource resourceType, int resourceValue);

    int Limit(Resource resource) const;
    void SetLimits(const ResourceLimits& limits);
    // Re-reads every amount from the store (after the store was wiped or replaced); raises one event per
    // currency whose amount changed.
    void Reload();

private:
    void Load();

    EnumedArray<int, Resource> _resources = EnumedArray<int, Resource>::Create();
    EnumedArray<int, Resource> _limits = ResourceLimits::Unlimited().Limits;
    ProgressManager* _progressManager = nullptr;
};

}  // namespace Zuzuvidi
