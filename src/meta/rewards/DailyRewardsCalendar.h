#pragma once
// The daily-reward calendar as the map holds it: which gift is today's, whether it was collected, how each
// day's card shows, and the collection. Headless: the map's manager component checks it when the map starts
// and the window shows it.
//
// Collecting on consecutive calendar days steps through the gifts; a day missed starts again at the first
// gift; after the last gift the next day starts a new cycle. The seventh gift raises
// DailyRewardsCompletedHandler. A gift is paid at most once per calendar day: with the clock set back before
// the last collection today's card shows collected until that date has passed again.

#include "engine/time/DateTime.h"
#include "meta/rewards/RewardsData.h"

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;
struct DailyEvents;

namespace DailyRewards {

// How a day's card shows.
enum class DayState { Received, Current, Next, Future };

class DailyRewardsCalendar {
public:
    // The gift whose collection completes a cycle (the seventh), whatever the calendar's length.
    static constexpr int CompletingRewardIndex = 6;

    DailyRewardsCalendar(ProgressManager& progress, ResourceStorage& storage, const RewardsData& data,
                         DailyEvents& events);

    // The map's show button appears from this level of restaurant 1.
    bool IsUnlocked() const;
    // The day check, when the map starts.
    void CheckDailyReward();

    int CurrentRewardIndex() const { return _currentRewardIndex; }
    bool CurrentRewardReceived() const { return _currentRewardReceived; }
    const DailyReward& CurrentReward() const { return _data->GetReward(_currentRewardIndex); }
    const RewardsData& Data() const { return *_data; }
    DayState StateOf(int day) const;

    // The collect button. False, with nothing paid, when today's gift was already taken.
    bool GiveReward();

private:
    ProgressManager* _progress;
    ResourceStorage* _storage;
    const RewardsData* _data;
    DailyEvents* _events;
    int _currentRewardIndex = 0;
    bool _currentRewardReceived = false;
    bool _checked = false;
};

// The distance the strip of cards moves left so that late days stay in view: the widths (each plus the
// spacing) of the cards before the current one, at most three card widths; no shift before the sixth day.
float StripShift(const std::vector<float>& cardWidths, float spacing, int currentIndex);

}  // namespace DailyRewards
}  // namespace Zuzuvidi
