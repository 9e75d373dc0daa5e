/*
 * Checks the privacy step from the first start to later ones: what the window stores, when adverts
 * and analytics start, and when the game moves on to the next scene. ConsentRun builds one start
 * of the game on a given store, and its constructor already runs the first frame, so stored
 * choices must be set before it is made. With the driver, a choice starts the services and loads
 * "Splash"; without it, the window stays in its scene and can be examined after a choice. The
 * store belongs to the fixture and outlives the runs, which lets one test play two starts.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/settings/Settings.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/consent/GDPRInit.h"
#include "services/consent/PrivacyPolicyButton.h"
#include "services/consent/PrivacyPolicyExitHelper.h"
#include "services/consent/PrivacyPolicyHelper.h"
#include "support/TestAds.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;

// One start of the game's consent scene on a given store: the services the consent step starts, the privacy
// window (hidden, as authored) and the driver.
class ConsentRun {
public:
    // The base order is services, then window, then driver, because the driver is given the window
    // and the frame at the end sets it going. Input is built from the screen, so the screen has to
    // be declared before it.
    explicit ConsentRun(Engine::MemoryPreferenceStore& store, bool withDriver = true) : input(screen) {
        // Injected keys are handled as frames run, which the back-key test depends on.
        world.World().AddFrameSystem(input);
        // An empty scene is enough: the tests only look at its name to see that the consent step
        // has finished.
        world.World().RegisterScene("Splash", [](Engine::Scene&) {});
        // The run-wide services live in the project scene: the consent step ends by changing scenes.
        auto& project = world.World().ProjectContainer();
        project.Bind<Engine::PreferenceStore>(store);
        project.Bind(input);
        project.Bind<Engine::BrowserOpener>(browser);
        settings.PrivacyPolicyUrl = Engine::Secret("https://example.com/privacy");
        settings.LearnMoreUrl = Engine::Secret("https://example.com/learn-more");
        project.Bind(settings);
        project.Bind<const Engine::WallClock>(clock);
        auto& services = world.World().ProjectScene().CreateObject("Services");
        adServices.Bind(project, services, settings);
        analytics = &services.AddComponent<Analytics::AnalyticsController>();
        project.Bind(*analytics);
        ads = &services.AddComponent<KorvaneAdsController>();
        project.Bind(*ads);

        // The parts are collected first because the helper receives them when it is added. The two
        // screens sit under one root, so hiding the root hides both.
        PrivacyPolicyWindowParts parts;
        auto& root = world.Create("PrivacyPolicy");
        auto& main = world.Create("MainScreen", &root);
        parts.MainScreen = &main;
        parts.MainAcceptButton = &world.Create("Accept", &main).AddComponent<Engine::Button>();
        parts.MainRejectButton = &world.Create("RejectAll", &main).AddComponent<Engine::Button>();
        parts.MainSettingsButton = &world.Create("Settings", &main).AddComponent<Engine::Button>();
        auto& page = world.Create("SettingsScreen", &root);
        parts.SettingsScreen = &page;
        parts.SettingsContinueButton = &world.Create("Continue", &page).AddComponent<Engine::Button>();
        parts.SettingsRejectButton = &world.Create("RejectAll", &page).AddComponent<Engine::Button>();
        parts.SettingsPrivacyPolicyButton =
            &world.Create("PrivacyPolicy", &page).AddComponent<Engine::Button>();
        parts.SettingsLearnMoreButton = &world.Create("LearnMore", &page).AddComponent<Engine::Button>();
        parts.SettingsContentToggle = &world.Create("Content", &page).AddComponent<Engine::Toggle>();
        parts.SettingsAdsToggle = &world.Create("Ads", &page).AddComponent<Engine::Toggle>();
        window = &root.AddComponent<PrivacyPolicyHelper>(parts);
        root.AddComponent<PrivacyPolicyExitHelper>();
        // Hidden before the first frame, so a window seen later was opened by the driver or by the
        // test.
        root.SetActive(false);
        if (withDriver) {
            driver = &world.Create("GDPRInit").AddComponent<GDPRInit>(window, "Splash");
        }
        // Lets the driver act: on a first start it opens the window, and with a stored choice it
        // applies that choice and changes scene within this one frame.
        world.Frames(1);
    }

    // The window is gone with its scene once the consent step has moved on.
    bool WindowShown() { return SceneName() != "Splash" && window->GetGameObject().ActiveInHierarchy(); }
    const std::string& SceneName() { return world.World().ActiveScene().Name(); }
    // Reads through the window, so it may be called only while the window's scene is still active.
    const PrivacyPolicyWindowParts& Parts() const { return window->Parts(); }
    // The assertion fails when the button can't be clicked and leaves this function, not the
    // calling test. Two frames follow so that a scene change caused by the click is complete when
    // the caller checks.
    void Click(Engine::Button* button) {
        ASSERT_TRUE(button->Click()) << button->Name() << " could not be clicked";
        world.Frames(2);
    }

    TestWorld world;
    Engine::Screen screen;
    Engine::Input input;
    Engine::RecordingBrowserOpener browser;
    Engine::Settings settings;
    Engine::FakeWallClock clock;
    TestAdServices adServices;
    KorvaneAdsController* ads = nullptr;
    Analytics::AnalyticsController* analytics = nullptr;
    PrivacyPolicyHelper* window = nullptr;
    GDPRInit* driver = nullptr;
};

class ConsentTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;
};

// Both choices are written as 1 as soon as the window opens, before the player has answered. Only
// the two PrivacyPolicy keys tell that an answer was given, and they are still missing here.
TEST_F(ConsentTest, FirstStartShowsTheWindowWithBothChoicesOn) {
    ConsentRun run(store);
    EXPECT_TRUE(run.WindowShown());
    EXPECT_TRUE(run.Parts().MainScreen->ActiveSelf());
    EXPECT_FALSE(run.Parts().SettingsScreen->ActiveSelf());
    EXPECT_EQ(store.GetInt("PersonalAdsSave"), 1);
    EXPECT_EQ(store.GetInt("PersonalContentSave"), 1);
    EXPECT_FALSE(store.HasKey("PrivacyPolicy"));
    EXPECT_FALSE(store.HasKey("PrivacyPolicyFirstTime"));
    // Nothing starts before the player has chosen.
    EXPECT_FALSE(run.ads->IsInited());
    EXPECT_FALSE(run.analytics->IsInited());
    EXPECT_NE(run.SceneName(), "Splash");
}

// Accepting on the main screen keeps the stored defaults of 1, so consent is given without a visit
// to the settings. The same click starts both services and stores the two keys that later starts
// look for.
TEST_F(ConsentTest, AcceptingWithoutTheSettingsGivesConsent) {
    ConsentRun run(store);
    run.Click(run.Parts().MainAcceptButton);
    EXPECT_TRUE(run.ads->HasUserConsent());
    EXPECT_FALSE(run.WindowShown());
    EXPECT_TRUE(run.ads->IsInited());
    EXPECT_TRUE(run.analytics->IsInited());
    EXPECT_EQ(store.GetInt("PrivacyPolicy"), 1);
    EXPECT_EQ(store.GetInt("PrivacyPolicyFirstTime"), 1);
    EXPECT_EQ(run.SceneName(), "Splash");
}

// Consent for adverts follows the advert toggle alone: the content choice stays at 1 and the
// result is still no consent.
TEST_F(ConsentTest, AdsSwitchedOffThenAcceptedGivesNoConsent) {
    ConsentRun run(store);
    run.Click(run.Parts().MainSettingsButton);
    EXPECT_FALSE(run.Parts().MainScreen->ActiveSelf());
    EXPECT_TRUE(run.Parts().SettingsScreen->ActiveSelf());
    run.Parts().SettingsAdsToggle->SetIsOn(false);
    EXPECT_EQ(store.GetInt("PersonalAdsSave"), 0);  // stored at once
    run.Click(run.Parts().SettingsContinueButton);
    EXPECT_FALSE(run.ads->HasUserConsent());
    EXPECT_EQ(store.GetInt("PersonalAdsSave"), 0);
    EXPECT_EQ(store.GetInt("PersonalContentSave"), 1);
    EXPECT_EQ(run.SceneName(), "Splash");
}

// Refusing changes what the adverts may use, not whether they start: the controller is initialized
// without consent and the game goes on.
TEST_F(ConsentTest, RejectAllStoresBothOffAndStartsTheGameAnyway) {
    ConsentRun run(store);
    run.Click(run.Parts().MainRejectButton);
    EXPECT_FALSE(run.ads->HasUserConsent());
    EXPECT_EQ(store.GetInt("PersonalAdsSave"), 0);
    EXPECT_EQ(store.GetInt("PersonalContentSave"), 0);
    EXPECT_TRUE(run.ads->IsInited());
    EXPECT_EQ(run.SceneName(), "Splash");
}

TEST_F(ConsentTest, RejectAllTurnsBothTogglesOff) {
    // Without the driver the click doesn't change scene, so the toggles still exist when they are
    // checked. The test has to open the window itself.
    ConsentRun run(store, false);
    run.window->Show();
    run.Click(run.Parts().MainSettingsButton);
    // Confirms that the toggle starts on, so that finding it off afterwards is the work of the
    // button.
    ASSERT_TRUE(run.Parts().SettingsAdsToggle->IsOn());
    run.Click(run.Parts().SettingsRejectButton);
    EXPECT_FALSE(run.Parts().SettingsAdsToggle->IsOn());
    EXPECT_FALSE(run.Parts().SettingsContentToggle->IsOn());
    EXPECT_FALSE(run.WindowShown());
}

// Escape has the same effect as the accept button: consent is given and the first-time key is
// stored, so the window won't return at the next start.
TEST_F(ConsentTest, TheBackKeyAccepts) {
    ConsentRun run(store);
    run.input.InjectKeyDown(Engine::Key::Escape);
    run.world.Frames(2);
    EXPECT_TRUE(run.ads->HasUserConsent());
    EXPECT_EQ(store.GetInt("PrivacyPolicyFirstTime"), 1);
    EXPECT_EQ(run.SceneName(), "Splash");
}

// The stored advert value and the consent it should lead to.
struct LaterStartCase {
    const char* name;
    std::int32_t personalAds;
    bool consent;
};

// Joins the shared store with the test parameter, so the body can fill the store before it builds
// the run.
class LaterStart : public ConsentTest, public ::testing::WithParamInterface<LaterStartCase> {};

TEST_P(LaterStart, SkipsTheWindowAndAppliesTheStoredChoice) {
    // Both keys have to be present for the driver to treat this as a later start; they are set
    // before ConsentRun because its constructor runs the driver's first frame.
    store.SetInt("PrivacyPolicy", 1);
    store.SetInt("PrivacyPolicyFirstTime", 1);
    store.SetInt("PersonalAdsSave", GetParam().personalAds);
    ConsentRun run(store);
    EXPECT_FALSE(run.WindowShown());
    EXPECT_EQ(run.ads->HasUserConsent(), GetParam().consent);
    EXPECT_TRUE(run.analytics->IsInited());
    EXPECT_EQ(run.SceneName(), "Splash");
}

INSTANTIATE_TEST_SUITE_P(StoredChoice, LaterStart,
                         ::testing::Values(LaterStartCase{"Allowed", 1, true},
                                           LaterStartCase{"Refused", 0, false},
                                           // Anything but 1 reads as not allowed.
                                           LaterStartCase{"OddValue", 2, false}),
                         [](const auto& info) { return info.param.name; });

// Joins the two halves: a refusal is stored by one run and read by the next. The block destroys
// the first run, so nothing but the store carries the choice over.
TEST_F(ConsentTest, RejectAllThenALaterStartGivesNoConsent) {
    {
        ConsentRun first(store);
        first.Click(first.Parts().MainRejectButton);
    }
    ConsentRun later(store);
    EXPECT_FALSE(later.WindowShown());
    EXPECT_FALSE(later.ads->HasUserConsent());
    EXPECT_EQ(later.SceneName(), "Splash");
}

TEST_F(ConsentTest, ReopeningShowsTheStoredChoicesAndStaysInTheScene) {
    store.SetInt("PrivacyPolicy", 1);
    store.SetInt("PrivacyPolicyFirstTime", 1);
    // Different values for the two choices show that each toggle reads its own key; equal ones
    // would hide a mix-up.
    store.SetInt("PersonalAdsSave", 0);
    store.SetInt("PersonalContentSave", 1);
    ConsentRun run(store, false);
    auto& reopen = run.world.Create("PrivacyButton");
    auto& button = reopen.AddComponent<Engine::Button>();
    reopen.AddComponent<PrivacyPolicyButton>();  // finds the hidden window itself
    // Gives the new component a frame to start before its button is clicked.
    run.world.Frames(1);
    run.Click(&button);
    ASSERT_TRUE(run.WindowShown());
    run.Click(run.Parts().MainSettingsButton);
    EXPECT_TRUE(run.Parts().SettingsContentToggle->IsOn());
    EXPECT_FALSE(run.Parts().SettingsAdsToggle->IsOn());
    // Changes the refusal to an acceptance. Continue then applies it to the adverts at once,
    // without a restart and without the driver.
    run.Parts().SettingsAdsToggle->SetIsOn(true);
    run.Click(run.Parts().SettingsContinueButton);
    EXPECT_TRUE(run.ads->HasUserConsent());
    EXPECT_EQ(store.GetInt("PersonalAdsSave"), 1);
    EXPECT_NE(run.SceneName(), "Splash");  // no scene change outside the consent scene
}

// The two pages open in the order of the clicks, and opening one leaves the window usable for the
// next.
TEST_F(ConsentTest, PageButtonsOpenOnlyTheAddressesFromTheSettings) {
    ConsentRun run(store);
    run.Click(run.Parts().MainSettingsButton);
    run.Click(run.Parts().SettingsPrivacyPolicyButton);
    run.Click(run.Parts().SettingsLearnMoreButton);
    EXPECT_EQ(run.browser.Opened(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/learn-more"}));
}

TEST_F(ConsentTest, APageWithoutAnAddressOpensNothing) {
    ConsentRun run(store);
    // Emptied after the window was built, so the address must be read from the shared settings at
    // the moment of opening. An empty address ends in a log message, and the browser is not
    // called.
    run.settings.PrivacyPolicyUrl = Engine::Secret();
    Engine::CapturingLogSink log;
    run.window->OpenPrivacyPolicyLink();
    EXPECT_TRUE(run.browser.Opened().empty());
    EXPECT_TRUE(log.Contains("privacy-policy page cannot be opened (no address in the settings)"));
}

}  // namespace
