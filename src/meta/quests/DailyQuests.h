#pragma once
// The seven-day chain of daily quests as the map holds it: which quest is today's, whether its goal is
// reached and its reward collected, when the day ends, and the collection itself. Headless: the map's
// controller component drives it (Start when the map starts, Tick every fixed step) and the window shows it.
//
// A chain survives while a reward is collected on every calendar day; a day without a collection draws a
// fresh chain at the next start on a later day, and so does every new day before the first collection ever.
// The seventh collection pays 50 Sugar on top and raises DailyQuestsCompletedHandler. A reward is collected
// at most once per calendar day: a clock set back before the last collection shows today's quest as
// collected until that date has passed again, and moving the clock never pays a quest twice.

#include <vector>

#include "engine/Random.h"
#include "engine/time/DateTime.h"
#include "meta/quests/QuestChain.h"
#include "meta/quests/QuestList.h"

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;
struct DailyEvents;

// How a day of the chain shows in the window.
enum class QuestDayState { Locked, Done, ReadyToCollect };

class DailyQuests {
public:
    // Levels of restaurant 1 to complete before the quests appear.
    static constexpr int UnlockLevels = 9;
    static constexpr int ChainBonusSugar = 50;

    DailyQuests(ProgressManager& progress, ResourceStorage& storage, const QuestList& pool,
                Engine::Random& random, DailyEvents& events);

    // The controller start: checks the calendar, keeps or renews the chain, picks today's quest.
    void Start();
    // The clock: once the day is over the controller starts again (true then).
    bool Tick();

    bool IsUnlocked() const { return _unlocked; }
    bool IsInited() const { return _isInited; }
    const std::vector<int>& ActiveQuestsIndexes() const { return _indexes; }
    const std::vector<const DailyQuestConfig*>& ActiveQuests() const { return _quests; }
    // Today's quest; null while locked.
    const DailyQuestConfig* ActiveQuest() const { return _activeQuest; }
    // Quests collected in this chain (0-7).
    int DaysPassed() const { return _daysPassed; }
    // Stored progress towards the quest the observers count for.
    int Progress() const;
    // Today's reward was collected (or the clock stands on or before the date of the last collection).
    bool IsRewarded() const;
    // The goal is reached and today's reward is still to collect.
    bool CanCollect() const;
    QuestDayState DayState(int day) const;
    // Until the next local midnight.
    Engine::TimeSpan RemainingTime() const;

    // The collect button. False, with nothing paid, when there is nothing to collect.
    bool GetReward();

private:
    bool HandleTimePassed();
    void GenerateNewQuests();
    void SaveActiveQuests();
    void LoadActiveQuests();
    void SetActiveQuest();
    void Grant(const DailyQuestConfig& quest);
    Engine::DateTime Today() const;

    ProgressManager* _progress;
    ResourceStorage* _storage;
    const QuestList* _pool;
    Engine::Random* _random;
    DailyEvents* _events;

    bool _unlocked = false;
    bool _isInited = false;
    // The last collection lies on today's date or a later one (the clock was set back).
    bool _claimedTodayOrLater = false;
    Engine::DateTime _endTime;
    std::vector<int> _indexes;
    std::vector<const DailyQuestConfig*> _quests;
    const DailyQuestConfig* _activeQuest = nullptr;
    int _daysPassed = 0;
};

}  // namespace Zuzuvidi
