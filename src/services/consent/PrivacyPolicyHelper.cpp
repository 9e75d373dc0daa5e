/*
 * Keeps the player's two choices in step between the member flags, the toggles and the preference
 * store. Show() reads the flags from the store and copies them to the toggles; a flipped toggle
 * writes its flag and its entry at once. Accepting or rejecting marks the question as decided,
 * passes the ad choice to the ads controller, hides the window and then raises its event.
 * Construct has to run before these operations, because they dereference _store; the ads
 * controller, settings and browser may be absent.
 */
#include "services/consent/PrivacyPolicyHelper.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/BrowserOpener.h"
#include "engine/settings/Settings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/ads/KorvaneAdsController.h"

namespace Zuzuvidi {

bool SavedWithPersonalAds(const Engine::PreferenceStore& store) {
    return store.GetInt(PrivacyPolicyHelper::PersonalAdsSaveKey) == 1;
}

void PrivacyPolicyHelper::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    _ads = container.TryGet<KorvaneAdsController>();
    _settings = container.TryGet<Engine::Settings>();
    _browser = container.TryGet<Engine::BrowserOpener>();
}

void PrivacyPolicyHelper::Awake() {
    // Skips a part that is null. Each listener captures this, so its subscription goes into
    // _wiring, which OnDestroy clears.
    const auto wire = [this](Engine::Button* button, void (PrivacyPolicyHelper::*operation)()) {
        if (button) {
            _wiring += button->AddListener([this, operation] { (this->*operation)(); });
        }
    };
    wire(_parts.MainAcceptButton, &PrivacyPolicyHelper::PrivacyPolicyAccepted);
    wire(_parts.MainRejectButton, &PrivacyPolicyHelper::PrivacyPolicyRejectAll);
    // ShowSettingsScreen has two overloads; the cast picks the one without an id, which fits the
    // wired signature and leaves openId as it is.
    wire(_parts.MainSettingsButton,
         static_cast<void (PrivacyPolicyHelper::*)()>(&PrivacyPolicyHelper::ShowSettingsScreen));
    wire(_parts.SettingsContinueButton, &PrivacyPolicyHelper::PrivacyPolicyAccepted);
    wire(_parts.SettingsRejectButton, &PrivacyPolicyHelper::PrivacyPolicyRejectAll);
    wire(_parts.SettingsPrivacyPolicyButton, &PrivacyPolicyHelper::OpenPrivacyPolicyLink);
    wire(_parts.SettingsLearnMoreButton, &PrivacyPolicyHelper::OpenLearnMoreLink);
    if (_parts.SettingsContentToggle) {
        _wiring += _parts.SettingsContentToggle->OnValueChanged.Subscribe(
            [this](bool) { OnSettingsPersonalisedContentToggle(); });
    }
    if (_parts.SettingsAdsToggle) {
        _wiring += _parts.SettingsAdsToggle->OnValueChanged.Subscribe(
            [this](bool) { OnSettingsPersonalisedAdsToggle(); });
    }
}

void PrivacyPolicyHelper::Show() {
    // Runs before the object is activated, so the window appears on its main page with the stored
    // choices rather than in the state it was left in.
    SetupScreens();
    GetGameObject().SetActive(true);
    OnShown.Invoke();
}

void PrivacyPolicyHelper::Hide() {
    GetGameObject().SetActive(false);
    OnHidden.Invoke();
}

void PrivacyPolicyHelper::SetupScreens() {
    // The entry stays 0 until Decided() writes 1, so a window hidden without a decision starts
    // over. For example, switching ads off stores 0, but if neither accept nor reject follows, the
    // next Show() stores 1 again.
    if (_store->GetInt(FirstTimeSaveKay) != 0) {
        withPersonalisedContent = _store->GetInt(PersonalContentSaveKey) == 1;
        withPersonalisedAds = _store->GetInt(PersonalAdsSaveKey) == 1;
    } else {
        withPersonalisedContent = true;
        withPersonalisedAds = true;
        _store->SetInt(PersonalContentSaveKey, 1);
        _store->SetInt(PersonalAdsSaveKey, 1);
    }
    SetToggles();
    ShowPages(true, false);
    openId = 0;
}

void PrivacyPolicyHelper::ShowMainScreen(int id) {
    openId = id;
    ShowPages(true, false);
}

void PrivacyPolicyHelper::ShowSettingsScreen(int id) {
    openId = id;
    ShowSettingsScreen();
}

void PrivacyPolicyHelper::ShowSettingsScreen() {
    SetToggles();
    ShowPages(false, true);
}

void PrivacyPolicyHelper::ShowInfoScreen() {
    ShowPages(false, false);
}

void PrivacyPolicyHelper::OnSettingsPersonalisedContentToggle() {
    if (!_parts.SettingsContentToggle) {
        return;
    }
    // The toggle is the source here and the flag and entry follow it. Because this is stored at
    // once, accepting later has no choices left to write.
    withPersonalisedContent = _parts.SettingsContentToggle->IsOn();
    _store->SetInt(PersonalContentSaveKey, withPersonalisedContent ? 1 : 0);
    _store->Save();
}

void PrivacyPolicyHelper::OnSettingsPersonalisedAdsToggle() {
    if (!_parts.SettingsAdsToggle) {
        return;
    }
    withPersonalisedAds = _parts.SettingsAdsToggle->IsOn();
    _store->SetInt(PersonalAdsSaveKey, withPersonalisedAds ? 1 : 0);
    _store->Save();
}

void PrivacyPolicyHelper::PrivacyPolicyAccepted() {
    // Accepting confirms the choices as they stand. With the ads toggle switched off the stored
    // value is 0, so the network gets false even though the accepted event is raised.
    Decided();
    if (_ads) {
        _ads->SetHasUserConsent(GetSavedWithPersonalAds());
    }
    // Hidden before the news goes out: a listener may change the scene, and this window with it.
    Hide();
    OnPrivacyPolicyAccepted.Invoke();
}

void PrivacyPolicyHelper::PrivacyPolicyRejectAll() {
    withPersonalisedContent = false;
    withPersonalisedAds = false;
    // Needs the flags cleared first, since it copies them to the toggles. It does so silently, so
    // the toggle handlers do not run and both entries are written here.
    SetToggles();
    _store->SetInt(PersonalContentSaveKey, 0);
    _store->SetInt(PersonalAdsSaveKey, 0);
    Decided();
    if (_ads) {
        _ads->SetHasUserConsent(false);
    }
    Hide();
    OnPrivacyPolicyRejected.Invoke();
}

void PrivacyPolicyHelper::Decided() {
    _store->SetInt(FirstTimeSaveKay, 1);
    // This one flush also covers entries set just before the call, such as the two zeros of a
    // rejection.
    _store->Save();
}

bool PrivacyPolicyHelper::GetSavedWithPersonalAds() const {
    return SavedWithPersonalAds(*_store);
}

void PrivacyPolicyHelper::OpenLearnMoreLink() {
    // Without settings the address is empty, which OpenPage answers with a warning instead of
    // opening anything.
    OpenPage(_settings ? _settings->LearnMoreUrl.Reveal() : std::string(), "learn-more");
}

void PrivacyPolicyHelper::OpenPrivacyPolicyLink() {
    OpenPage(_settings ? _settings->PrivacyPolicyUrl.Reveal() : std::string(), "privacy-policy");
}

void PrivacyPolicyHelper::OpenPage(const std::string& address, std::string_view page) {
    if (address.empty() || !_browser) {
        Engine::Log::Warning(Engine::Log::Cat("Privacy: the ", page, " page cannot be opened (",
                                              address.empty() ? "no address in the settings" : "no browser",
                                              ")"));
        return;
    }
    _browser->Open(address);
}

void PrivacyPolicyHelper::SetToggles() {
    // Without notifying: showing the choices must not store them again.
    if (_parts.SettingsContentToggle) {
        _parts.SettingsContentToggle->SetIsOnWithoutNotify(withPersonalisedContent);
    }
    if (_parts.SettingsAdsToggle) {
        _parts.SettingsAdsToggle->SetIsOnWithoutNotify(withPersonalisedAds);
    }
}

// The two flags are independent: (true, false) is the main page, (false, true) the settings page,
// and (false, false) hides both, as ShowInfoScreen does.
void PrivacyPolicyHelper::ShowPages(bool main, bool settings) {
    if (_parts.MainScreen) {
        _parts.MainScreen->SetActive(main);
    }
    if (_parts.SettingsScreen) {
        _parts.SettingsScreen->SetActive(settings);
    }
}

}  // namespace Zuzuvidi
