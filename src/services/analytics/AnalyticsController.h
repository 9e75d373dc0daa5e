#pragma once
// The analytics front door. Events go to the attached sinks (one JSON object a line in the data folder in the
// window build; a recording sink in tests) and to the debug log.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace Zuzuvidi::Analytics {

struct AnalyticsEvent {
    std::string kind;  // "design", "equip", "progression", ...
    std::string name;
    std::vector<std::pair<std::string, std::string>> fields;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

// The status of a progression event: a level (or an unlock) started, completed or failed.
enum class ProgressionStatus { Start, Complete, Fail };
const char* ProgressionStatusName(ProgressionStatus status);

// One per run, bound in the project container.
class AnalyticsController : public Engine::Component {
public:
    bool IsInited() const { return _inited; }
    void Initialize() { _inited = true; }

    void SendDesignEvent(const std::string& eventName);
    void SendDesignEvent(const std::string& eventName, float value);
    // A screen or button log line; an empty message is not sent.
    void LogEvent(const std::string& message);
    void SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                              const std::string& progression2, const std::string& progression3);
    void LogEquip(const std::string& equippedItem, const std::string& equippedTo, bool isInLevel);

    void AddSink(AnalyticsSink& sink) { _sinks.push_back(&sink); }
    void RemoveSink(AnalyticsSink& sink);
    // Everything sent in this run, oldest first (for tests, scripts and the simulator's trace).
    const std::vector<AnalyticsEvent>& Sent() const { return _sent; }

private:
    void Emit(AnalyticsEvent event);
    bool _inited = false;
    std::vector<AnalyticsSink*> _sinks;
    std::vector<AnalyticsEvent> _sent;
};

}  // namespace Zuzuvidi::Analytics
