// The adventure's run over the progress store: when a run starts over, the unlock price taken all or nothing,
// and the final prize, halved for every run after the first collected one.

#include <gtest/gtest.h>

#include "meta/adventure/AdventureRun.h"
#include "meta/support/MetaFixture.h"

namespace Zuzuvidi {
namespace {

using AdventureRun = Testing::MetaFixture;

// The finish line lies between counters 6 and 7: 6 with one life left is kept, while 7 and 9 start
// over whatever lives remain. Running out of lives is the other way to start over, and a count
// below zero is treated like zero. A run at counter 0 with full lives counts as neither.
TEST_F(AdventureRun, AFinishedRunOrOneWithoutLivesStartsOverAndOthersAreKept) {
    struct Case {
        int counter;
        int lives;
        bool reset;
    };
    for (const Case& c : {Case{7, 2, true}, Case{9, 3, true}, Case{3, 0, true}, Case{2, -1, true},
                          Case{6, 1, false}, Case{0, 3, false}}) {
        progress.SetAdventure_0Level(c.counter);
        // The counter is set again after this call because the reset may change it. Lives are then
        // brought to the case's number by adding a difference: from 3 lives, the case of -1 adds
        // -4.
        progress.ResetAdventure0();
        progress.SetAdventure_0Level(c.counter);
        progress.AddAdventureLives(c.lives - progress.GetAdventure0Lives());
        ASSERT_EQ(progress.GetAdventure0Lives(), c.lives);

        // Read after the setup, whose own writes would otherwise count as the reset's. Comparing
        // two booleans below also requires that a kept run writes nothing.
        const int saves = store.SaveCount();
        EXPECT_EQ(Adventure::ResetFinishedRun(progress), c.reset) << c.counter << " " << c.lives;
        EXPECT_EQ(progress.GetAdventure_0Level(), c.reset ? 0 : c.counter);
        EXPECT_EQ(progress.GetAdventure0Lives(), c.reset ? 3 : c.lives);
        EXPECT_EQ(store.SaveCount() > saves, c.reset) << "a reset is written at once";
    }
}

// One berry decides it: 9999 is refused with the balance and the flag untouched, and the next
// berry makes exactly 10000, which is spent down to 0.
TEST_F(AdventureRun, TheUnlockTakesTenThousandGlimbleberriesOrNothing) {
    wallet.AddResource(Resource::Glimbleberry, 9999);
    EXPECT_FALSE(Adventure::TryUnlock(progress, wallet));
    EXPECT_EQ(Berries(), 9999);
    EXPECT_EQ(progress.GetDozzleLostAdventureUnlocked(), 0);

    wallet.AddResource(Resource::Glimbleberry, 1);
    const int saves = store.SaveCount();
    EXPECT_TRUE(Adventure::TryUnlock(progress, wallet));
    EXPECT_EQ(Berries(), 0);
    EXPECT_EQ(progress.GetDozzleLostAdventureUnlocked(), 1);
    EXPECT_GT(store.SaveCount(), saves);
}

// The third row shows that halving doesn't build up: it pays 500 again, not 250.
TEST_F(AdventureRun, TheFinalPrizeIsPaidInFullOnceAndHalvedAfterwards) {
    struct Expected {
        const char* berriesText;
        int berries, sugar, boosters;
    };
    const int boostersBefore = progress.GetBoosterCount(Boosters::AutoDelivery);
    int paidBoosters = 0;
    for (const Expected& e :
         {Expected{"1000", 1000, 100, 10}, Expected{"500", 500, 50, 5}, Expected{"500", 500, 50, 5}}) {
        const int berries = Berries();
        const int sugar = Sugar();
        const int saves = store.SaveCount();
        // The prize must be worked out before it is collected, since collecting sets the completed
        // flag that halves the next one.
        const Adventure::FinalPrize prize = Adventure::PrizeFor(progress);
        EXPECT_EQ(Adventure::FinalPrize::Text(Adventure::FinalPrize::Glimbleberries * prize.modifier),
                  e.berriesText);
        Adventure::CollectPrize(prize, progress, wallet);
        paidBoosters += e.boosters;
        EXPECT_EQ(Berries() - berries, e.berries);
        EXPECT_EQ(Sugar() - sugar, e.sugar);
        // Boosters are checked as a running total over the starting count: 10, then 15, then 20
        // more.
        EXPECT_EQ(progress.GetBoosterCount(Boosters::AutoDelivery), boostersBefore + paidBoosters);
        EXPECT_EQ(progress.GetAdventure0IsCompleted(), 1);
        EXPECT_GT(store.SaveCount(), saves) << "the prize and its flag are written";
    }
    // Whole amounts are written without decimals (10 * 0.5 gives "5"), while a real fraction keeps
    // its digit.
    EXPECT_EQ(Adventure::FinalPrize::Text(Adventure::FinalPrize::DeliveryBoosters * 0.5f), "5");
    EXPECT_EQ(Adventure::FinalPrize::Text(2.5f), "2.5");
}

}  // namespace
}  // namespace Zuzuvidi
