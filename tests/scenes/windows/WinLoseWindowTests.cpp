/*
 * Plays levels through a windows fixture, ends them by a win or a loss, and checks what the window
 * that comes up shows, pays and reports. Most tests follow one path: build the fixture for a
 * level, set up money, ads or profile, call Play, end the level, then press buttons by window and
 * name. Results are read from the session's resource storage, from texts found by their path in
 * the active scene, and from the ads and analytics that the fixture records. Balances are compared
 * with one read earlier in the same test, so the order of reading and pressing matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelTime.h"
#include "level/clients/ClientsGroup.h"
#include "meta/windows/LoseWindow.h"
#include "meta/windows/WinWindow.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/offers/OffersSeenToday.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::FixedMoney;
using WindowsTest::LevelWindowsFixture;

// Hands back a reference, so a test can add to the balance as well as read it.
ResourceStorage& Wallet(LevelWindowsFixture& f) {
    return f.session->World().ProjectContainer().Get<ResourceStorage>();
}

// A missing object and an object without a Text both give "(none)", so a wrong path fails the
// comparison with a readable value instead of dereferencing null.
std::string Shown(LevelWindowsFixture& f, const std::string& path) {
    auto* object = f.session->World().ActiveScene().FindObject(path);
    return object != nullptr && object->GetComponent<Engine::Text>()
               ? object->GetComponent<Engine::Text>()->GetText()
               : "(none)";
}

// Level 3 of restaurant 1 rewards 30 berries; the level's money is held at 120.
TEST(WinWindow, PaysTheMoneyAndTheRewardDoubledByTheMastersAndTripledByTheAd) {
    struct Case {
        bool masters;
        int paid;
    };
    // Without the masters' offer the win pays 120 + 30 = 150; with it the whole sum doubles, (120
    // + 30) * 2 = 300.
    for (const Case c : {Case{false, 150}, Case{true, 300}}) {
        LevelWindowsFixture f(3);
        if (c.masters) {
            // The acceptance is dated one day back from the fixture's own clock, not from the real
            // time.
            f.session->Profiles().ActiveProfile()->MasterOfferTimeAccepted =
                f.clock.Now() - Engine::TimeSpan::FromDays(1);
        }
        Level& level = f.Play();
        ASSERT_EQ(level.Config().Reward().GetValue(Resource::Glimbleberry), 30);
        FixedMoney money(120);
        level.SetMoneyCounter(money);
        // Read before the win, so that whatever the profile already holds drops out of the
        // comparison.
        const int before = Wallet(f).GetResource(Resource::Glimbleberry);
        f.Win();
        ASSERT_EQ(f.Top(), "WinWindow");
        EXPECT_EQ(Wallet(f).GetResource(Resource::Glimbleberry), before + c.paid) << c.masters;
        EXPECT_EQ(Shown(f, "GameUI/WinWindow/Panel/Berries/Count"), std::to_string(c.paid));
        EXPECT_EQ(Shown(f, "GameUI/WinWindow/Panel/Level"), "3/" + std::to_string(level.LevelsCount()));
        // Only the masters' case goes on to the ad, where 300 from the win and twice 300 from the
        // ad make 900.
        if (!c.masters) {
            continue;
        }
        // The ad pays twice the reward again: 900 in all, once.
        ASSERT_TRUE(f.Button("WinWindow", "Bonus")->IsInteractable());
        f.Press("WinWindow", "Bonus");
        EXPECT_EQ(Wallet(f).GetResource(Resource::Glimbleberry), before + 900);
        EXPECT_EQ(Shown(f, "GameUI/WinWindow/Panel/Berries/Count"), "900");
        EXPECT_FALSE(f.Button("WinWindow", "Bonus")->IsInteractable());
        // A second press on the spent button must neither show another ad nor pay again, so both
        // counts stay as they were.
        f.Press("WinWindow", "Bonus");
        EXPECT_EQ(f.ads.shown, 1);
        EXPECT_EQ(Wallet(f).GetResource(Resource::Glimbleberry), before + 900);
    }
}

// The win window counts the level against the regular levels; a bonus level past them shows the count
// reached, never a fraction past its whole ("31/30").
TEST(WinWindow, CountsTheLevelAgainstTheRegularLevelsAndABonusLevelAsPastThem) {
    struct Case {
        int level;
        const char* shown;
    };
    // 30 is the last regular level and still shows a fraction, 31 is the first past it, and 45
    // shows that the text stays the same further on.
    for (const Case c : {Case{30, "30/30"}, Case{31, "30+"}, Case{45, "30+"}}) {
        LevelWindowsFixture f(c.level);
        Level& level = f.Play();
        ASSERT_EQ(level.LevelsCount(), 30);
        f.Win();
        ASSERT_EQ(f.Top(), "WinWindow") << c.level;
        EXPECT_EQ(Shown(f, "GameUI/WinWindow/Panel/Level"), c.shown) << c.level;
    }
}

TEST(WinWindow, TheBonusOfflineShowsTheAdErrorAndPaysNothingMore) {
    LevelWindowsFixture f(3);
    f.ads.online = false;
    f.Play();
    f.Win();
    // Read after the win, so the win's own pay is included and any difference later could come
    // only from the bonus.
    const int paid = Wallet(f).GetResource(Resource::Glimbleberry);
    f.Press("WinWindow", "Bonus");
    EXPECT_EQ(f.Top(), "RewardedAdErrorWindow");
    EXPECT_EQ(f.ads.shown, 0);
    EXPECT_EQ(Wallet(f).GetResource(Resource::Glimbleberry), paid);
    // Its button (or the back key) closes it, back over the win window.
    f.Escape();
    EXPECT_EQ(f.Top(), "WinWindow");
}

TEST(WinWindow, ReportsTheWinAndContinuesToTheMap) {
    LevelWindowsFixture f(3);
    f.Play();
    f.Win();
    EXPECT_TRUE(f.analytics.Has("event: 1_BerryBurger_3_complete"));
    EXPECT_TRUE(f.analytics.Has("level completed: 1_BerryBurger_3"));
    EXPECT_TRUE(f.analytics.Has("progression: complete level 01BerryBurger level03"));
    f.Press("WinWindow", "Continue");
    EXPECT_TRUE(f.analytics.Has("design: continue:01BerryBurger__level3__complete"));
    EXPECT_TRUE(f.analytics.Has("event: button_level_3_complete_continue"));
    EXPECT_EQ(f.SceneName(), "MapScene");
}

// Level 1 has no clock (the continue brings clients back), level 12 a clock with 20 s of bonus time.
TEST(LoseWindow, ShowsWhatAContinueBringsAsPlusTexts) {
    struct Case {
        int level;
        std::string bonusSprite;
    };
    for (const Case& c : {Case{1, "ui/hud/clients_left"}, Case{12, "ui/hud/clock"}}) {
        LevelWindowsFixture f(c.level);
        Level& level = f.Play();
        f.Lose();
        ASSERT_EQ(f.Top(), "LoseWindow") << c.level;
        // A level time of zero or less means no clock, and the text then gives the clients from
        // the level's config; otherwise it gives the bonus seconds.
        const std::string expected = level.Config().LevelTime() <= 0
                                         ? "+" + std::to_string(level.Config().ClientsForContinue())
                                         : "+20";
        // Both ways to continue, for Sugar and for an ad, must promise the same bonus with the
        // same icon.
        for (const char* button : {"Continue", "ContinueForAd"}) {
            const std::string path = std::string("GameUI/LoseWindow/Panel/") + button;
            EXPECT_EQ(Shown(f, path + "/Bonus"), expected) << c.level;
            auto* icon = f.session->World().ActiveScene().FindObject(path + "/BonusIcon");
            EXPECT_EQ(icon->GetComponent<Engine::Image>()->Sprite(), c.bonusSprite) << c.level;
        }
    }
}

TEST(LoseWindow, AContinueForSugarNeedsThePriceAndGivesClientsBack) {
    LevelWindowsFixture f(1);
    Level& level = f.Play();
    auto* group = f.session->World().ActiveScene().FindObjectOfType<ClientsGroup>();
    f.Lose();
    auto* lose = dynamic_cast<UI::LoseWindow*>(f.Window("LoseWindow"));
    ASSERT_NE(lose, nullptr);
    ASSERT_GT(lose->ContinuePrice(), 0);
    // Without the Sugar the button does nothing.
    EXPECT_FALSE(f.Button("LoseWindow", "Continue")->IsInteractable());
    // Called directly, past the disabled button, to show that the method itself refuses when the
    // Sugar is short: the window stays and the level remains finished.
    lose->ContinueForSugar();
    EXPECT_EQ(f.Top(), "LoseWindow");
    EXPECT_EQ(level.State(), LevelState::Finished);

    // The 5 on top of the price must be all that remains after the continue, which shows that
    // exactly the price was taken.
    Wallet(f).AddResource(Resource::Sugar, lose->ContinuePrice() + 5);
    // Shown again with the Sugar: the button can act.
    lose->Hide();
    f.session->Advance(0.3);
    lose->Show();
    f.session->Advance(0.3);
    ASSERT_TRUE(f.Button("LoseWindow", "Continue")->IsInteractable());
    // The clients are compared only if none were left at the loss, as the count afterwards is then
    // just what the continue gave.
    const int clientsBefore = group->ClientsLeft();
    f.Press("LoseWindow", "Continue");
    EXPECT_EQ(Wallet(f).GetResource(Resource::Sugar), 5);
    EXPECT_EQ(level.State(), LevelState::Playing);
    EXPECT_EQ(f.Top(), "none");
    if (clientsBefore <= 0) {
        EXPECT_EQ(group->ClientsLeft(), level.Config().ClientsForContinue());
    }
}

TEST(LoseWindow, AContinueAfterTheClockRanOutAddsTheBonusTime) {
    LevelWindowsFixture f(22);  // a 120 s clock with more clients than can be served
    Level& level = f.Play();
    ASSERT_GT(level.Config().LevelTime(), 0.0f);
    // The loss comes from the clock itself here, not from the fixture's Lose; the 3 extra seconds
    // carry the level past its end until the window is up.
    f.session->Advance(level.Config().LevelTime() + 3.0);
    ASSERT_EQ(f.Top(), "LoseWindow");
    f.Press("LoseWindow", "ContinueForAd");
    EXPECT_EQ(f.ads.shown, 1);
    EXPECT_EQ(level.State(), LevelState::Playing);
    auto* clock = f.session->World().ActiveScene().FindObjectOfType<LevelTime>(true);
    ASSERT_NE(clock, nullptr);
    // The clock had run out, so it must now hold the bonus time alone, cut to whole seconds by the
    // cast.
    EXPECT_EQ(clock->Seconds(), static_cast<int>(level.Config().BonusTime()));
    EXPECT_TRUE(f.analytics.Has("design: ads:rewarded:01BerryBurger__22__fail"));
}

TEST(LoseWindow, RetryAndCloseGoBackToTheMapWithTheirReports) {
    LevelWindowsFixture f(5);
    OffersTest::OffersSeenToday(*f.session);
    f.Play();
    f.Lose();
    // Two numberings meet here: the fixture's level 5 is LevelNum 4, and the lose events carry the
    // 4 while the design report carries the 5.
    EXPECT_TRUE(f.analytics.Has("event: screenview_level_4_lose"));
    f.Press("LoseWindow", "Retry");
    EXPECT_TRUE(f.analytics.Has("design: retry:01BerryBurger__5"));
    EXPECT_TRUE(f.analytics.Has("event: button_level_4_lose_retry"));
    // Has would also pass if the event were sent twice, so the count is checked too.
    EXPECT_EQ(f.analytics.Count("event: button_level_4_lose_retry"), 1);
    // The restart costs a life and the map reopens the level's briefing.
    EXPECT_EQ(f.session->Progress().GetLives(), 4);
    f.session->Advance(1.0);
    EXPECT_EQ(f.SceneName(), "MapScene");
    EXPECT_EQ(f.Top(), "BriefingWindow");
    std::string error;
    // Starting from the reopened briefing must give the same level, playing again; on failure the
    // pointer is null and the error text goes into the message.
    Level* again = Bot::TapToPlay(*f.session, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->LevelNum(), 4);
    EXPECT_EQ(again->State(), LevelState::Playing);
}

}  // namespace
