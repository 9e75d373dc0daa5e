#pragma once
// The dependency-injection container: single instances bound by type. A scene container falls back to the
// project-wide one, so scene code asks one place for every service.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Container {
public:
    explicit Container(const Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds an existing instance; the container does not own it. A second binding of the same type replaces
    // the first in this container only.
    template <typename T>
    void Bind(T& instance) {
        _bindings[std::type_index(typeid(T))] = &instance;
    }
    // Binds an instance the container owns (lives as long as the container).
    template <typename T, typename... CtorArgs>
    T& BindNew(CtorArgs&&... args) {
        auto owned = std::make_shared<T>(std::forward<CtorArgs>(args)...);
        T& ref = *owned;
        _owned.push_back(std::move(owned));
        Bind<T>(ref);
        return ref;
    }
    template <typename T>
    void Unbind() {
        _bindings.erase(std::type_index(typeid(T)));
    }

    template <typename T>
    T* TryGet() const {
        auto it = _bindings.find(std::type_index(typeid(T)));
        if (it != _bindings.end()) {
            return static_cast<T*>(it->second);
        }
        return _parent ? _parent->TryGet<T>() : nullptr;
    }
    // A missing binding is a wiring fault of the program, not a game condition: it throws with the type's
    // name.
    template <typename T>
    T& Get() const {
        if (T* found = TryGet<T>()) {
            return *found;
        }
        throw std::logic_error(std::string("Container: no binding for ") + typeid(T).name());
    }
    template <typename T>
    bool Has() const {
        return TryGet<T>() != nullptr;
    }
    const Container* Parent() const { return _parent; }

private:
    const Container* _parent;
    std::unordered_map<std::type_index, void*> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace Engine
