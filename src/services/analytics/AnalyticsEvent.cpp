/*
 * Looks up an event's parameters by name and turns their values into text, with ValueText
 * branching on the type the variant holds.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <charconv>

#include "engine/CharConv.h"

namespace Zuzuvidi::Analytics {

std::string ValueText(const AnalyticsValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*whole);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        char buffer[32];
        const auto result = Engine::ToChars(buffer, buffer + sizeof buffer, *real);
        // The end pointer gives the length, so nothing relies on a terminating zero.
        return std::string(buffer, result.ptr);
    }
    return std::get<std::string>(value);
}

std::string AnalyticsEvent::Field(std::string_view fieldName) const {
    for (const auto& [key, value] : fields) {
        if (key == fieldName) {
            return ValueText(value);
        }
    }
    // A missing parameter and one holding an empty text look alike here; HasField tells them
    // apart.
    return {};
}

bool AnalyticsEvent::HasField(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field.first == fieldName) {
            return true;
        }
    }
    return false;
}

}  // namespace Zuzuvidi::Analytics
