/*
 * Keeps the quest chain and its calendar in the progress store and works out today's state from
 * them. Start compares the last collection date with today, then draws or loads a chain and picks
 * the quest at the count of collected days. Tick repeats Start when the clock leaves the current
 * day. GetReward pays, advances the count and stores the new state, but the active quest stays the
 * collected one until the next Start. The quest pointers lead into the pool, which must outlive
 * this object and keep its elements in place.
 */
#include "meta/quests/DailyQuests.h"

#include "engine/Log.h"
#include "engine/time/TimeText.h"
#include "meta/DailyEvents.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi {

DailyQuests::DailyQuests(ProgressManager& progress, ResourceStorage& storage, const QuestList& pool,
                         Engine::Random& random, DailyEvents& events)
    : _progress(&progress), _storage(&storage), _pool(&pool), _random(&random), _events(&events) {}

Engine::DateTime DailyQuests::Today() const {
    return _progress->Clock().Now().Date();
}

// HandleTimePassed has to run before the chain is chosen, since it also settles the rewarded
// flags. _isInited stays false until the end, so a locked start leaves Tick and CanCollect
// returning false.
void DailyQuests::Start() {
    auto& store = _progress->Store();
    store.DeleteKey(QuestKeys::ActiveQuests);
    _isInited = false;
    _unlocked = _progress->GetLevelNum(1) >= UnlockLevels;
    if (!_unlocked) {
        _activeQuest = nullptr;
        return;
    }
    if (HandleTimePassed()) {
        GenerateNewQuests();
        SaveActiveQuests();
    } else {
        LoadActiveQuests();
    }
    SetActiveQuest();
    // Adding a day and dropping the time gives the coming midnight: a start at 14:30 on the 3rd
    // ends at 0:00 on the 4th.
    _endTime = _progress->Clock().Now().AddDays(1).Date();
    _isInited = true;
}

bool DailyQuests::Tick() {
    // A new date starts the controller again, and so does a clock set back before today began: its
    // countdown would otherwise run past a day, and the day it returned to needs its own check.
    const Engine::DateTime now = _progress->Clock().Now();
    if (!_isInited || (now < _endTime && now >= _endTime.AddDays(-1))) {
        return false;
    }
    Start();
    return true;
}

// Returns true when a new chain is due, and on the way clears or sets what IsRewarded reads.
bool DailyQuests::HandleTimePassed() {
    auto& store = _progress->Store();
    const Engine::DateTime today = Today();
    std::optional<Engine::DateTime> lastClaim;
    if (store.HasKey(QuestKeys::LastClaimedDateKey)) {
        const auto text = store.GetString(QuestKeys::LastClaimedDateKey);
        lastClaim = Engine::ParseDateKey(text);
        if (!lastClaim) {
            Engine::Log::Error("DailyQuests: unreadable \"LastClaimedDateKey\" '" + text +
                               "', taken as no collection yet");
        }
    }
    // Before the first collection a week has passed, so every new day draws a new chain.
    const Engine::DateTime last = lastClaim ? lastClaim->Date() : today.AddDays(-7);
    // Both sides are plain dates, so a collection at 23:50 is one day old at 0:10. After a
    // collection on the 10th, the 11th gives 1 and keeps the chain, while the 12th gives 2 and may
    // replace it.
    const int days = (today - last).Days();
    // A collection on today's date or later (the clock was set back) leaves nothing to collect today,
    // whatever the stored flag says after the clock went forward and back.
    _claimedTodayOrLater = lastClaim.has_value() && days <= 0;
    if (days >= 1) {
        store.SetInt(QuestKeys::IsQuestRewardedKey, 0);
    }
    // The activation date stops a second draw on the same day. With the last collection three days
    // back, the first start draws a chain and stores today; a later start still counts 3 days but
    // loads that chain.
    return store.GetString(QuestKeys::LastActivationDate) != Engine::FormatDateKey(today) && days > 1;
}

void DailyQuests::GenerateNewQuests() {
    _indexes.clear();
    _quests.clear();
    // Holds the pool indexes not yet used. Each pick is erased from it, so no quest appears twice
    // in a chain.
    std::vector<int> available;
    for (int i = 0; i < static_cast<int>(_pool->quests.size()); ++i) {
        available.push_back(i);
    }
    for (int day = 0; day < QuestChainDays; ++day) {
        const DifficultyType difficulty = ChainDayDifficulty(day);
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < available.size(); ++i) {
            if (_pool->quests[static_cast<std::size_t>(available[i])].difficulty == difficulty) {
                // Candidates are positions in available, not pool indexes, which is what the erase
                // below needs. With available holding 0, 2, 5 and a pick of 1, pool quest 2 is
                // taken.
                candidates.push_back(i);
            }
        }
        if (candidates.empty()) {
            // Content validation refuses such a pool; a chain without this day cannot be played.
            Engine::Log::Error("DailyQuests: the pool has no " + std::string(EnumName(difficulty)) +
                               " quest left for day " + std::to_string(day + 1));
            continue;
        }
        const std::size_t pick =
            candidates[static_cast<std::size_t>(_random->Range(0, static_cast<int>(candidates.size())))];
        _indexes.push_back(available[pick]);
        _quests.push_back(&_pool->quests[static_cast<std::size_t>(available[pick])]);
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    auto& store = _progress->Store();
    // The collected count and the progress belong to the old chain, so both go back to 0 with the
    // draw.
    store.SetInt(QuestKeys::CompleteInARow, 0);
    store.SetInt(QuestKeys::CurrentProgressKey, 0);
    store.Save();
}

void DailyQuests::SaveActiveQuests() {
    auto& store = _progress->Store();
    store.SetString(QuestKeys::ActiveDailyQuests, JoinQuestChain(_indexes));
    // HandleTimePassed compares this date, so it has to be stored with each new chain.
    store.SetString(QuestKeys::LastActivationDate, Engine::FormatDateKey(Today()));
    store.Save();
}

void DailyQuests::LoadActiveQuests() {
    const auto text = _progress->Store().GetString(QuestKeys::ActiveDailyQuests);
    _indexes = ParseQuestChain(text);
    _quests = ChainQuests(_indexes, *_pool);
    // An empty result covers both a missing and an unusable stored chain. The first is normal and
    // draws a new chain silently; the second is logged too.
    if (_quests.empty()) {
        if (!text.empty()) {
            Engine::Log::Error("DailyQuests: the stored chain '" + text +
                               "' does not name seven quests of the pool; a new chain is drawn");
        }
        GenerateNewQuests();
        SaveActiveQuests();
    }
}

void DailyQuests::SetActiveQuest() {
    auto& store = _progress->Store();
    // The count doubles as the index of today's quest. After the seventh collection it is 7, past
    // the last index 6, so the next start draws a new chain even on the same day;
    // _claimedTodayOrLater then holds its first quest back until tomorrow.
    _daysPassed = store.GetInt(QuestKeys::CompleteInARow);
    if (_daysPassed < 0 || _daysPassed >= static_cast<int>(_quests.size())) {
        // The last chain was finished (or the count is damaged): a new chain starts at its first day.
        _daysPassed = 0;
        store.SetInt(QuestKeys::CompleteInARow, 0);
        store.Save();
        GenerateNewQuests();
        SaveActiveQuests();
    }
    _activeQuest = _quests.empty() ? nullptr : _quests[static_cast<std::size_t>(_daysPassed)];
}

int DailyQuests::Progress() const {
    return _progress->Store().GetInt(QuestKeys::CurrentProgressKey);
}

bool DailyQuests::IsRewarded() const {
    return _claimedTodayOrLater || _progress->Store().GetInt(QuestKeys::IsQuestRewardedKey) == 1;
}

bool DailyQuests::CanCollect() const {
    return _isInited && _activeQuest != nullptr && !IsRewarded() && Progress() >= _activeQuest->goal;
}

// A collection moves _daysPassed on, so the day just paid turns Done at once and the following one
// stays Locked until it can be collected.
QuestDayState DailyQuests::DayState(int day) const {
    if (day < _daysPassed) {
        return QuestDayState::Done;
    }
    if (day == _daysPassed && CanCollect()) {
        return QuestDayState::ReadyToCollect;
    }
    return QuestDayState::Locked;
}

Engine::TimeSpan DailyQuests::RemainingTime() const {
    return _endTime - _progress->Clock().Now();
}

bool DailyQuests::GetReward() {
    if (!CanCollect()) {
        return false;
    }
    const DailyQuestConfig& quest = *_activeQuest;
    ++_daysPassed;
    // The count is already raised here: the seventh collection takes it from 6 to 7 and earns the
    // bonus.
    const bool chainDone = _daysPassed >= QuestChainDays;
    // The rewards first, so the one save below makes them durable together with the collection.
    Grant(quest);
    if (chainDone) {
        _storage->AddResource(Resource::Sugar, ChainBonusSugar);
    }
    auto& store = _progress->Store();
    store.SetInt(QuestKeys::CompleteInARow, _daysPassed);
    store.SetInt(QuestKeys::IsQuestRewardedKey, 1);
    store.SetString(QuestKeys::LastClaimedDateKey, Engine::FormatDateKey(Today()));
    // Progress starts again from 0, so what was counted for the paid quest does not carry over to
    // the next one.
    store.SetInt(QuestKeys::CurrentProgressKey, 0);
    store.Save();
    _claimedTodayOrLater = true;
    // The event comes after the save, so its handlers find the collection already stored.
    if (chainDone) {
        _events->DailyQuestsCompletedHandler();
    }
    return true;
}

void DailyQuests::Grant(const DailyQuestConfig& quest) {
    // Berries go to the resource storage, while the other three types raise booster counts in the
    // progress.
    switch (quest.rewardType) {
        case RewardType::Berries:
            _storage->AddResource(Resource::Glimbleberry, quest.rewardAmount);
            break;
        case RewardType::RavavudOzivizs:
            _progress->AddBoosterCount(Boosters::Cake, quest.rewardAmount);
            break;
        case RewardType::BurnProtection:
            _progress->AddBoosterCount(Boosters::BurnProtection, quest.rewardAmount);
            break;
        case RewardType::BerriesMultiplier:
            _progress->AddBoosterCount(Boosters::BonusMoney, quest.rewardAmount);
            break;
    }
}

}  // namespace Zuzuvidi
