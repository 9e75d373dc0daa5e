// The burger timer without a screen, on a fake clock: the first batch due at once, a collection and its
// six-hour countdown, the advert's three batches, the batch size per upgrade level, a clock set back, and a
// stored time that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/TimeText.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/offers/RavavudOzivizBatch.h"
#include "meta/offers/Upgrades.h"
#include "meta/support/MetaFixture.h"

namespace {

using Engine::TimeSpan;
using Zuzuvidi::Boosters;
using Zuzuvidi::RavavudOzivizsOffer::IOfferAnalytics;
using Zuzuvidi::RavavudOzivizsOffer::RavavudOzivizBatch;
using Zuzuvidi::RavavudOzivizsOffer::Upgrades;

// Keeps each event as one string, the name and then the value cut to a whole number, so a test can
// compare the whole sequence at once.
class EventRecorder : public IOfferAnalytics {
public:
    std::vector<std::string> events;
    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        events.push_back(name + (value ? " " + std::to_string(static_cast<int>(*value)) : ""));
    }
};

class BurgerBatchTest : public Zuzuvidi::Testing::MetaFixture {
protected:
    // Starts the stock at zero, so the counts below equal what the batches paid.
    BurgerBatchTest() { store.SetInt("CakeCount", 0); }
    int Cake() const { return progress.GetBoosterCount(Boosters::Cake); }
    // Adds the difference to the present stock, so the argument is the resulting total and not an
    // amount to add.
    void Stock(int cake) { progress.AddBoosterCount(Boosters::Cake, cake - Cake()); }
    std::string Stored() const { return progress.GetRavavudOzivizNextRewardTime(); }
    std::string Countdown() const { return RavavudOzivizBatch::CountdownText(batch.Remaining()); }

    Upgrades upgrades;  // batches of 1, 2, 3, 4, 5
    EventRecorder analytics;
    // Declared last because it is built from upgrades and analytics, and members are constructed
    // in order of declaration.
    RavavudOzivizBatch batch{progress, upgrades, clock, &analytics};
};

TEST_F(BurgerBatchTest, TheFirstBatchIsDueAtOnceAndItsCollectionStartsASixHourCountdown) {
    batch.Init();
    EXPECT_TRUE(batch.IsReady());
    EXPECT_EQ(Stored(), Engine::FormatGeneral(clock.UtcNow())) << "the first due time is stored at once";
    EXPECT_EQ(batch.RewardIncome(), 1);

    EXPECT_TRUE(batch.Claim());
    EXPECT_EQ(Cake(), 1);
    EXPECT_FALSE(batch.IsReady());
    EXPECT_EQ(Countdown(), "06:00:00");
    // The new due time is counted from the collection and stored in UTC, in the same text format
    // as the first.
    EXPECT_EQ(Stored(), Engine::FormatGeneral(clock.UtcNow() + TimeSpan::FromHours(6)));
    EXPECT_EQ(analytics.events, std::vector<std::string>{"timer:collected:glimbleburger 1"});
    clock.Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Countdown(), "05:59:59");
    EXPECT_FALSE(batch.Tick());
    EXPECT_FALSE(batch.Claim()) << "nothing to collect before the time";
    EXPECT_EQ(Cake(), 1);

    // One second has already passed, so this lands exactly on the due time. A remaining wait of
    // zero counts as ready.
    clock.Advance(TimeSpan::FromSeconds(RavavudOzivizBatch::RewardInterval - 1));
    EXPECT_TRUE(batch.Tick());
    EXPECT_TRUE(batch.Claim());
    EXPECT_EQ(Cake(), 2);
}

TEST_F(BurgerBatchTest, TheAdvertGivesThreeBatchesAndLeavesTheCountdown) {
    // Level 1 picks the second batch size, 2. The collection pays 2 and the advert three times 2,
    // which makes 8 in stock.
    progress.SetRavavudOzivizsUpgradeLevel(1);
    batch.Init();
    ASSERT_TRUE(batch.Claim());
    clock.Advance(TimeSpan::FromMinutes(30));
    const std::string before = Stored();
    EXPECT_EQ(batch.GrantAdReward(), 6);
    EXPECT_EQ(Cake(), 2 + 6);
    EXPECT_EQ(batch.RewardCount(), 8);
    // Six hours less the 30 minutes that passed: the advert neither restarts nor shortens the
    // wait.
    EXPECT_EQ(Countdown(), "05:30:00");
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(analytics.events.back(), "ads:rewarded:glimbleburger 6");
}

TEST_F(BurgerBatchTest, ABatchMayTakeTheStockPastTheLimit) {
    Stock(24);
    // Level 4 is the last of the five sizes and pays 5. The batch is added whole, 24 + 5 = 29,
    // with nothing cut off.
    progress.SetRavavudOzivizsUpgradeLevel(4);
    batch.Init();
    EXPECT_EQ(batch.RewardIncome(), 5);
    ASSERT_TRUE(batch.Claim());
    EXPECT_EQ(Cake(), 29);
}

TEST_F(BurgerBatchTest, AnUpgradeIsStoredAndSizesTheBatchFromTheNextSetUp) {
    batch.Init();
    // Buying writes the new level to progress at once, but the batch keeps the size it took in
    // Init until Init runs again.
    batch.OnUpgradeBought();
    EXPECT_EQ(progress.GetRavavudOzivizUpgradeLevel(), 1);
    EXPECT_EQ(batch.RewardIncome(), 1) << "until the map starts again";
    batch.Init();
    EXPECT_EQ(batch.RewardIncome(), 2);
    EXPECT_EQ(batch.UpgradeLevel(), 1);
    EXPECT_FALSE(batch.IsAtMaximum());
    // Levels count from 0, so 4 already points at the last of the five sizes.
    progress.SetRavavudOzivizsUpgradeLevel(4);
    batch.Init();
    EXPECT_TRUE(batch.IsAtMaximum()) << "a level past the last batch size would raise nothing";
}

TEST_F(BurgerBatchTest, AClockSetBackADayNeverPaysTwice) {
    batch.Init();
    ASSERT_TRUE(batch.Claim());
    clock.Advance(TimeSpan::FromDays(-1));
    // A second batch object stands for a new launch: it knows the due time only through the stored
    // text.
    RavavudOzivizBatch again{progress, upgrades, clock, &analytics};
    again.Init();
    EXPECT_FALSE(again.IsReady());
    EXPECT_FALSE(again.Claim());
    // The 6 hours still to wait plus the day the clock went back make 30, so the hours must not
    // wrap at 24.
    EXPECT_EQ(RavavudOzivizBatch::CountdownText(again.Remaining()), "30:00:00")
        << "the whole wait, not the hours of its last day";
    // Back to the time of the collection: the same six hours are still to wait.
    clock.Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(again.Tick());
    EXPECT_FALSE(again.Claim());
    EXPECT_EQ(Cake(), 1);
    // The due time has not moved through all the clock changes, so one batch is paid here and a
    // second claim at the same moment gets nothing.
    clock.Advance(TimeSpan::FromHours(6));
    EXPECT_TRUE(again.Tick());
    EXPECT_TRUE(again.Claim());
    EXPECT_FALSE(again.Claim());
    EXPECT_EQ(Cake(), 2);
}

// Besides plain garbage, the list holds dates in other layouts and one with month 13. Each must be
// rejected rather than half read, and the fallback is the present time, written over the bad text.
TEST_F(BurgerBatchTest, AStoredTimeThatCannotBeReadIsDueNowAndWrittenAgain) {
    for (const char* stored :
         {"garbage", "05/01/2024 10:30:00 AM", "01.05.2024 10:30:00", "2024-13-01 10:30:00"}) {
        progress.SetRavavudOzivizNextRewardTime(stored);
        batch.Init();
        EXPECT_TRUE(batch.IsReady()) << stored;
        EXPECT_EQ(Stored(), Engine::FormatGeneral(clock.UtcNow())) << stored;
    }
}

TEST_F(BurgerBatchTest, TheStoredTimeReadsBackExactly) {
    clock.Advance(TimeSpan::FromTicks(1234567));  // a fraction of a second
    batch.Init();
    ASSERT_TRUE(batch.Claim());
    RavavudOzivizBatch again{progress, upgrades, clock, &analytics};
    again.Init();
    EXPECT_EQ(again.NextRewardTime().Ticks(), batch.NextRewardTime().Ticks());
    // The clock stands off a whole second, so a wait of exactly six hours shows that the fraction
    // survived being stored as text.
    EXPECT_EQ(again.Remaining(), TimeSpan::FromHours(6));
}

TEST(BurgerUpgrades, LevelsPastTheListKeepTheLastSizeAndAnEmptyListIsRefused) {
    Upgrades upgrades;
    upgrades.incomes = {1, 3};
    // Levels outside the list are held to its ends: -1 gives the first size and 7 the last.
    EXPECT_EQ(upgrades.GetIncome(-1), 1);
    EXPECT_EQ(upgrades.GetIncome(1), 3);
    EXPECT_EQ(upgrades.GetIncome(7), 3);

    // Each load gets its own error list, so the second search cannot be satisfied by the first
    // message.
    Engine::ContentErrors errors;
    EXPECT_FALSE(Upgrades::Load(R"({"incomes": [], "unlockAfterLvl": 5, "shopUnlockAfterLvl": 5})",
                                "economy/burgers.json", errors));
    EXPECT_NE(errors.ToString().find("incomes"), std::string::npos) << errors.ToString();
    Engine::ContentErrors zero;
    // A batch size of zero is refused as well, and the message gives the index of the bad entry,
    // here 1.
    EXPECT_FALSE(Upgrades::Load(R"({"incomes": [1, 0], "unlockAfterLvl": 5, "shopUnlockAfterLvl": 5})",
                                "economy/burgers.json", zero));
    EXPECT_NE(zero.ToString().find("incomes[1]"), std::string::npos) << zero.ToString();
}

}  // namespace
