/*
 * Keeps a copy of the currency amounts in memory and passes every change on to ProgressManager.
 * Load and Reload fill the copy, and queries are answered from it without asking the store again.
 * AddResource and SubtractResource are the single-currency steps on which the bulk calls and the
 * purchases of lives are built. Both change the copy first, then the store, then raise the event,
 * so a listener runs after both writes. The progress manager has to be set, by the two-argument
 * constructor or by Construct, before anything reads or writes the store.
 */
#include "progress/resources/ResourceStorage.h"

#include <algorithm>
#include <limits>

#include "engine/Container.h"
#include "engine/Log.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

ResourceStorage::ResourceStorage(ProgressManager& progressManager, const ResourceLimits& limits)
    : _limits(limits.Limits), _progressManager(&progressManager) {
    Load();
}

void ResourceStorage::Construct(Engine::Container& container) {
    // Set already when the two-argument constructor was used; its limits and loaded amounts are
    // then kept.
    if (_progressManager != nullptr) {
        return;
    }
    _progressManager = &container.Get<ProgressManager>();
    // Optional: a wallet without limits (tools) is not capped, and says so.
    if (const auto* limits = container.TryGet<ResourceLimits>()) {
        _limits = limits->Limits;
    } else {
        Engine::Log::Warning("Resources: no currency limits were bound; additions are not capped");
    }
    Load();
}

void ResourceStorage::Load() {
    // Fills the copy without raising events, and takes amounts as stored, without applying the
    // limits.
    for (Resource resource : AllValues<Resource>()) {
        _resources.SetValue(resource, _progressManager->GetResources(resource));
    }
}

void ResourceStorage::Reload() {
    for (Resource resource : AllValues<Resource>()) {
        const int stored = _progressManager->GetResources(resource);
        if (stored != _resources.GetValue(resource)) {
            // The copy is updated before the event, so a listener that calls GetResource sees the
            // new amount.
            _resources.SetValue(resource, stored);
            ResourcesChangeHandler.Invoke(resource, stored);
        }
    }
}

int ResourceStorage::GetResource(Resource resource) const {
    return _resources.GetValue(resource);
}

bool ResourceStorage::HasResource(Resource res, int value) const {
    return GetResource(res) >= value;
}

bool ResourceStorage::HasResources(const EnumedArray<int, Resource>& resources) const {
    for (Resource resource : AllValues<Resource>()) {
        if (!HasResource(resource, resources.GetValue(resource))) {
            return false;
        }
    }
    return true;
}

void ResourceStorage::AddResource(Resource resource, int value) {
    const int old = GetResource(resource);
    // Computed wide so that a large addition saturates at the limit instead of overflowing; an amount never
    // goes below 0.
    const std::int64_t sum = static_cast<std::int64_t>(old) + value;
    // With 9990 held and a limit of 9999, adding 50 gives 10040 and stores 9999; with 5 held,
    // adding -20 gives -15 and stores 0.
    const int added =
        static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(sum, 0), _limits.GetValue(resource)));
    if (added == old) {
        return;
    }
    _resources.SetValue(resource, added);
    _progressManager->SetResources(resource, added);
    ResourcesChangeHandler.Invoke(resource, added);
}

void ResourceStorage::AddResources(const EnumedArray<int, Resource>& resources) {
    for (Resource resource : AllValues<Resource>()) {
        AddResource(resource, resources.GetValue(resource));
    }
}

bool ResourceStorage::SubtractResource(Resource resource, int value) {
    const int amount = GetResource(resource);
    if (amount < value) {
        return false;
    }
    const int left = static_cast<int>(
        std::max<std::int64_t>(static_cast<std::int64_t>(amount) - value, std::numeric_limits<int>::min()));
    _resources.SetValue(resource, left);
    _progressManager->SetResources(resource, left);
    ResourcesChangeHandler.Invoke(resource, left);
    return true;
}

bool ResourceStorage::SubtractResources(const EnumedArray<int, Resource>& resources) {
    // All currencies are checked before the first is spent; otherwise a shortfall in a later one
    // would leave the earlier ones already paid.
    if (!HasResources(resources)) {
        return false;
    }
    for (Resource resource : AllValues<Resource>()) {
        SubtractResource(resource, resources.GetValue(resource));
    }
    return true;
}

bool ResourceStorage::BuyLives(int livesCount, const EnumedArray<int, Resource>& price) {
    // Payment comes first, so a refused price grants no lives.
    if (!SubtractResources(price)) {
        return false;
    }
    _progressManager->AddLives(livesCount);
    return true;
}

bool ResourceStorage::BuyLives(int livesCount, Resource resourceType, int resourceValue) {
    if (!SubtractResource(resourceType, resourceValue)) {
        return false;
    }
    _progressManager->AddLives(livesCount);
    return true;
}

int ResourceStorage::Limit(Resource resource) const {
    return _limits.GetValue(resource);
}

void ResourceStorage::SetLimits(const ResourceLimits& limits) {
    // Amounts already held are not touched; a new limit takes effect at the next addition.
    _limits = limits.Limits;
}

}  // namespace Zuzuvidi
