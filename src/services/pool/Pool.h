#pragma once
// One pool of a pool group: the template, how many copies to make at start-up, and the pool's key (always the
// template's name).

#include <string>
#include <utility>

#include "services/pool/Prefab.h"

namespace Zuzuvidi::Pool {

class Pool {
public:
    Pool() = default;
    Pool(Prefab prefab, int count) : _prefab(std::move(prefab)), _count(count), _name(_prefab.Name()) {}

    // The label the authoring tools show: template name + " = " + count.
    const std::string& InspectorName() const { return _inspectorName; }
    void SetInspectorName(std::string name) { _inspectorName = std::move(name); }
    const Prefab& GetPrefab() const { return _prefab; }
    void SetPrefab(Prefab prefab) { _prefab = std::move(prefab); }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _inspectorName;
    Prefab _prefab;
    int _count = 0;
    std::string _name;
};

}  // namespace Zuzuvidi::Pool
