/*
 * Checks which daily gift is due, what collecting it pays and stores, and how far the strip of
 * gift cards scrolls. The calendar's state is a level and a date in the preference store. Tests
 * write these two values or let GiveReward write them, set the clock with At, and then call Open,
 * which builds a new calendar over the same store as a fresh start of the game would. The clock
 * has to be set before Open, since the day's gift is decided there.
 */
#include "meta/rewards/DailyRewardsCalendar.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/time/TimeText.h"
#include "meta/support/MetaFixture.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::DailyRewards;

namespace {

// Seven gifts: day i pays 10 × (i + 1) berries, and the fourth also a burn-protection booster.
RewardsData Calendar() {
    RewardsData data;
    data.unlockAfterLevel = 3;
    for (int i = 0; i < 7; ++i) {
        DailyReward gift;
        gift.Sprite = "ui/hud/berry";
        gift.addResources = true;
        gift.Resources = Resource::Glimbleberry;
        // Berries and booster share this one count: the fourth gift, index 3, pays 40 berries and
        // 40 boosters.
        gift.Count = 10 * (i + 1);
        if (i == 3) {
            gift.addBooster = true;
            gift.Booster = Boosters::BurnProtection;
        }
        data.dailyRewards.push_back(gift);
    }
    return data;
}

class DailyRewardsCalendarTests : public Testing::MetaFixture {
protected:
    DailyRewardsCalendar& Open() {
        // Replaces the earlier calendar, so whatever the new one knows about past days comes from
        // the store. The check has to run before the index and the day states are read.
        calendar.emplace(progress, wallet, data, events);
        calendar->CheckDailyReward();
        return *calendar;
    }
    // Collected on a day of March at some hour.
    void Stored(int level, int day, int hour = 0) {
        store.SetInt("DailyRewardLevel", level);
        store.SetString("DailyRewardLastDate",
                        Engine::FormatTicks(Engine::DateTime(2024, 3, day, hour, 0, 0)));
    }
    // Asks for each day in turn, so a case can compare the whole strip with one row of states.
    std::vector<DayState> States() const {
        std::vector<DayState> states;
        for (int day = 0; day < data.RewardsCount(); ++day) {
            states.push_back(calendar->StateOf(day));
        }
        return states;
    }

    RewardsData data = Calendar();
    std::optional<DailyRewardsCalendar> calendar;
};

constexpr DayState R = DayState::Received;
constexpr DayState C = DayState::Current;
constexpr DayState N = DayState::Next;
constexpr DayState F = DayState::Future;

TEST_F(DailyRewardsCalendarTests, TheCalendarDecidesTodaysGiftFromTheLastCollection) {
    // The stored level is the number of gifts taken in this cycle. With 3 taken yesterday, gift
    // index 3 is due; with 3 taken today, the index stays on the last one taken, 2.
    struct Case {
        const char* what;
        int storedLevel;
        int storedDay;  // 0: never collected
        int storedHour;
        int expectedIndex;
        bool received;
        std::vector<DayState> states;
    };
    const Case cases[] = {
        {"first start", 0, 0, 0, 0, false, {C, N, F, F, F, F, F}},
        {"collected today", 3, 10, 9, 2, true, {R, R, R, N, F, F, F}},
        {"collected yesterday late", 3, 9, 23, 3, false, {R, R, R, C, N, F, F}},
        {"collected yesterday early", 3, 9, 0, 3, false, {R, R, R, C, N, F, F}},
        {"collected two days ago", 3, 8, 12, 0, false, {C, N, F, F, F, F, F}},
        {"the cycle was finished yesterday", 7, 9, 12, 0, false, {C, N, F, F, F, F, F}},
        {"the seventh gift taken today", 7, 10, 8, 6, true, {R, R, R, R, R, R, R}},
    };
    for (const auto& c : cases) {
        // Clears what the previous case stored, so that "first start" and the other rows begin
        // from nothing.
        store.DeleteAll();
        if (c.storedDay > 0) {
            Stored(c.storedLevel, c.storedDay, c.storedHour);
        }
        // Opened on the 10th at 11:00. A collection on the 9th at 23:00 is 12 hours old and one at
        // 0:00 is 35 hours old, yet both count as yesterday: calendar days decide, not hours
        // passed.
        At(10, 11);
        Open();
        EXPECT_EQ(calendar->CurrentRewardIndex(), c.expectedIndex) << c.what;
        EXPECT_EQ(calendar->CurrentRewardReceived(), c.received) << c.what;
        EXPECT_EQ(States(), c.states) << c.what;
    }
}

TEST_F(DailyRewardsCalendarTests, CollectingPaysTheGiftAndStoresTheDateAtMidnight) {
    // Three gifts were taken up to the day before, so the fourth is due, the one that also carries
    // a booster.
    Stored(3, 9);
    At(10, 15, 30);
    Open();
    ASSERT_TRUE(calendar->GiveReward());
    EXPECT_EQ(Berries(), 40);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::BurnProtection), 40);
    EXPECT_EQ(store.GetInt("DailyRewardLevel"), 4);
    // Collected at 15:30 but stored without the time of day, so that later checks compare whole
    // days.
    EXPECT_EQ(store.GetString("DailyRewardLastDate"), Engine::FormatTicks(Engine::DateTime(2024, 3, 10)));
    EXPECT_EQ(calendar->StateOf(3), DayState::Received);
    // Refused twice: first by the calendar that has just paid, then by a new one that knows of the
    // payment only from the store.
    EXPECT_FALSE(calendar->GiveReward());
    Open();
    EXPECT_FALSE(calendar->GiveReward());
    EXPECT_EQ(Berries(), 40);
}

TEST_F(DailyRewardsCalendarTests, TheSeventhGiftRaisesTheEventOnceAndTheNextDayStartsAgain) {
    for (int day = 10; day < 17; ++day) {
        At(day, 20);
        Open();
        EXPECT_EQ(calendar->CurrentRewardIndex(), day - 10);
        ASSERT_TRUE(calendar->GiveReward());
        // Days 10 to 16 take gifts 0 to 6, so the event comes with the seventh gift on the 16th.
        // The first gift of the next cycle must not raise it again.
        EXPECT_EQ(rewardCyclesCompleted, day == 16 ? 1 : 0);
    }
    EXPECT_EQ(Berries(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
    At(17, 9);
    Open();
    EXPECT_EQ(calendar->CurrentRewardIndex(), 0);
    ASSERT_TRUE(calendar->GiveReward());
    EXPECT_EQ(rewardCyclesCompleted, 1);
}

// A day pays only when it is later than the last one collected. The 9th, the 8th and the second
// 10th give nothing after the 10th, and neither do the 12th, the 11th and the second 15th after
// the 15th.
TEST_F(DailyRewardsCalendarTests, TheClockMovedBackOrForwardNeverPaysADayTwice) {
    const int days[] = {10, 9, 8, 10, 11, 15, 12, 11, 15, 16};
    std::set<int> paidDays;
    for (const int day : days) {
        At(day);
        Open();
        if (calendar->GiveReward()) {
            EXPECT_TRUE(paidDays.insert(day).second) << "day " << day << " paid twice";
        }
    }
    EXPECT_EQ(paidDays, (std::set<int>{10, 11, 15, 16}));
    // 15 came after a skipped day: the cycle started again there.
    EXPECT_EQ(store.GetInt("DailyRewardLevel"), 2);
}

// Only the date is dropped. The stored level of 2 still counts, so the gift due is index 2 and not
// the first one.
TEST_F(DailyRewardsCalendarTests, AnUnreadableDateIsTakenAsNoCollection) {
    store.SetInt("DailyRewardLevel", 2);
    store.SetString("DailyRewardLastDate", "yesterday");
    At(10);
    Open();
    EXPECT_FALSE(calendar->CurrentRewardReceived());
    EXPECT_EQ(calendar->CurrentRewardIndex(), 2);
}

TEST_F(DailyRewardsCalendarTests, TheShowButtonAppearsFromTheUnlockLevel) {
    // The calendar's data unlocks it after level 3, so 2 is still too low and 3 is enough.
    store.SetInt("LevelNum1", 2);
    EXPECT_FALSE(Open().IsUnlocked());
    store.SetInt("LevelNum1", 3);
    EXPECT_TRUE(Open().IsUnlocked());
}

// Up to index 4 the strip stays put. From index 5 it moves by the widths and gaps of all earlier
// cards, but by no more than three times the card just before the current one with its gap.
TEST_F(DailyRewardsCalendarTests, TheStripShiftsFromTheSixthDayByAtMostThreeCards) {
    const std::vector<float> widths = {200, 200, 200, 200, 200, 300, 300};
    struct Case {
        int index;
        float shift;
    };
    const Case cases[] = {
        {0, 0.0f},
        {4, 0.0f},
        {5, 3 * (200 + 20)},  // five cards of 220 = 1100, limited to three of the card before: 660
        {6, 3 * (300 + 20)},  // 1420, limited to three of 320
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(StripShift(widths, 20.0f, c.index), c.shift) << c.index;
    }
    // Under the limit the sum of the earlier cards is the shift.
    EXPECT_FLOAT_EQ(StripShift({10, 10, 10, 10, 10, 500, 500}, 0.0f, 6), 550.0f);
}

}  // namespace
