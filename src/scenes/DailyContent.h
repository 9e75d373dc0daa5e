#pragma once
// The content of the daily meta game: the quest pool, the reward calendar and the achievements
// (content/meta/). Loaded with the rest of the content; every sprite must be shipped art, and every text key
// it names is required of every text table.

#include <string>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"
#include "meta/achievements/Achievement.h"
#include "meta/quests/QuestList.h"
#include "meta/rewards/RewardsData.h"

namespace Zuzuvidi {

struct DailyContent {
    QuestList quests;
    DailyRewards::RewardsData rewards;
    std::vector<Achievements::Achievement> achievements;

    // Every text key the three name (quest tasks, achievement titles and descriptions).
    std::vector<std::string> TextKeys() const;
};

// Reads and checks the three files; what could be read, with every fault in errors.
DailyContent LoadDailyContent(const Engine::ContentLoader& loader, Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
