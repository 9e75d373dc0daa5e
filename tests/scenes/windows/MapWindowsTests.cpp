/*
 * Drives the map's windows with taps and key presses and checks what they do to boosters, lives,
 * the language and the request to quit. Most tests open the fixture's small map scene, show a
 * window, then compare widgets, the profile, the wallet and the recorded analytics; one creates a
 * session itself to vary an option. Stored progress and lives are set before the step that reads
 * them. Time is stepped by hand, with the session's frames moved separately from the fake wall
 * clock that lives are counted against.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/config/RestarauntConfig.h"
#include "meta/shop/ShopWindow.h"
#include "meta/windows/SettingsPopup.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/windows/MapWindowsFixture.h"
#include "services/localization/LocalizationManager.h"

namespace {

using namespace Zuzuvidi;
using WindowsTest::MapWindowsFixture;

// ShowBriefing counts levels from 0, so index 2 is reported as level 3 in the button events, while
// the level start event keeps the index. Showing the window twice before Play is the point: a
// click handler added once per showing would fire twice, and the two counts of 1 would become 2.
TEST(BriefingWindow, OnePlayClickPlaysOnceAfterTheBriefingWasShownTwice) {
    MapWindowsFixture f;
    f.Open();
    f.ShowBriefing(2);
    f.Press("BriefingWindow", "HideButton");
    EXPECT_TRUE(f.analytics.Has("event: button_level_3_close"));
    f.ShowBriefing(2);
    EXPECT_EQ(f.analytics.Count("event: screenview_level_3_boosters"), 2);
    f.Press("BriefingWindow", "Play");
    EXPECT_EQ(f.analytics.Count("event: button_level_3_play"), 1);
    EXPECT_EQ(f.analytics.Count("level start: 1BerryBurger_2"), 1);
    f.session->Advance(1.5);  // the fade-in, then the level's load
    EXPECT_EQ(f.SceneName(), "Restaurant1");
}

TEST(BriefingWindow, EachRestaurantsBriefingShowsItsOwnLogo) {
    struct Case {
        int restaurant;
        const char* logo;
    };
    const std::vector<Case> cases = {
        {1, "map/truck_1"}, {2, "map/truck_2"}, {3, "map/truck_3"}, {4, "ui/adventure/truck"}};
    // One fixture serves the four cases, so a logo left over from the previous restaurant would
    // fail the next one.
    MapWindowsFixture f;
    f.Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restaurant);
        f.ShowBriefing(0, c.restaurant);
        const auto* cook = f.session->World().ActiveScene().FindObject("MapUI/BriefingWindow/Panel/Cook");
        ASSERT_NE(cook, nullptr);
        EXPECT_TRUE(cook->ActiveInHierarchy());
        EXPECT_EQ(cook->GetComponent<Engine::Image>()->Sprite(), c.logo);
        f.Press("BriefingWindow", "HideButton");
    }
}

TEST(BriefingWindow, ClosingDisarmsTheChosenBoostersAndPlayKeepsThemWithOneEquipEach) {
    MapWindowsFixture f;
    f.session->Store().SetInt("LevelNum1", 12);  // every booster unlocked
    f.Open();
    f.ShowBriefing(12);
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    EXPECT_TRUE(f.Booster(2).IsActive());
    EXPECT_TRUE(f.Boosts().IsBonusMoney());
    f.Press("BriefingWindow", "HideButton");
    EXPECT_FALSE(f.Booster(2).IsActive());
    EXPECT_TRUE(f.Boosts().ActiveBoosters().empty());

    f.ShowBriefing(12);
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    f.Press("BriefingWindow", "Panel/Boosters/AutoDelivery");
    // Read after the taps and before Play, so the owned - 1 expected below measures what Play and
    // the level's load take, not what choosing the booster does.
    const int owned = f.session->Progress().GetBoosterCount(Boosters::BonusMoney);
    f.Press("BriefingWindow", "Play");
    // The count covers the whole log, so it also shows that the BonusMoney choice undone by
    // closing sent no equip. Index 12 is level 13, hence the ending of the event below.
    EXPECT_EQ(f.analytics.Count("design: equip:"), 2);
    EXPECT_TRUE(f.analytics.Has("design: equip:booster_pregame_berry_multiplierBerryBurger__level13"));
    // Armed into the level, where it is consumed.
    f.session->Advance(1.5);
    EXPECT_TRUE(f.Boosts().IsBonusMoney());
    EXPECT_TRUE(f.Boosts().IsAutoDelivery());
    EXPECT_EQ(f.session->Progress().GetBoosterCount(Boosters::BonusMoney), owned - 1);
}

TEST(BoosterButton, LocksBeforeItsLevelInTheFirstRestaurantAndAtItsLevelLater) {
    MapWindowsFixture f;
    f.Open();
    auto& button = f.Booster(0);
    const auto& first = f.session->Content().Restaurant(1)->config;
    // In the first restaurant the number counts levels from 1: with 3, index 0 is locked and the
    // text shows "3", while index 2, which is level 3, is already open.
    button._levelNum = 3;
    button.SetInfo(first, 0);
    EXPECT_TRUE(button.IsLocked());
    EXPECT_EQ(button.UnlockText(), "3");
    button.SetInfo(first, 2);
    EXPECT_FALSE(button.IsLocked());

    const RestarauntConfig second(
        RestarauntConfig::Init{.RestNum = 2, .SceneName = "Restaurant2", .FoodTruckName = "Second"});
    // With _lockOnSpecificLevel the number is compared with the index from 0: 4 still locks index
    // 4, the text adds one and shows "5", and index 5 is open.
    button._lockOnSpecificLevel = true;
    button._levelNumLock = 4;
    button.SetInfo(second, 4);
    EXPECT_TRUE(button.IsLocked());
    EXPECT_EQ(button.UnlockText(), "5");
    button.SetInfo(second, 5);
    EXPECT_FALSE(button.IsLocked());
}

TEST(BoosterButton, NoneOwnedShowsTheBuyMarkAndATapOpensTheShopOnItsBoosterPage) {
    MapWindowsFixture f;
    f.session->Store().SetInt("LevelNum1", 12);
    f.session->Store().SetInt("BonusMoneyCount", 0);
    f.Open();
    f.ShowBriefing(12);
    auto* buy =
        f.session->World().ActiveScene().FindObject("MapUI/BriefingWindow/Panel/Boosters/BonusMoney/Buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->ActiveSelf());
    f.Press("BriefingWindow", "Panel/Boosters/BonusMoney");
    EXPECT_EQ(f.Top(), "ShopWindow");
    EXPECT_EQ(f.session->World().ActiveScene().GetContainer().Get<UI::ShopWindow>().CurrentPage(),
              UI::ShopWindow::BoostersPage);
    // The tap must stop at the shop. Arming the booster as well would carry one the player does
    // not own into the level.
    EXPECT_FALSE(f.Booster(2).IsActive());
    EXPECT_TRUE(f.Boosts().ActiveBoosters().empty());
}

TEST(BriefingWindow, ALevelIsRefusedAtZeroLivesAndTheRefillPopupOpens) {
    MapWindowsFixture f;
    f.session->Store().SetInt("LevelNum1", 5);
    f.Open();
    f.session->Profiles().ActiveProfile()->Lives = 0;
    // Starting the countdown at the current clock time keeps a life from coming back during the
    // test, which would let Play through.
    f.session->Profiles().ActiveProfile()->LifeTime = f.clock.Now();
    f.ShowBriefing(5);
    f.Press("BriefingWindow", "Play");
    EXPECT_EQ(f.Top(), "RefillLivesPopup");
    f.session->Advance(0.5);
    EXPECT_EQ(f.SceneName(), "WindowsMap");
    // A refused Play is not reported as a play; index 5 would have appeared as level 6.
    EXPECT_EQ(f.analytics.Count("event: button_level_6_play"), 0);
}

// Needs the map scene open with its Timer in place, as the path is followed without a null check.
std::string LivesTimer(MapWindowsFixture& f) {
    return f.session->World()
        .ActiveScene()
        .FindObject("MapUI/Map/TopPanel/Lives/Timer")
        ->GetComponent<Engine::Text>()
        ->GetText();
}

TEST(LivesView, TheCountdownFromHalfAMinuteReachesFull) {
    MapWindowsFixture f;
    auto* profile = f.session->Profiles().ActiveProfile();
    profile->Lives = 4;
    // A life takes 30 minutes. Of those 1800 s, 29 * 60 + 30 = 1770 have passed, so 30 s remain
    // and the timer reads 00:30.
    profile->LifeTime = f.clock.Now() - Engine::TimeSpan::FromSeconds(29 * 60 + 30);
    f.Open();
    EXPECT_EQ(LivesTimer(f), "00:30");
    EXPECT_EQ(f.lives->LivesCount(), 4);
    // The wall clock decides when the life is due, and the session's frames let the view notice
    // it. The clock moves first, so the life is already due while the frames run.
    f.clock.Advance(Engine::TimeSpan::FromSeconds(30));
    f.session->Advance(30.1);
    EXPECT_EQ(f.lives->LivesCount(), 5);
    EXPECT_EQ(LivesTimer(f), f.session->Localization().GetString("ui_max"));
}

TEST(RefillLivesPopup, ALifeBoughtAtFourSwitchesToTheFullFace) {
    MapWindowsFixture f;
    auto* profile = f.session->Profiles().ActiveProfile();
    // At 4 of 5 lives a single purchase fills them, so the popup has to change its face while it
    // stays open. The life costs 10 Sugar: 25 - 10 leaves the 15 checked below.
    profile->Lives = 4;
    profile->LifeTime = f.clock.Now();
    f.Open();
    auto& wallet = f.session->World().ProjectContainer().Get<ResourceStorage>();
    wallet.AddResource(Resource::Sugar, 25);
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Lives"));
    f.session->Advance(0.3);
    ASSERT_EQ(f.Top(), "RefillLivesPopup");
    EXPECT_FALSE(f.windows.refill->ShowsFull());
    f.Press("RefillLivesPopup", "BuyForSugar");
    EXPECT_TRUE(f.windows.refill->ShowsFull());
    EXPECT_EQ(f.lives->LivesCount(), 5);
    EXPECT_EQ(wallet.GetResource(Resource::Sugar), 15);
    EXPECT_EQ(LivesTimer(f), f.session->Localization().GetString("ui_max"));
    EXPECT_TRUE(f.analytics.Has("design: buy:ingamecurrency:morelives"));
    // Full: only the close button is left.
    EXPECT_FALSE(f.Button("RefillLivesPopup", "BuyForSugar")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(f.Button("RefillLivesPopup", "Cancel")->GetGameObject().ActiveSelf());
}

TEST(RefillLivesPopup, NotEnoughSugarOpensTheNotEnoughWindowAndTheAdOfflineTheErrorWithoutAReport) {
    MapWindowsFixture f;
    f.session->Profiles().ActiveProfile()->Lives = 3;
    f.session->Profiles().ActiveProfile()->LifeTime = f.clock.Now();
    f.Open();
    f.windows.refill->Show(*f.lives);
    f.session->Advance(0.3);
    f.Press("RefillLivesPopup", "BuyForSugar");
    EXPECT_EQ(f.Top(), "NotEnoughPopup");
    // Closes the not-enough window, which brings the refill popup back to the top for the advert
    // button.
    f.Escape();
    f.ads.online = false;
    // Counted after the Sugar attempt is over, so the comparison covers just the tap on the advert
    // button.
    const auto reportsBefore = f.analytics.sent.size();
    f.Press("RefillLivesPopup", "BuyForAd");
    EXPECT_EQ(f.Top(), "RewardedAdErrorWindow");
    EXPECT_EQ(f.analytics.sent.size(), reportsBefore);
    EXPECT_EQ(f.lives->LivesCount(), 3);
}

TEST(ExitDetector, TheBackKeyWithNoWindowOpenTogglesTheQuitPrompt) {
    MapWindowsFixture f;
    f.Open();
    // The prompt is shown and hidden through its active flag rather than created on demand, so one
    // pointer serves the whole test.
    auto* prompt = f.session->World().ActiveScene().FindObject("MapUI/QuitPrompt");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->ActiveSelf());
    f.Escape();
    EXPECT_TRUE(prompt->ActiveSelf());
    f.Escape();
    EXPECT_FALSE(prompt->ActiveSelf());
    // With a window open the key closes the window, not the game.
    f.ShowBriefing(0);
    f.Escape();
    EXPECT_EQ(f.Top(), "none");
    EXPECT_FALSE(prompt->ActiveSelf());
    f.Escape();
    EXPECT_TRUE(prompt->ActiveSelf());
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/QuitPrompt/Panel/Yes"));
    EXPECT_TRUE(f.session->World().QuitRequested());
}

// A game that cannot end itself (a web page: it would only stop and leave the page still) builds no quit
// prompt on the map, and the back key never quits it; one that can keeps the prompt.
TEST(ExitDetector, TheMapOffersToQuitOnlyWhenTheGameCanEndItself) {
    for (const bool canQuit : {true, false}) {
        SCOPED_TRACE(canQuit ? "can quit" : "cannot quit");
        SessionOptions options;
        options.canQuit = canQuit;
        Engine::ContentErrors errors;
        // Built without the fixture, because canQuit has to be set before the session exists, and
        // the check is on the scene that LoadMap brings up.
        auto session = GameSession::Create(options, errors);
        ASSERT_NE(session, nullptr) << errors.ToString();
        session->LoadMap();
        session->Advance(1.0);
        EXPECT_EQ(session->World().ActiveScene().FindObject("MapUI/QuitPrompt") != nullptr, canQuit);
        if (!canQuit) {
            // Repeated presses, with frames between them to take each key in, rule out that a
            // later press quits where the first did nothing.
            for (int press = 0; press < 3; ++press) {
                session->Input().InjectKeyDown(Engine::Key::Escape);
                session->Advance(0.3);
            }
            EXPECT_FALSE(session->World().QuitRequested());
        }
    }
}

TEST(SettingsPopup, SwitchesTheLanguageAndTheSettingsButtonKeepsItsGearWhileWindowsAreOpen) {
    MapWindowsFixture f;
    f.Open();
    auto* icon = f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings/Icon");
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/Map/TopPanel/Settings"));
    f.session->Advance(0.3);
    ASSERT_EQ(f.Top(), "SettingsPopup");
    EXPECT_TRUE(icon->ActiveSelf());
    f.Press("SettingsPopup", "Languages");
    ASSERT_EQ(f.Top(), "LanguagesPopup");
    f.Tap(*f.session->World().ActiveScene().FindObject("MapUI/LanguagesPopup/Panel/German"));
    // Choosing a language leaves the list open, so it takes two back keys below to reach the map.
    f.session->Advance(0.5);
    EXPECT_EQ(f.session->Localization().CurrentLanguage(), Engine::SystemLanguage::German);
    // The back key closes the languages first, then the settings; the gear never went.
    f.Escape();
    EXPECT_EQ(f.Top(), "SettingsPopup");
    f.Escape();
    EXPECT_EQ(f.Top(), "none");
    EXPECT_TRUE(icon->ActiveSelf());
}

// The language list ticks the language in use and no other, before and after a switch.
TEST(SettingsPopup, TheLanguageListTicksOnlyTheLanguageInUse) {
    MapWindowsFixture f;
    f.Open();
    auto& scene = f.session->World().ActiveScene();
    const auto ticked = [&] {
        std::vector<std::string> names;
        for (const char* name : {"English", "German", "Russian", "Spanish"}) {
            // ActiveInHierarchy depends on the parents too, so a tick counts when the popup around
            // it is shown, not merely when its own flag is set.
            if (scene.FindObject("MapUI/LanguagesPopup/Panel/" + std::string(name) + "/Check")
                    ->ActiveInHierarchy()) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    const auto openLanguages = [&] {
        f.Tap(*scene.FindObject("MapUI/Map/TopPanel/Settings"));
        f.session->Advance(0.3);
        f.Press("SettingsPopup", "Languages");
        // ASSERT leaves this lambda and not the test, so the checks after the call still run if
        // the list did not open.
        ASSERT_EQ(f.Top(), "LanguagesPopup");
    };
    const std::string first(Engine::SystemLanguageName(f.session->Localization().CurrentLanguage()));
    // Picks a language that differs from the starting one whatever that is: German gives Spanish,
    // the others give German. Otherwise the switch could change nothing and the test would still
    // pass.
    const std::string other = first == "German" ? "Spanish" : "German";
    openLanguages();
    EXPECT_EQ(ticked(), std::vector<std::string>{first});
    f.Tap(*scene.FindObject("MapUI/LanguagesPopup/Panel/" + other));
    f.session->Advance(0.5);
    EXPECT_EQ(ticked(), std::vector<std::string>{other});
    // Closed and opened again, the list still shows the switch.
    f.Escape();
    f.Escape();
    ASSERT_EQ(f.Top(), "none");
    openLanguages();
    EXPECT_EQ(ticked(), std::vector<std::string>{other});
}

}  // namespace
