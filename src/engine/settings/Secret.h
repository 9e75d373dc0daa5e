#pragma once
// A setting that must never reach a log, a screen or a report: SDK keys, ad-unit ids, page addresses.
// Streaming it prints a mask; the value comes out only through Reveal(), which is meant for the one call that
// hands it to the service that needs it.

#include <ostream>
#include <string>
#include <utility>

namespace Engine {

class Secret {
public:
    static constexpr const char* Mask = "********";

    Secret() = default;
    explicit Secret(std::string value) : _value(std::move(value)) {}

    const std::string& Reveal() const { return _value; }
    bool Empty() const { return _value.empty(); }
    bool operator==(const Secret&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Mask; }

private:
    std::string _value;
};

}  // namespace Engine
