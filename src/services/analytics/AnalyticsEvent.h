#pragma once
// One event as a back-end received it: which back-end, the event's name and its parameters in the order they
// were given. A parameter is a whole number, a number with a fraction or a text, as the back-end was handed
// it.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Zuzuvidi::Analytics {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

// The back-ends, as named in the recorded lines.
inline constexpr const char* GameBackendName = "game";
inline constexpr const char* CloudBackendName = "cloud";
inline constexpr const char* AttributionBackendName = "attribution";
// Named moments (screens shown, buttons pressed) that go to the debug log and no outside service.
inline constexpr const char* LogBackendName = "log";

struct AnalyticsEvent {
    std::string backend;
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> fields;

    // The parameter's value as text ("3", "0.5", "booster_pregame_Cake"); empty when there is none.
    std::string Field(std::string_view fieldName) const;
    bool HasField(std::string_view fieldName) const;
};

std::string ValueText(const AnalyticsValue& value);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // `utcTime` is the moment the back-end received the event, in ISO 8601 (empty without a clock).
    virtual void Write(const AnalyticsEvent& event, const std::string& utcTime) = 0;
    // Makes everything written so far durable (a no-op for sinks that keep nothing).
    virtual void Flush() {}
};

}  // namespace Zuzuvidi::Analytics
