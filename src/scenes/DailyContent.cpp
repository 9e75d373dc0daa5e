/*
 * Loads the quest, reward and achievement files one after another and checks the sprites each one
 * names. A file that cannot be read or parsed leaves its part of the content default-constructed,
 * and the work goes on with the next, so one run gathers the faults of all three. The caller has
 * to look at the errors to know whether the result is complete.
 */
#include "scenes/DailyContent.h"

#include "scenes/ArtChecks.h"

namespace Zuzuvidi {

std::vector<std::string> DailyContent::TextKeys() const {
    // Keys are listed in file order and repeated if several entries share one. The rewards
    // contribute none.
    std::vector<std::string> keys;
    for (const auto& quest : quests.quests) {
        keys.push_back(quest.localeKey);
    }
    for (const auto& achievement : achievements) {
        keys.push_back(achievement.TitleLocaleKey);
        keys.push_back(achievement.DescriptionLocaleKey);
    }
    return keys;
}

DailyContent LoadDailyContent(const Engine::ContentLoader& loader, Engine::ContentErrors& errors) {
    DailyContent content;
    // Ties a sprite to the file and field that name it, so that an error points at the exact
    // entry.
    const auto art = [&](const std::string_view address, const std::string& field,
                         const std::string& sprite) {
        CheckArtFile(loader.Root(), sprite, std::string(address), field, errors);
    };
    if (auto text = loader.LoadTextNow(QuestListAddress, errors)) {
        if (auto list = LoadQuestList(*text, std::string(QuestListAddress), errors)) {
            content.quests = std::move(*list);
        }
    }
    // Runs over what was stored, not over the parse result.
    for (std::size_t i = 0; i < content.quests.quests.size(); ++i) {
        art(QuestListAddress, "quests[" + std::to_string(i) + "].sprite", content.quests.quests[i].sprite);
    }
    if (auto text = loader.LoadTextNow(DailyRewards::RewardsDataAddress, errors)) {
        if (auto data =
                DailyRewards::LoadRewardsData(*text, std::string(DailyRewards::RewardsDataAddress), errors)) {
            content.rewards = std::move(*data);
        }
    }
    for (std::size_t i = 0; i < content.rewards.dailyRewards.size(); ++i) {
        art(DailyRewards::RewardsDataAddress, "dailyRewards[" + std::to_string(i) + "].sprite",
            content.rewards.dailyRewards[i].Sprite);
    }
    if (auto text = loader.LoadTextNow(Achievements::AchievementsAddress, errors)) {
        if (auto list = Achievements::LoadAchievements(*text, std::string(Achievements::AchievementsAddress),
                                                       errors)) {
            content.achievements = std::move(*list);
        }
    }
    for (std::size_t i = 0; i < content.achievements.size(); ++i) {
        const auto& achievement = content.achievements[i];
        // For the third achievement's first reward the field reads
        // achievements[2].rewards[0].icon, counted from 0 as in the array.
        const std::string path = "achievements[" + std::to_string(i) + "]";
        art(Achievements::AchievementsAddress, path + ".icon", achievement.Icon);
        for (std::size_t r = 0; r < achievement.Rewards.size(); ++r) {
            art(Achievements::AchievementsAddress, path + ".rewards[" + std::to_string(r) + "].icon",
                achievement.Rewards[r].RewardIcon);
        }
    }
    return content;
}

}  // namespace Zuzuvidi
