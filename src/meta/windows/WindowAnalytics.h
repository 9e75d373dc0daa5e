#pragma once
// The analytics operations the windows report through, by kind: a screen or button event, the level's start,
// completion, failure and milestones, progression events with their three parts, the attribution of a level
// reached and design events.

#include <optional>
#include <string>

namespace Zuzuvidi::UI {

enum class ProgressionStatus { Start, Complete, Fail };

class IWindowAnalytics {
public:
    virtual ~IWindowAnalytics() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogLevelStart(const std::string& level) = 0;
    virtual void LogLevelCompleted(const std::string& level) = 0;
    virtual void LogLevelFailed(const std::string& level, float score) = 0;
    virtual void LogMilestoneAchieved(const std::string& milestone) = 0;
    virtual void LogAttributionLevelAchieved(int restNum, int levelNum, int berries) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& part1,
                                      const std::string& part2, const std::string& part3,
                                      std::optional<int> score = std::nullopt) = 0;
    virtual void SendDesignEvent(const std::string& text) = 0;
};

}  // namespace Zuzuvidi::UI
