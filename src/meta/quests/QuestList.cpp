/*
 * Reads the quest pool from JSON, checks it, and answers lookups by index. Loading parses the
 * document, reads each quest through ReadJson and then counts the pool against what a chain draws
 * per difficulty. Errors gather in the reader, and one is enough to withhold the whole list, so a
 * caller never gets a partly valid pool. ChainDayDifficulty is the one place that splits the days,
 * and the pool check derives its numbers from it.
 */
#include "meta/quests/QuestList.h"

#include "common/ContentLimits.h"

namespace Zuzuvidi {

const DailyQuestConfig* QuestList::At(int index) const {
    if (index < 0 || index >= static_cast<int>(quests.size())) {
        return nullptr;
    }
    // Points into the vector, so it stays valid only while the list lives and its quests are not
    // added to or moved.
    return &quests[static_cast<std::size_t>(index)];
}

DifficultyType ChainDayDifficulty(int day) {
    // Days count from zero: 0 to 2 are easy, 3 and 4 normal, the rest hard.
    if (day <= 2) {
        return DifficultyType::Easy;
    }
    return day <= 4 ? DifficultyType::Normal : DifficultyType::Hard;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, DailyQuestConfig& out) {
    if (!reader.ExpectObject(
            value, path,
            {"questType", "difficulty", "goal", "localeKey", "rewardType", "rewardAmount", "sprite"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "questType", out.questType);
    // The call stands before "&& ok" so that it still runs after an earlier failure, and one load
    // reports the problems of several fields together.
    ok = reader.RequiredField(value, path, "difficulty", out.difficulty) && ok;
    ok = reader.RequiredField(value, path, "goal", out.goal) && ok;
    ok = reader.RequiredField(value, path, "localeKey", out.localeKey) && ok;
    ok = reader.RequiredField(value, path, "rewardType", out.rewardType) && ok;
    ok = reader.RequiredField(value, path, "rewardAmount", out.rewardAmount) && ok;
    ok = reader.RequiredField(value, path, "sprite", out.sprite) && ok;
    ok = reader.AtLeast(FieldPath(path, "goal"), out.goal, 1) && ok;
    ok = reader.AtLeast(FieldPath(path, "rewardAmount"), out.rewardAmount, 1) && ok;
    ok = reader.NotEmpty(FieldPath(path, "localeKey"), out.localeKey) && ok;
    ok = reader.NotEmpty(FieldPath(path, "sprite"), out.sprite) && ok;
    return ok;
}

std::optional<QuestList> LoadQuestList(std::string_view text, const std::string& address,
                                       Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "", {"quests"})) {
        return std::nullopt;
    }
    QuestList list;
    if (!reader.RequiredField(*document, "", "quests", list.quests)) {
        return std::nullopt;
    }
    // Each difficulty must fill its days of a chain without drawing a quest twice.
    for (const DifficultyType difficulty :
         {DifficultyType::Easy, DifficultyType::Normal, DifficultyType::Hard}) {
        // Counted from the day split rather than written out, so a changed split or chain length
        // carries over. For hard quests days 5 and 6 match, so two are needed.
        int needed = 0;
        for (int day = 0; day < QuestChainDays; ++day) {
            needed += ChainDayDifficulty(day) == difficulty ? 1 : 0;
        }
        int held = 0;
        for (const auto& quest : list.quests) {
            held += quest.difficulty == difficulty ? 1 : 0;
        }
        if (held < needed) {
            reader.Error("quests", "a chain needs " + std::to_string(needed) + " " +
                                       std::string(EnumName(difficulty)) + " quests, the pool has " +
                                       std::to_string(held));
        }
    }
    // The difficulty shortages above are reported without stopping the loop, so this count is what
    // turns them into a failed load.
    if (reader.ErrorCount() != 0) {
        return std::nullopt;
    }
    return list;
}

}  // namespace Zuzuvidi
