#pragma once
// The daily-reward calendar (content/meta/dailyrewards.json): one gift per day in day order, each a booster,
// a currency or both (the same count for each), and the level of restaurant 1 from which the calendar shows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"

namespace Zuzuvidi::DailyRewards {

struct DailyReward {
    std::string Sprite;  // art name of the gift
    bool addBooster = false;
    Boosters Booster = Boosters::InstantCooking;
    bool addResources = false;
    Resource Resources = Resource::Glimbleberry;
    int Count = 0;

    bool HaveBoosters() const { return addBooster; }
    bool HaveResources() const { return addResources; }
};

struct RewardsData {
    std::vector<DailyReward> dailyRewards;
    // Levels of restaurant 1 to complete before the calendar shows.
    int unlockAfterLevel = 0;

    int RewardsCount() const { return static_cast<int>(dailyRewards.size()); }
    // The gift at the index, clamped to the list (the list is never empty once loaded).
    const DailyReward& GetReward(int index) const;
};

inline constexpr std::string_view RewardsDataAddress = "meta/dailyrewards.json";

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, DailyReward& out);
// Reads and checks the calendar; nothing when any error was found.
std::optional<RewardsData> LoadRewardsData(std::string_view text, const std::string& address,
                                           Engine::ContentErrors& errors);

}  // namespace Zuzuvidi::DailyRewards
