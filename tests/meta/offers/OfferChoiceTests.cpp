// Which timed offer a map start presents, over days on a fake local clock: none before the fourth level, the
// Sugar offer once a day, the masters' help in between for a player with Sugar, and no offer twice for a
// clock set back.

#include <gtest/gtest.h>

#include "meta/offers/OfferChoice.h"
#include "meta/support/MetaFixture.h"

namespace {

using Zuzuvidi::Resource;
using Zuzuvidi::UI::OfferChoice;
using Zuzuvidi::UI::TimedOffer;

// The choice works on the same progress, profiles and wallet that the tests change, so levels,
// Sugar and clock moves take effect at the next MapStart.
class OfferChoiceTest : public Zuzuvidi::Testing::MetaFixture {
protected:
    void LevelsWon(int levels) { store.SetInt("LevelNum1", levels); }
    // A map start: the offer chosen is shown.
    TimedOffer MapStart() {
        // Choose picks an offer, and the matching Mark call records that it was shown. Without
        // that record the next start could not tell that the offer had already been used.
        const TimedOffer offer = choice.Choose();
        if (offer == TimedOffer::Sugar) {
            choice.MarkSugarOfferShown();
        } else if (offer == TimedOffer::MastersHelp) {
            choice.MarkMastersHelpOfferShown();
        }
        return offer;
    }

    OfferChoice choice{progress, profiles, wallet};
};

TEST_F(OfferChoiceTest, NoOfferBeforeTheFourthLevelThenTheSugarOfferOnANewProfile) {
    // Sugar stays at 30 throughout, so the win count alone turns None into an offer.
    wallet.AddResource(Resource::Sugar, 30);
    LevelsWon(3);
    EXPECT_EQ(MapStart(), TimedOffer::None);
    LevelsWon(4);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
    EXPECT_TRUE(profiles.RequireProfile().SugarOfferShown);
    EXPECT_EQ(progress.GetSugarOfferTime(), clock.Now());
}

TEST_F(OfferChoiceTest, TheSugarOfferOnceADayAndTheMastersHelpInBetween) {
    LevelsWon(4);
    wallet.AddResource(Resource::Sugar, 30);
    At(10, 10, 0);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
    At(10, 20, 0);
    EXPECT_EQ(MapStart(), TimedOffer::MastersHelp);
    At(10, 22, 0);
    EXPECT_EQ(MapStart(), TimedOffer::None) << "the help is shown at most once a day";
    // A new date but 23 hours 59 minutes after the Sugar offer: the day is counted from the moment
    // of showing, not from midnight. Two minutes later the offer is due again.
    At(11, 9, 59);
    EXPECT_EQ(MapStart(), TimedOffer::None);
    At(11, 10, 1);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
}

TEST_F(OfferChoiceTest, WithTwentyFourSugarTheMastersHelpIsNeverOffered) {
    LevelsWon(10);
    // 24 is too little for the help, while the 30 of the other tests is enough.
    wallet.AddResource(Resource::Sugar, 24);
    At(10, 10, 0);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
    // These hours all lie within a day of the Sugar offer at 10:00, so neither offer is left to
    // show.
    for (int hour = 11; hour <= 23; ++hour) {
        At(10, hour, 0);
        EXPECT_FALSE(choice.MastersHelpOfferMayShow()) << hour << ":00";
        EXPECT_EQ(MapStart(), TimedOffer::None);
    }
}

TEST_F(OfferChoiceTest, AnAcceptedHelpBlocksItsOfferForThreeDays) {
    LevelsWon(4);
    wallet.AddResource(Resource::Sugar, 30);
    At(10, 10, 0);
    progress.SetMastersOfferAcceptedTime(clock.Now());
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
    // 58 hours after the acceptance the help is still blocked; at exactly 72 hours it opens. The
    // help is asked about directly because the Sugar offer, due again by now, would be chosen
    // first.
    At(12, 20, 0);
    EXPECT_FALSE(choice.MastersHelpOfferMayShow());
    At(13, 10, 0);
    EXPECT_TRUE(choice.MastersHelpOfferMayShow());
}

TEST_F(OfferChoiceTest, AClockSetBackADayShowsNoOfferAgain) {
    LevelsWon(4);
    wallet.AddResource(Resource::Sugar, 30);
    At(11, 10, 0);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
    At(11, 12, 0);
    EXPECT_EQ(MapStart(), TimedOffer::MastersHelp);
    // Now earlier than both recorded showings, which must count as too soon and not as long ago.
    // Day 12 at 10:00 is exactly 24 hours after the Sugar offer, so it returns.
    At(10, 12, 0);
    EXPECT_EQ(MapStart(), TimedOffer::None);
    At(12, 10, 0);
    EXPECT_EQ(MapStart(), TimedOffer::Sugar);
}

}  // namespace
