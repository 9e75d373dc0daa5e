#pragma once
// The pool of daily quests (content/meta/quests.json): every quest a chain can draw, identified in the store
// by its index in the pool. A chain takes three easy, two normal and two hard quests, none twice, so the pool
// must hold at least that many of each difficulty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"
#include "meta/quests/QuestTypes.h"

namespace Zuzuvidi {

struct DailyQuestConfig {
    RewardType rewardType = RewardType::Berries;
    int rewardAmount = 0;
    std::string sprite;  // the reward's picture, an art name
    DifficultyType difficulty = DifficultyType::Easy;
    std::string localeKey;  // the task text; "{count}" becomes "progress/goal"
    QuestType questType = QuestType::MakeFirstDish;
    int goal = 1;
};

struct QuestList {
    std::vector<DailyQuestConfig> quests;

    // The quest at a stored index, or null for an index outside the pool.
    const DailyQuestConfig* At(int index) const;
};

// Days of a chain and the difficulty of each.
inline constexpr int QuestChainDays = 7;
DifficultyType ChainDayDifficulty(int day);

inline constexpr std::string_view QuestListAddress = "meta/quests.json";

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, DailyQuestConfig& out);
// Reads and checks the pool; nothing when any error was found (each one names the file and the field).
std::optional<QuestList> LoadQuestList(std::string_view text, const std::string& address,
                                       Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
