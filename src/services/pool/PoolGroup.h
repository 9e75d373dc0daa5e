#pragma once
// A named list of pools (a configuration asset of the scene).

#include <string>
#include <utility>
#include <vector>

#include "services/pool/Pool.h"

namespace Zuzuvidi::Pool {

class PoolGroup {
public:
    PoolGroup() = default;
    explicit PoolGroup(std::string groupName) : _groupName(std::move(groupName)) {}
    PoolGroup(std::string groupName, std::vector<Pool> pools)
        : _groupName(std::move(groupName)), _pools(std::move(pools)) {}

    const std::string& GroupName() const { return _groupName; }
    std::vector<Pool>& Pools() { return _pools; }
    const std::vector<Pool>& Pools() const { return _pools; }

    // The authoring tools' validation: every pool with a template is labelled "<name> = <count>" and keyed by
    // the template's name.
    void OnValidate() {
        for (auto& pool : _pools) {
            if (pool.GetPrefab().IsSet()) {
                pool.SetInspectorName(pool.GetPrefab().Name() + " = " + std::to_string(pool.Count()));
                pool.SetName(pool.GetPrefab().Name());
            }
        }
    }

private:
    std::string _groupName;
    std::vector<Pool> _pools;
};

}  // namespace Zuzuvidi::Pool
