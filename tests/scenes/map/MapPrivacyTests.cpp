// The privacy choice reopened from the map's settings window: the window shows the stored choices, and what
// the player picks there is stored and handed to the ad network at once, without leaving the map.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "scenes/bot/Bot.h"
#include "scenes/offers/OffersSeenToday.h"
#include "scenes/windows/LevelWindowsFixture.h"
#include "services/ads/KorvaneAdsController.h"
#include "services/consent/PrivacyPolicyHelper.h"

namespace {

using namespace Zuzuvidi;

constexpr const char* PrivacyWindowName = "PrivacyPolicy";
const std::string PrivacySettingsPage = "Panel/SettingsScreen/";

// A player who accepted on the first start after switching personalised content off.
class MapPrivacy : public ::testing::Test {
protected:
    void SetUp() override {
        auto& store = f.session->Store();
        store.SetInt("PrivacyPolicy", 1);
        store.SetInt(PrivacyPolicyHelper::FirstTimeSaveKay, 1);
        store.SetInt(PrivacyPolicyHelper::PersonalAdsSaveKey, 1);
        store.SetInt(PrivacyPolicyHelper::PersonalContentSaveKey, 0);
        f.session->Ads().SetHasUserConsent(true);
        OffersTest::OffersSeenToday(*f.session);
        f.session->LoadMap();
        f.session->Advance(1.0);
        mapScene = f.SceneName();
    }

    // Gear, then Privacy, then the window's settings page.
    void OpenPrivacySettings() {
        f.Tap(*Bot::FindSceneObject(f.session->World(), "MapUI/Map/TopPanel/Settings"));
        f.session->Advance(0.3);
        ASSERT_EQ(f.Top(), "SettingsPopup");
        f.Press("SettingsPopup", "Privacy");
        ASSERT_EQ(f.Top(), PrivacyWindowName);
        f.Press(PrivacyWindowName, "Panel/MainScreen/Settings");
        ASSERT_TRUE(Shown("/Panel/SettingsScreen"));
    }
    // A part of the privacy window ("/Panel/MainScreen"), or the window itself ("").
    bool Shown(const std::string& part) {
        const auto* object =
            Bot::FindSceneObject(f.session->World(), std::string("MapUI/") + PrivacyWindowName + part);
        return object != nullptr && object->ActiveInHierarchy();
    }
    Engine::Toggle& Toggle(const std::string& name) {
        return *Bot::FindSceneObject(f.session->World(), std::string("MapUI/") + PrivacyWindowName + "/" +
                                                             PrivacySettingsPage + name)
                    ->GetComponent<Engine::Toggle>();
    }
    int Stored(std::string_view key) { return f.session->Store().GetInt(key); }
    void ExpectStillOnTheMapUnderTheSettings() {
        EXPECT_EQ(f.Top(), "SettingsPopup");
        EXPECT_FALSE(Shown(""));
        f.session->Advance(1.0);
        EXPECT_EQ(f.SceneName(), mapScene);
    }

    WindowsTest::LevelWindowsFixture f;
    std::string mapScene;
};

// Over the map the window's backdrop dims the map as the settings window's does, instead of the first
// start's opaque one.
TEST_F(MapPrivacy, OverTheMapTheBackdropDimsTheMapLikeTheOtherWindows) {
    OpenPrivacySettings();
    const auto backdrop = [&](const std::string& window) {
        return Bot::FindSceneObject(f.session->World(), "MapUI/" + window)
            ->GetComponent<Engine::Image>()
            ->GetColor();
    };
    const Engine::Color privacy = backdrop(PrivacyWindowName);
    const Engine::Color settings = backdrop("SettingsPopup");
    EXPECT_LT(privacy.a, 1.0f);
    EXPECT_EQ(privacy, settings);
}

TEST_F(MapPrivacy, RejectAllIsStoredAndAppliedAndReopeningShowsTheNewChoices) {
    OpenPrivacySettings();
    EXPECT_TRUE(Toggle("Ads").IsOn());
    EXPECT_FALSE(Toggle("Content").IsOn());

    f.Press(PrivacyWindowName, PrivacySettingsPage + "RejectAll");
    EXPECT_EQ(Stored(PrivacyPolicyHelper::PersonalAdsSaveKey), 0);
    EXPECT_EQ(Stored(PrivacyPolicyHelper::PersonalContentSaveKey), 0);
    EXPECT_FALSE(f.session->Ads().HasUserConsent());
    ExpectStillOnTheMapUnderTheSettings();

    f.Escape();  // the settings window
    ASSERT_EQ(f.Top(), "none");
    OpenPrivacySettings();
    EXPECT_FALSE(Toggle("Ads").IsOn());
    EXPECT_FALSE(Toggle("Content").IsOn());
}

// Switching the ads toggle back on and going on hands the network consent; the back key accepts as the
// button does and closes only the privacy window.
TEST_F(MapPrivacy, TheTogglesAreStoredAndAcceptingAppliesThem) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "continue");
        f.session->Ads().SetHasUserConsent(false);
        f.session->Store().SetInt(PrivacyPolicyHelper::PersonalAdsSaveKey, 0);
        OpenPrivacySettings();
        ASSERT_FALSE(Toggle("Ads").IsOn());
        f.Tap(Toggle("Ads").GetGameObject());
        f.session->Advance(0.3);
        EXPECT_EQ(Stored(PrivacyPolicyHelper::PersonalAdsSaveKey), 1);
        EXPECT_FALSE(f.session->Ads().HasUserConsent());  // applied on accepting only
        if (byBackKey) {
            f.Escape();
        } else {
            f.Press(PrivacyWindowName, PrivacySettingsPage + "Continue");
        }
        EXPECT_TRUE(f.session->Ads().HasUserConsent());
        ExpectStillOnTheMapUnderTheSettings();
        f.Escape();  // the settings window
        ASSERT_EQ(f.Top(), "none");
    }
}

}  // namespace
