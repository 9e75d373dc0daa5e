/*
 * Turns the stored chain text into pool indexes, those into quests, and picks today's by the count
 * of days completed in a row. Both ActiveQuest and Add walk this whole path on each call, with the
 * store as the single source of state. The parser is lenient and the lookup strict: a part dropped
 * while parsing shortens the list, and a list that is not exactly one chain long gives no quests.
 */
#include "meta/quests/QuestChain.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace Zuzuvidi {

std::vector<int> ParseQuestChain(std::string_view text) {
    std::vector<int> indexes;
    std::size_t start = 0;
    // The last part ends at text.size(), so start becomes size + 1 and the loop ends. An empty
    // text runs once and adds nothing.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        int value = 0;
        const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // "12a" stops before the end and a number too large for int sets the error, so both are
        // dropped whole.
        if (!part.empty() && error == std::errc() && last == part.data() + part.size()) {
            indexes.push_back(value);
        }
        start = end + 1;
    }
    return indexes;
}

std::string JoinQuestChain(const std::vector<int>& indexes) {
    std::string text;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(indexes[i]);
    }
    return text;
}

std::vector<const DailyQuestConfig*> ChainQuests(const std::vector<int>& indexes, const QuestList& pool) {
    std::vector<const DailyQuestConfig*> quests;
    if (static_cast<int>(indexes.size()) != QuestChainDays) {
        return quests;
    }
    for (const int index : indexes) {
        const auto* quest = pool.At(index);
        if (quest == nullptr) {
            return {};
        }
        quests.push_back(quest);
    }
    return quests;
}

const DailyQuestConfig* QuestProgress::ActiveQuest() const {
    const auto quests = ChainQuests(ParseQuestChain(_store->GetString(QuestKeys::ActiveDailyQuests)), *_pool);
    const int day = _store->GetInt(QuestKeys::CompleteInARow);
    // With seven quests, days 0 to 6 pass and 7 means the chain is finished. An unusable chain has
    // size 0, so no day passes.
    if (day < 0 || day >= static_cast<int>(quests.size())) {
        return nullptr;
    }
    return quests[static_cast<std::size_t>(day)];
}

bool QuestProgress::Add(QuestType type, int amount) {
    const auto* quest = ActiveQuest();
    if (quest == nullptr || quest->questType != type || amount <= 0) {
        return false;
    }
    // Summed in 64 bits, because two large ints could overflow before the cap below applies.
    const std::int64_t sum =
        static_cast<std::int64_t>(_store->GetInt(QuestKeys::CurrentProgressKey)) + amount;
    _store->SetInt(QuestKeys::CurrentProgressKey,
                   static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
    _store->Save();
    return true;
}

}  // namespace Zuzuvidi
