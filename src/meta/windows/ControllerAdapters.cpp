#include "meta/windows/ControllerAdapters.h"

#include <utility>

#include "engine/Log.h"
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

Engine::Event<>& ControllerRewardedAds::RewardedLoadedHandler() {
    return _ads.OnRewardedLoaded;
}

void ControllerWindowAnalytics::Keep(const std::string& kind, const std::string& text) {
    Engine::Log::Debug(Engine::Log::Cat("Analytics ", kind, ": ", text));
    _sent.emplace_back(kind, text);
}

void ControllerWindowAnalytics::LogEvent(const std::string& name) {
    _sent.emplace_back("event", name);
    _analytics.LogEvent(name);
}

void ControllerWindowAnalytics::LogLevelFailed(const std::string& level, float score) {
    Keep("level failed", level + " score " + std::to_string(score));
}

void ControllerWindowAnalytics::LogAttributionLevelAchieved(int restNum, int levelNum, int berries) {
    Keep("attribution level", Engine::Log::Cat(restNum, " ", levelNum, " ", berries));
}

void ControllerWindowAnalytics::SendProgressionEvent(ProgressionStatus status, const std::string& part1,
                                                     const std::string& part2, const std::string& part3,
                                                     std::optional<int> score) {
    const char* names[] = {"start", "complete", "fail"};
    std::string text = Engine::Log::Cat(names[static_cast<int>(status)], " ", part1, " ", part2, " ", part3);
    if (score) {
        text += " score " + std::to_string(*score);
    }
    _sent.emplace_back("progression", text);
    const Analytics::ProgressionStatus kinds[] = {Analytics::ProgressionStatus::Start,
                                                  Analytics::ProgressionStatus::Complete,
                                                  Analytics::ProgressionStatus::Fail};
    _analytics.SendProgressionEvent(kinds[static_cast<int>(status)], part1, part2, part3);
}

void ControllerWindowAnalytics::SendDesignEvent(const std::string& text) {
    _sent.emplace_back("design", text);
    _analytics.SendDesignEvent(text);
}

}  // namespace Zuzuvidi::UI
