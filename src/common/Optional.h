#pragma once
// A value that may be switched off. Authored instances with enabled false stand for an absent value; code
// tests Enabled() before it uses Value().

#include <utility>

namespace Zuzuvidi {

template <typename T>
class Optional {
public:
    // Switched off, holding a default value.
    Optional() = default;
    // Switched on, holding the value.
    explicit Optional(T initialValue) : enabled(true), value(std::move(initialValue)) {}
    // As authored: switched on or off, with the value kept either way.
    Optional(bool isEnabled, T initialValue) : enabled(isEnabled), value(std::move(initialValue)) {}

    bool Enabled() const { return enabled; }
    const T& Value() const { return value; }
    // Replaces the value; whether it is switched on does not change.
    void SetValue(T newValue) { value = std::move(newValue); }

    friend bool operator==(const Optional&, const Optional&) = default;

private:
    bool enabled = false;
    T value{};
};

}  // namespace Zuzuvidi
