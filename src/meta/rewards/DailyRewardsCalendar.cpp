/*
 * Decides which gift is today's from two stored values, the date of the last collection and the
 * level, which is the number of gifts collected in this cycle. CheckDailyReward must run first: it
 * sets the index and the received mark that StateOf and GiveReward rely on. GiveReward pays,
 * stores the new date and level, and updates the mark, so the cards can be redrawn without another
 * check.
 */
#include "meta/rewards/DailyRewardsCalendar.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/TimeText.h"
#include "meta/DailyEvents.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::DailyRewards {

DailyRewardsCalendar::DailyRewardsCalendar(ProgressManager& progress, ResourceStorage& storage,
                                           const RewardsData& data, DailyEvents& events)
    : _progress(&progress), _storage(&storage), _data(&data), _events(&events) {}

bool DailyRewardsCalendar::IsUnlocked() const {
    return _progress->GetLevelNum(1) >= _data->unlockAfterLevel;
}

void DailyRewardsCalendar::CheckDailyReward() {
    const Engine::DateTime today = _progress->Clock().Now().Date();
    const std::string stored = _progress->GetLastDailyRewardDate();
    std::optional<Engine::DateTime> last;
    // Without a readable date neither the missed-day reset nor the received mark applies, and the
    // stored level alone picks the gift.
    if (!stored.empty()) {
        last = Engine::ParseTicks(stored);
        if (!last) {
            Engine::Log::Error("DailyRewards: unreadable \"DailyRewardLastDate\" '" + stored +
                               "', taken as no collection yet");
        }
    }
    // Whole dates are compared: collected on the 3rd, the 4th gives 1 and goes on, the 5th gives 2
    // and starts over. This must come before the level is read below.
    if (last && (today - last->Date()).TotalDays() > 1.0) {
        _progress->SetLastDailyRewardLevel(0);
    }
    // Today's gift is taken; so is it while the clock stands before the last collection.
    _currentRewardReceived = last && last->Date() >= today;
    const int level = _progress->GetDailyRewardLevel();
    // After the third gift the level is 3: the same day shows index 2, the next day index 3. The
    // floor covers a date stored without its level, where 0 - 1 would point before the first gift.
    _currentRewardIndex = std::max(0, level - (_currentRewardReceived ? 1 : 0));
    // With seven gifts, level 7 still gives index 6 on the day of collection; the day after it
    // gives 7, which wraps to the first gift.
    if (_currentRewardIndex > _data->RewardsCount() - 1) {
        _progress->SetLastDailyRewardLevel(0);
        _currentRewardIndex = 0;
    }
    _checked = true;
}

DayState DailyRewardsCalendar::StateOf(int day) const {
    if (day < _currentRewardIndex || (day == _currentRewardIndex && _currentRewardReceived)) {
        return DayState::Received;
    }
    // Before collecting at index 2, day 2 is Current and day 3 Next. Afterwards day 2 is Received
    // and no day is Current until the next check.
    if (day == _currentRewardIndex) {
        return DayState::Current;
    }
    return day == _currentRewardIndex + 1 ? DayState::Next : DayState::Future;
}

bool DailyRewardsCalendar::GiveReward() {
    // Before the day check the index and the mark hold only their defaults, so paying then could
    // hand out the wrong gift.
    if (!_checked || _currentRewardReceived) {
        return false;
    }
    const DailyReward& reward = CurrentReward();
    // The gift first: the flushes of the date and the level below make it durable with them. The date goes
    // before the level, so a stop in between can never offer today's gift again.
    if (reward.HaveBoosters()) {
        _progress->AddBoosterCount(reward.Booster, reward.Count);
    }
    if (reward.HaveResources()) {
        _storage->AddResource(reward.Resources, reward.Count);
    }
    const Engine::DateTime now = _progress->Clock().Now();
    _progress->SetLastDailyRewardDate(now.Date());
    _progress->SetLastDailyRewardLevel(_currentRewardIndex + 1);
    _currentRewardReceived = true;
    // Raised last, so a listener that reads the calendar finds the gift already marked as
    // received.
    if (_currentRewardIndex == CompletingRewardIndex) {
        _events->DailyRewardsCompletedHandler();
    }
    return true;
}

float StripShift(const std::vector<float>& cardWidths, float spacing, int currentIndex) {
    constexpr int FirstShiftedIndex = 5;
    // An index equal to the number of cards is still allowed, since only the cards before it are
    // read.
    if (currentIndex < FirstShiftedIndex || currentIndex > static_cast<int>(cardWidths.size())) {
        return 0.0f;
    }
    float distance = 0.0f;
    for (int i = 0; i < currentIndex; ++i) {
        distance += cardWidths[static_cast<std::size_t>(i)] + spacing;
    }
    // Measured by the card just before the current one. With cards 100 wide and a gap of 10, index
    // 5 gives a distance of 550, cut to 330.
    const float limit = 3.0f * (cardWidths[static_cast<std::size_t>(currentIndex - 1)] + spacing);
    return std::clamp(distance, 0.0f, limit);
}

}  // namespace Zuzuvidi::DailyRewards
