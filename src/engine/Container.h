#pragma once
// The dependency-injection container: single instances bound by type. A scene container falls back to the
// project-wide one, so scene code asks one place for every service.
//
//   container.Bind(loader);                  // mutable: Get<SceneLoader>() and Get<const SceneLoader>()
//   container.Bind<const WallClock>(clock);  // read-only: only Get<const WallClock>() finds it
//   auto& loader = container.Get<SceneLoader>();       // required: throws with the type's name when missing
//   auto* popup = container.TryGet<IAdventurePopup>();  // optional: for a case where absence is real

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

// The readable name of a type ("Zuzuvidi::ClientsGroup"), for wiring errors.
std::string TypeName(const std::type_info& type);

// A required binding is missing (or bound read-only where a mutable one was asked for).
class MissingBinding : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Container {
public:
    explicit Container(const Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds an existing instance; the container does not own it. A second binding of the same type replaces
    // the first in this container only. Binding as `const T` makes the instance read-only to its users.
    template <typename T>
    void Bind(T& instance) {
        using Plain = std::remove_cv_t<T>;
        _bindings[std::type_index(typeid(Plain))] =
            Entry{const_cast<void*>(static_cast<const void*>(&instance)), std::is_const_v<T>};
    }
    // Binds an instance the container owns (lives as long as the container).
    template <typename T, typename... CtorArgs>
    T& BindNew(CtorArgs&&... args) {
        auto owned = std::make_shared<std::remove_cv_t<T>>(std::forward<CtorArgs>(args)...);
        T& ref = *owned;
        _owned.push_back(std::move(owned));
        Bind<T>(ref);
        return ref;
    }
    template <typename T>
    void Unbind() {
        _bindings.erase(std::type_index(typeid(std::remove_cv_t<T>)));
    }

    // For a dependency whose absence is a real case of the game; null when it is not bound (or bound only
    // read-only and T is not const).
    template <typename T>
    T* TryGet() const {
        const Entry* entry = Find(typeid(std::remove_cv_t<T>));
        if (entry == nullptr || (entry->readOnly && !std::is_const_v<T>)) {
            return nullptr;
        }
        return static_cast<T*>(entry->instance);
    }
    // A missing binding is a wiring fault of the program, not a game condition: it throws with the type's
    // name.
    template <typename T>
    T& Get() const {
        const Entry* entry = Find(typeid(std::remove_cv_t<T>));
        if (entry == nullptr) {
            throw MissingBinding("Container: no binding for " + TypeName(typeid(T)));
        }
        if (entry->readOnly && !std::is_const_v<T>) {
            throw MissingBinding("Container: " + TypeName(typeid(T)) + " is bound read-only; ask for const " +
                                 TypeName(typeid(T)));
        }
        return *static_cast<T*>(entry->instance);
    }
    template <typename T>
    bool Has() const {
        return TryGet<T>() != nullptr;
    }
    const Container* Parent() const { return _parent; }

private:
    struct Entry {
        void* instance;
        bool readOnly;
    };
    const Entry* Find(const std::type_info& type) const {
        for (const Container* container = this; container != nullptr; container = container->_parent) {
            auto it = container->_bindings.find(std::type_index(type));
            if (it != container->_bindings.end()) {
                return &it->second;
            }
        }
        return nullptr;
    }

    const Container* _parent;
    std::unordered_map<std::type_index, Entry> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
};

}  // namespace Engine
