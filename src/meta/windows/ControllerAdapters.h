#pragma once
// The run's rewarded ads and analytics as the windows use them, over the ads and analytics controllers.
// Rewarded ads: straight through to the advertising controller (its ad network says whether the device is
// online, and a reward comes only through the callback with true).
// Analytics: every operation goes to the run's analytics controller.

#include <string>

#include "meta/windows/RewardedAds.h"
#include "meta/windows/WindowAnalytics.h"

namespace Zuzuvidi {
class KorvaneAdsController;
namespace Analytics {
class AnalyticsController;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class ControllerRewardedAds : public IRewardedAds {
public:
    explicit ControllerRewardedAds(KorvaneAdsController& ads) : _ads(ads) {}
    bool IsRewardedAdReady() const override;
    bool IsInternetReachable() const override;
    void ShowRewarded(std::function<void(bool)> callback) override;
    Engine::Event<>& RewardedLoadedHandler() override;

private:
    KorvaneAdsController& _ads;
};

class ControllerWindowAnalytics : public IWindowAnalytics {
public:
    explicit ControllerWindowAnalytics(Analytics::AnalyticsController& analytics) : _analytics(analytics) {}
    void LogEvent(const std::string& name) override;
    void LogLevelStart(const std::string& level) override;
    void LogLevelCompleted(const std::string& level) override;
    void LogLevelFailed(const std::string& level, float score) override;
    void LogMilestoneAchieved(const std::string& milestone) override;
    void LogAttributionLevelAchieved(int restNum, int levelNum, int berries) override;
    void SendProgressionEvent(ProgressionStatus status, const std::string& part1, const std::string& part2,
                              const std::string& part3, std::optional<int> score) override;
    void SendDesignEvent(const std::string& text) override;

private:
    Analytics::AnalyticsController& _analytics;
};

}  // namespace Zuzuvidi::UI
