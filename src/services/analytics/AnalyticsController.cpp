#include "services/analytics/AnalyticsController.h"

#include <algorithm>

#include "engine/Log.h"

namespace Zuzuvidi::Analytics {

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
