#pragma once
// An object template: a name and a factory that builds one copy of the object tree in a scene. The pool keys
// its copies by the template's name, and every copy carries that name.

#include <functional>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Zuzuvidi::Pool {

class Prefab {
public:
    // Builds the copy's root under `parent` (which may be inactive, so the copy's components are not woken
    // yet) and returns it. The root must be named after the template.
    using Factory = std::function<Engine::GameObject&(Engine::Scene& scene, Engine::GameObject* parent)>;

    Prefab() = default;
    Prefab(std::string name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    const std::string& Name() const { return _name; }
    bool IsSet() const { return static_cast<bool>(_factory); }

    // One new copy under `parent`, named after the template whatever the factory called it.
    Engine::GameObject& Instantiate(Engine::Scene& scene, Engine::GameObject* parent) const {
        Engine::GameObject& copy = _factory(scene, parent);
        copy.SetName(_name);
        return copy;
    }

private:
    std::string _name;
    Factory _factory;
};

}  // namespace Zuzuvidi::Pool
