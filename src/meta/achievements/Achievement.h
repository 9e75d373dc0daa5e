#pragma once
// The achievements (content/meta/achievements.json): each a goal of one kind with an amount to reach, the
// rewards a claim pays, an icon and the keys of its title and description (the description's "{count}"
// becomes the goal amount).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "engine/ContentErrors.h"
#include "meta/achievements/AchievementTypes.h"

namespace Zuzuvidi::Achievements {

struct AchievementGoal {
    AchievementGoalType type = AchievementGoalType::completeSomeLevels;
    int goalAmount = 1;
};

struct AchievementReward {
    AchievementRewardType Type = AchievementRewardType::berries;
    int RewardAmount = 0;
    std::string RewardIcon;  // art name
};

struct Achievement {
    std::string Icon;  // art name
    std::string TitleLocaleKey;
    std::string DescriptionLocaleKey;
    AchievementGoal Goal;
    std::vector<AchievementReward> Rewards;
};

inline constexpr std::string_view AchievementsAddress = "meta/achievements.json";

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, AchievementReward& out);
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Achievement& out);
// Reads and checks the list; nothing when any error was found.
std::optional<std::vector<Achievement>> LoadAchievements(std::string_view text, const std::string& address,
                                                         Engine::ContentErrors& errors);

}  // namespace Zuzuvidi::Achievements
