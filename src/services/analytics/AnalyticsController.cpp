#include "services/analytics/AnalyticsController.h"

#include <algorithm>

#include "engine/Log.h"

namespace Zuzuvidi::Analytics {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "?";
}

void AnalyticsController::LogEvent(const std::string& message) {
    if (!message.empty()) {
        Emit({"log", message, {}});
    }
}

void AnalyticsController::SendProgressionEvent(ProgressionStatus status, const std::string& progression1,
                                               const std::string& progression2,
                                               const std::string& progression3) {
    Emit({"progression",
          progression1,
          {{"status", ProgressionStatusName(status)},
           {"progression2", progression2},
           {"progression3", progression3}}});
}

void AnalyticsController::SendDesignEvent(const std::string& eventName) {
    Emit({"design", eventName, {}});
}

void AnalyticsController::SendDesignEvent(const std::string& eventName, float value) {
    Emit({"design", eventName, {{"value", std::to_string(value)}}});
}

void AnalyticsController::LogEquip(const std::string& equippedItem, const std::string& equippedTo,
                                   bool isInLevel) {
    Emit({"equip",
          "equip",
          {{"equippedItem", (isInLevel ? "booster_inlevel_" : "booster_pregame_") + equippedItem},
           {"equippedTo", equippedTo}}});
}

void AnalyticsController::RemoveSink(AnalyticsSink& sink) {
    std::erase(_sinks, &sink);
}

void AnalyticsController::Emit(AnalyticsEvent event) {
    Engine::Log::Debug(Engine::Log::Cat("Analytics ", event.kind, ": ", event.name));
    for (auto* sink : _sinks) {
        sink->Write(event);
    }
    _sent.push_back(std::move(event));
}

}  // namespace Zuzuvidi::Analytics
