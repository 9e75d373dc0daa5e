/*
 * Two thin adapters let the windows depend on the small ads and analytics interfaces instead of
 * the controllers. Each call is forwarded at once and no state is kept beyond a reference to the
 * controller, which must therefore outlive its adapter. Only SendProgressionEvent does more than
 * forward, since it translates the status and handles an optional score.
 */
#include "meta/windows/ControllerAdapters.h"

#include <utility>

#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::UI {

bool ControllerRewardedAds::IsRewardedAdReady() const {
    return _ads.IsRewardedAdReady();
}

bool ControllerRewardedAds::IsInternetReachable() const {
    return _ads.IsNetworkReachable();
}

void ControllerRewardedAds::ShowRewarded(std::function<void(bool)> callback) {
    _ads.ShowRewarded(std::move(callback));
}

// Returns the controller's own event by reference, so windows subscribe directly to it.
Engine::Event<>& ControllerRewardedAds::RewardedLoadedHandler() {
    return _ads.OnRewardedLoaded;
}

void ControllerWindowAnalytics::LogEvent(const std::string& name) {
    _analytics.LogEvent(name);
}

void ControllerWindowAnalytics::LogLevelStart(const std::string& level) {
    _analytics.LogLevelStart(level);
}

void ControllerWindowAnalytics::LogLevelCompleted(const std::string& level) {
    _analytics.LogLevelCompleted(level);
}

void ControllerWindowAnalytics::LogLevelFailed(const std::string& level, float score) {
    _analytics.LogLevelFailed(level, score);
}

void ControllerWindowAnalytics::LogMilestoneAchieved(const std::string& milestone) {
    _analytics.LogMilestoneAchieved(milestone);
}

void ControllerWindowAnalytics::LogAttributionLevelAchieved(int restNum, int levelNum, int berries) {
    _analytics.LogAttributionLevelAchieved(restNum, levelNum, berries);
}

void ControllerWindowAnalytics::SendProgressionEvent(ProgressionStatus status, const std::string& part1,
                                                     const std::string& part2, const std::string& part3,
                                                     std::optional<int> score) {
    // The two enums are matched by name, not by number. Anything other than Start or Complete
    // becomes Fail, so a new status needs its own branch here.
    const auto controllerStatus = status == ProgressionStatus::Start ? Analytics::ProgressionStatus::Start
                                  : status == ProgressionStatus::Complete
                                      ? Analytics::ProgressionStatus::Complete
                                      : Analytics::ProgressionStatus::Fail;
    // A missing score takes the overload without one, so it is not reported as 0; a real score of
    // 0 is still sent.
    if (score) {
        _analytics.SendProgressionEvent(controllerStatus, part1, part2, part3, *score);
    } else {
        _analytics.SendProgressionEvent(controllerStatus, part1, part2, part3);
    }
}

void ControllerWindowAnalytics::SendDesignEvent(const std::string& text) {
    _analytics.SendDesignEvent(text);
}

}  // namespace Zuzuvidi::UI
