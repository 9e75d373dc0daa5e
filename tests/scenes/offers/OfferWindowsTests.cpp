// The timed offers on the map as the game builds them, on a fake clock with adverts the test grants or
// refuses: the Sugar offer a real second after the map opens, the masters' help window, and the burger
// offer's window, entry and upgrade confirmation.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/offers/RavavudOzivizsController.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/OfferWindowsBuilder.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;

// Keeps design events as plain lines in the order they arrive, so a test can count exact matches.
// The name "timer:collected:glimbleburger" with value 1 becomes "timer:collected:glimbleburger 1",
// while an event without a value is kept as its bare name, with no trailing space.
class OfferEvents : public RavavudOzivizsOffer::IOfferAnalytics {
public:
    std::vector<std::string> events;  // "name value"
    void SendDesignEvent(const std::string& name, std::optional<float> value) override {
        // The cast drops any fraction, so 3.0 reads as "3" and expected lines need no decimals.
        events.push_back(name + (value ? " " + std::to_string(static_cast<int>(*value)) : ""));
    }
};

// Prepares the player but opens no map: the stock, the wallet and the offer times are set first,
// then the test calls OpenMap and looks at the windows that come up. The defaults leave the Sugar
// offer due.
class OfferWindows : public ::testing::Test, public WindowsTest::LevelWindowsFixture {
protected:
    // The map with restaurant 1's levels won and the player's Cake stock (the starting grant already made).
    explicit OfferWindows(int levelsWon = 4, int cake = 5) : LevelWindowsFixture(levelsWon + 1) {
        session->Store().SetInt("BonusMoneyCount", 5);
        session->Store().SetInt("CakeCount", cake);
        // Bound before OpenMap, so what the map builds finds the recorder when it asks for offer
        // analytics.
        Project().Bind<RavavudOzivizsOffer::IOfferAnalytics>(offerEvents);
    }
    // Can be called again in the same test to stand for another map start, with progress kept in
    // the same session.
    void OpenMap(double seconds = 0.2) {
        session->LoadMap();
        session->Advance(seconds);
    }
    // The Sugar offer was shown this morning: it is not due at this map start.
    void SugarOfferSeenToday() {
        // Call this before OpenMap. Both the time and the profile's flag are set, so the two
        // records of the offer agree.
        session->Progress().SetSugarOfferTime(clock.Now());
        Project().Get<Profile::ProfileManager>().RequireProfile().SugarOfferShown = true;
    }
    Engine::Container& Project() { return session->World().ProjectContainer(); }
    ResourceStorage& Wallet() { return Project().Get<ResourceStorage>(); }
    int Sugar() { return Wallet().GetResource(Resource::Sugar); }
    int Cake() { return session->Progress().GetBoosterCount(Boosters::Cake); }
    bool Open(const std::string& window) { return Window(window) != nullptr; }
    // A missing object and one switched off by itself or by a parent both count as not shown.
    bool Shown(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Compares the whole line, value included: "ads:rewarded:glimbleburger 3" does not match the
    // same name with another value.
    int DesignEvents(const std::string& line) {
        return static_cast<int>(std::count(offerEvents.events.begin(), offerEvents.events.end(), line));
    }
    // The search result is dereferenced at once, so a map holding the controller must already be
    // open.
    RavavudOzivizsOffer::RavavudOzivizsController& Burgers() {
        return *session->World()
                    .ActiveScene()
                    .FindObjectOfType<RavavudOzivizsOffer::RavavudOzivizsController>();
    }

    OfferEvents offerEvents;
};

// The parameter is the number of levels won; the Cake stock stays at its default of 5.
class SugarOfferAtLevel : public OfferWindows, public ::testing::WithParamInterface<int> {
protected:
    SugarOfferAtLevel() : OfferWindows(GetParam()) {}
};

// The first look is at 0.9 seconds and the second at 0.9 + 0.3 = 1.2, one on each side of the
// one-second delay.
TEST_P(SugarOfferAtLevel, ShowsOneRealSecondAfterTheMapOpensFromTheFourthLevel) {
    OpenMap(0.9);
    EXPECT_FALSE(Open("SugarOfferScreen"));
    session->Advance(0.3);
    EXPECT_EQ(Open("SugarOfferScreen"), GetParam() >= 4) << GetParam() << " levels won";
}

// Three and four sit on either side of the threshold, so a limit that is off by one fails one of
// the two runs.
INSTANTIATE_TEST_SUITE_P(LevelsWon, SugarOfferAtLevel, ::testing::Values(3, 4));

// The refused advert has to leave the window open, because the second press uses the same button
// to earn the gift.
TEST_F(OfferWindows, TheSugarOfferGivesItsGiftOnlyForAWatchedAdvert) {
    OpenMap(1.5);
    ASSERT_EQ(Top(), "SugarOfferScreen");
    ads.grant = false;
    ASSERT_TRUE(Press("SugarOfferScreen", "Watch"));
    EXPECT_EQ(Sugar(), 0);
    EXPECT_TRUE(Open("SugarOfferScreen"));
    ads.grant = true;
    ASSERT_TRUE(Press("SugarOfferScreen", "Watch"));
    EXPECT_EQ(Sugar(), SugarOfferGift);
    EXPECT_FALSE(Open("SugarOfferScreen"));
}

// The Sugar runs 30 - 6 = 24, one short of the price, then 24 + 1 = 25, and the purchase leaves 0.
TEST_F(OfferWindows, TheMastersHelpOfferIsBoughtForTwentyFiveSugar) {
    SugarOfferSeenToday();
    Wallet().AddResource(Resource::Sugar, 30);
    OpenMap(1.5);
    ASSERT_EQ(Top(), "MastersHelpOffer");
    EXPECT_EQ(session->Progress().GetMasterOfferTime(), clock.Now());
    // Taken away only once the window is up, so the refusal comes from the balance at the moment
    // of the press.
    Wallet().SubtractResource(Resource::Sugar, 6);
    ASSERT_TRUE(Press("MastersHelpOffer", "BuyForSugar"));
    EXPECT_EQ(Sugar(), 24) << "too little Sugar changes nothing";
    EXPECT_FALSE(session->Progress().MastersHelpEnabled());
    Wallet().AddResource(Resource::Sugar, 1);
    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(Press("MastersHelpOffer", "BuyForSugar"));
    EXPECT_EQ(Sugar(), 0);
    EXPECT_FALSE(Open("MastersHelpOffer"));
    // The help is still on 2.9 days after the purchase and off at 2.9 + 0.2 = 3.1, which places
    // its end between the two.
    clock.Advance(Engine::TimeSpan::FromDays(2.9));
    EXPECT_TRUE(session->Progress().MastersHelpEnabled());
    clock.Advance(Engine::TimeSpan::FromDays(0.2));
    EXPECT_FALSE(session->Progress().MastersHelpEnabled());
}

// The wallet holds exactly the Sugar price, so an advert purchase that also charged Sugar would
// show up in the final balance.
TEST_F(OfferWindows, TheMastersHelpOfferForAnAdvert) {
    SugarOfferSeenToday();
    Wallet().AddResource(Resource::Sugar, 25);
    OpenMap(1.5);
    ASSERT_EQ(Top(), "MastersHelpOffer");
    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    ads.grant = false;
    ASSERT_TRUE(Press("MastersHelpOffer", "BuyForAd"));
    EXPECT_FALSE(session->Progress().MastersHelpEnabled());
    ads.grant = true;
    ASSERT_TRUE(Press("MastersHelpOffer", "BuyForAd"));
    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(session->Progress().MastersHelpEnabled());
    EXPECT_EQ(Sugar(), 25);
    EXPECT_FALSE(Open("MastersHelpOffer"));
}

// Six levels won would make the Sugar offer due as well, so it is marked as seen to leave the
// burger window alone on the map.
class BurgerOffer : public OfferWindows {
protected:
    explicit BurgerOffer(int cake = 5) : OfferWindows(6, cake) { SugarOfferSeenToday(); }
};

// The stock goes 5 + 1 = 6 for the claimed batch, then 6 + 3 = 9 for the advert.
TEST_F(BurgerOffer, TheFirstBatchOpensTheWindowAndItsCollectionStartsTheCountdown) {
    OpenMap(0.5);
    ASSERT_EQ(Top(), "RavavudOzivizWindow");
    const std::string panel = "OffersUI/RavavudOzivizWindow/Panel/";
    EXPECT_EQ(Text(panel + "Claim/Label"), "Collect 1");
    EXPECT_EQ(Text(panel + "WatchAd/Label"), "Get 3");
    EXPECT_EQ(Text(panel + "Count"), "5/25");
    EXPECT_FALSE(Shown(panel + "TimerButton"));
    ASSERT_TRUE(Press("RavavudOzivizWindow", "Claim"));
    EXPECT_EQ(Cake(), 6);
    EXPECT_FALSE(Open("RavavudOzivizWindow"));
    EXPECT_EQ(DesignEvents("timer:collected:glimbleburger 1"), 1);
    EXPECT_EQ(Text("OffersUI/BurgerEntry/Get/Amount"), "6/25");
    EXPECT_EQ(Text("OffersUI/BurgerEntry/Timer"), "06:00:00");
    // 61 seconds off 06:00:00 leaves 05:58:59, a change in hours, minutes and seconds together.
    // The short session step after it lets the label catch up with the clock.
    clock.Advance(Engine::TimeSpan::FromSeconds(61));
    session->Advance(0.1);
    EXPECT_EQ(Text("OffersUI/BurgerEntry/Timer"), "05:58:59");

    // The entry opens the window again: the countdown stands where the claim button was.
    Tap(*Bot::FindSceneObject(session->World(), "OffersUI/BurgerEntry/Get"));
    session->Advance(0.3);
    ASSERT_EQ(Top(), "RavavudOzivizWindow");
    EXPECT_TRUE(Shown(panel + "TimerButton"));
    EXPECT_FALSE(Shown(panel + "Claim"));
    EXPECT_EQ(Text(panel + "TimerButton/Timer"), "05:58:59");
    // The advert gives three batches and leaves the countdown.
    ASSERT_TRUE(Press("RavavudOzivizWindow", "WatchAd"));
    EXPECT_EQ(Cake(), 9);
    EXPECT_EQ(DesignEvents("ads:rewarded:glimbleburger 3"), 1);
    EXPECT_EQ(Text("OffersUI/BurgerEntry/Timer"), "05:58:59");
}

// Closing with the back key must not lose the batch: the stock ends at 5 + 1 = 6, as it does with
// the claim button.
TEST_F(BurgerOffer, TheBackKeyClaimsAReadyBatch) {
    OpenMap(0.5);
    ASSERT_EQ(Top(), "RavavudOzivizWindow");
    Escape();
    EXPECT_FALSE(Open("RavavudOzivizWindow"));
    EXPECT_EQ(Cake(), 6);
}

// A burger batch and the Sugar offer both due at one map start: the batch's window opens, and the offer does
// not follow it once it is closed; it is still due at the next map start.
class BurgerBatchAndSugarOffer : public OfferWindows {
protected:
    // Unlike BurgerOffer it does not mark the Sugar offer as seen, so both offers compete for the
    // same map start.
    BurgerBatchAndSugarOffer() : OfferWindows(6) {}
};

// Three seconds with the window open and two more after it closes are both well past the offer's
// one-second delay. The claim starts the burger countdown, so at the second map start only the
// Sugar offer is left to open.
TEST_F(BurgerBatchAndSugarOffer, TheSugarOfferWaitsForTheNextMapStart) {
    OpenMap(3.0);
    EXPECT_EQ(Top(), "RavavudOzivizWindow");
    EXPECT_FALSE(Open("SugarOfferScreen"));
    ASSERT_TRUE(Press("RavavudOzivizWindow", "Claim"));
    session->Advance(2.0);
    EXPECT_EQ(Top(), "none");
    EXPECT_FALSE(Project().Get<Profile::ProfileManager>().RequireProfile().SugarOfferShown);
    OpenMap(1.5);
    EXPECT_EQ(Top(), "SugarOfferScreen");
}

class FullBurgerStock : public BurgerOffer {
protected:
    // 25 is the limit shown in the "5/25" count.
    FullBurgerStock() : BurgerOffer(25) {}
};

// The controller is still found in the scene, but it stays disabled and opens no window.
TEST_F(FullBurgerStock, AFullStockSetsNothingUpAndHidesTheEntrysButton) {
    OpenMap(0.5);
    EXPECT_FALSE(Burgers().IsEnabled());
    EXPECT_FALSE(Open("RavavudOzivizWindow"));
    EXPECT_FALSE(Shown("OffersUI/BurgerEntry/Get"));
    EXPECT_EQ(session->Progress().GetRavavudOzivizNextRewardTime(), "");
}

// With 9 Sugar the purchase stops at a popup over the confirmation, and Escape closes only that
// popup. One more Sugar makes 10, and the same button then takes it all, raises the level from 0
// to 1 and returns to the burger window.
TEST_F(BurgerOffer, TheUpgradeCostsTenSugar) {
    Wallet().AddResource(Resource::Sugar, 9);
    OpenMap(0.5);
    ASSERT_TRUE(Press("RavavudOzivizWindow", "Upgrade"));
    ASSERT_EQ(Top(), "UpgradeConfirmWindow");
    EXPECT_EQ(Text("OffersUI/UpgradeConfirmWindow/Panel/CurrentLevel"), "0");
    EXPECT_EQ(Text("OffersUI/UpgradeConfirmWindow/Panel/NextLevel"), "1");
    ASSERT_TRUE(Press("UpgradeConfirmWindow", "Buy"));
    EXPECT_EQ(Top(), "NotEnoughPopup");
    EXPECT_EQ(Sugar(), 9);
    EXPECT_EQ(session->Progress().GetRavavudOzivizUpgradeLevel(), 0);
    Escape();
    ASSERT_EQ(Top(), "UpgradeConfirmWindow");

    Wallet().AddResource(Resource::Sugar, 1);
    ASSERT_TRUE(Press("UpgradeConfirmWindow", "Buy"));
    EXPECT_EQ(Sugar(), 0);
    EXPECT_EQ(session->Progress().GetRavavudOzivizUpgradeLevel(), 1);
    EXPECT_EQ(Top(), "RavavudOzivizWindow");
    EXPECT_EQ(Text("OffersUI/RavavudOzivizWindow/Panel/CurrentLevel"), "1");
    // The upgrade's event carries no value, so the expected line ends with the name.
    EXPECT_EQ(DesignEvents("buy:ingamecurrency:ravavudoziviz_upgrade"), 1);
}

}  // namespace
