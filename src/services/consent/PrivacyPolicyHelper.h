#pragma once
// The privacy window: asks the player, once, to accept or reject personalised content and personalised ads,
// and can be reopened later to change the choice. The choices are preference entries; the ad choice goes to
// the ad network as its has-user-consent flag. The two page addresses (privacy policy, learn more) come from
// the settings and nowhere else.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class BrowserOpener;
class Button;
class GameObject;
class PreferenceStore;
class Toggle;
struct Settings;
}  // namespace Engine

namespace Zuzuvidi {

class KorvaneAdsController;

// The objects of the window the helper drives (any may be absent).
struct PrivacyPolicyWindowParts {
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* MainScreen = nullptr;
    Engine::Button* MainAcceptButton = nullptr;
    Engine::Button* MainRejectButton = nullptr;
    Engine::Button* MainSettingsButton = nullptr;
    Engine::GameObject* SettingsScreen = nullptr;
    Engine::Button* SettingsContinueButton = nullptr;
    Engine::Button* SettingsRejectButton = nullptr;
    Engine::Button* SettingsPrivacyPolicyButton = nullptr;
    Engine::Button* SettingsLearnMoreButton = nullptr;
    Engine::Toggle* SettingsContentToggle = nullptr;
    Engine::Toggle* SettingsAdsToggle = nullptr;
};

class PrivacyPolicyHelper : public Engine::Component {
public:
    static constexpr std::string_view PersonalAdsSaveKey = "PersonalAdsSave";
    static constexpr std::string_view PersonalContentSaveKey = "PersonalContentSave";
    static constexpr std::string_view FirstTimeSaveKay = "PrivacyPolicyFirstTime";

    explicit PrivacyPolicyHelper(PrivacyPolicyWindowParts parts = {}) : _parts(parts) {}

    void Construct(Engine::Container& container) override;
    // Wires the window's buttons and toggles to the operations below.
    void Awake() override;
    void OnDestroy() override { _wiring.Clear(); }

    // Sets the screens up, then shows the window (its object).
    void Show();
    void Hide();
    // The choices from the store once the player has decided; on the first showing both start on (and are
    // stored so). Shows the first page.
    void SetupScreens();
    void ShowMainScreen(int openId);
    void ShowSettingsScreen(int openId);
    void ShowSettingsScreen();
    void ShowInfoScreen();
    void OnSettingsPersonalisedContentToggle();
    void OnSettingsPersonalisedAdsToggle();
    void PrivacyPolicyAccepted();
    void PrivacyPolicyRejectAll();
    void OpenLearnMoreLink();
    void OpenPrivacyPolicyLink();

    bool GetSavedWithPersonalAds() const;
    bool WithPersonalisedAds() const { return withPersonalisedAds; }
    bool WithPersonalisedContent() const { return withPersonalisedContent; }
    int OpenId() const { return openId; }
    const PrivacyPolicyWindowParts& Parts() const { return _parts; }

    Engine::Event<> OnPrivacyPolicyAccepted;
    Engine::Event<> OnPrivacyPolicyRejected;
    // After the window was shown or hidden, for a scene that keeps track of its open windows.
    Engine::Event<> OnShown;
    Engine::Event<> OnHidden;

private:
    void Decided();
    void SetToggles();
    void ShowPages(bool main, bool settings);
    void OpenPage(const std::string& address, std::string_view page);

    PrivacyPolicyWindowParts _parts;
    Engine::PreferenceStore* _store = nullptr;
    KorvaneAdsController* _ads = nullptr;
    const Engine::Settings* _settings = nullptr;
    Engine::BrowserOpener* _browser = nullptr;
    Engine::Subscriptions _wiring;
    int openId = 0;
    bool withPersonalisedContent = true;
    bool withPersonalisedAds = true;
};

// Stored "PersonalAdsSave" is 1 (any other value or none reads as not allowed).
bool SavedWithPersonalAds(const Engine::PreferenceStore& store);

}  // namespace Zuzuvidi
