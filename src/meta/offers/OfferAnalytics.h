#pragma once
// What the timed offers report: design events, some with a value (the burgers collected or granted).
// ControllerOfferAnalytics sends them through the run's analytics controller.

#include <optional>
#include <string>

#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

inline constexpr const char* CollectedEvent = "timer:collected:glimbleburger";
inline constexpr const char* AdRewardEvent = "ads:rewarded:glimbleburger";
inline constexpr const char* UpgradeBoughtEvent = "buy:ingamecurrency:ravavudoziviz_upgrade";

class IOfferAnalytics {
public:
    virtual ~IOfferAnalytics() = default;
    virtual void SendDesignEvent(const std::string& name, std::optional<float> value = std::nullopt) = 0;
};

class ControllerOfferAnalytics final : public IOfferAnalytics {
public:
    explicit ControllerOfferAnalytics(Analytics::AnalyticsController& controller) : _controller(controller) {}
    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        if (value) {
            _controller.SendDesignEvent(name, *value);
        } else {
            _controller.SendDesignEvent(name);
        }
    }

private:
    Analytics::AnalyticsController& _controller;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
