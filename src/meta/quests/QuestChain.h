#pragma once
// The stored daily-quest chain and today's progress, as both the map's controller and the observers in and
// around the levels read them: the preference keys, the chain text ("3,0,7,..." of pool indexes in day
// order) and the one way progress is added.

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "meta/quests/QuestList.h"

namespace Zuzuvidi::QuestKeys {

inline constexpr const char* ActiveDailyQuests = "ActiveDailyQuests";
inline constexpr const char* LastActivationDate = "LastActivationDate";
inline constexpr const char* LastClaimedDateKey = "LastClaimedDateKey";
inline constexpr const char* CompleteInARow = "CompleteInARow";
inline constexpr const char* CurrentProgressKey = "CurrentProgressKey";
inline constexpr const char* IsQuestRewardedKey = "IsQuestRewardedKey";
// An older key of the chain, dropped at every start.
inline constexpr const char* ActiveQuests = "ActiveQuests";

}  // namespace Zuzuvidi::QuestKeys

namespace Zuzuvidi {

// The parts of a stored chain that read as whole numbers, in order; the others are left out.
std::vector<int> ParseQuestChain(std::string_view text);
std::string JoinQuestChain(const std::vector<int>& indexes);

// The quests of a stored chain. A chain is usable only when it names exactly seven quests of the pool: a
// shorter one would leave days without a quest, so the controller draws a new chain instead (a damaged
// text, or a pool that shrank under an old save). Empty when the chain is not usable.
std::vector<const DailyQuestConfig*> ChainQuests(const std::vector<int>& indexes, const QuestList& pool);

// Today's quest of the stored chain and its progress. A finished chain (seven collected, not yet renewed by
// the map) or an unusable one has no quest, and nothing is counted.
class QuestProgress {
public:
    QuestProgress(Engine::PreferenceStore& store, const QuestList& pool) : _store(&store), _pool(&pool) {}

    // Read from the store at each call, so a chain renewed meanwhile is followed.
    const DailyQuestConfig* ActiveQuest() const;
    // Adds to the stored progress (capped at the largest int) and saves at once, when today's quest is of
    // this type; true when it counted.
    bool Add(QuestType type, int amount);

private:
    Engine::PreferenceStore* _store;
    const QuestList* _pool;
};

}  // namespace Zuzuvidi
