/*
 * Connects the settings window to the sounds, the preference store and the localization, and adds
 * the button that opens it and the quit question on the back key. SettingsPopup sets its switches
 * from the stored state on enable and then listens, so a change goes straight to its owner.
 * SettingsBtn can count windows shown and hidden to keep its image out of sight while one is open.
 * ExitDetector acts on the back key only when the window stack is empty.
 */
#include "meta/windows/SettingsPopup.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "meta/windows/Switcher.h"
#include "meta/windows/UISounds.h"
#include "meta/windows/WindowEvents.h"
#include "meta/windows/WindowStack.h"
#include "progress/PlayAssistOptions.h"
#include "services/localization/LanguageToggle.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void SettingsPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _sounds = &container.Get<UISounds>();
    _store = &container.Get<Engine::PreferenceStore>();
    _localization = &container.Get<Nixa::Localization::LocalizationManager>();
    // The screen may be missing from the container; the larger text option is then stored but not
    // applied from here.
    _screen = container.TryGet<Engine::Screen>();
}

void SettingsPopup::Awake() {
    BaseWindow::Awake();
    if (languagesButton != nullptr && languagesPopup != nullptr) {
        _clicks += languagesButton->AddListener([this] { languagesPopup->Show(); });
    }
    if (closeButton != nullptr) {
        _clicks += closeButton->AddListener([this] { Hide(); });
    }
}

void SettingsPopup::OnEnable() {
    // Drops the listeners of the previous enabling, or a reopened window would answer each switch
    // twice.
    _whileOpen.Clear();
    if (soundSwitcher != nullptr) {
        soundSwitcher->InitSwitch(_sounds->IsSound());
        _whileOpen +=
            soundSwitcher->OnSwitcherActivated.Subscribe([this](bool on) { _sounds->SwitchSound(on); });
    }
    if (musicSwitcher != nullptr) {
        musicSwitcher->InitSwitch(_sounds->IsMusic());
        _whileOpen +=
            musicSwitcher->OnSwitcherActivated.Subscribe([this](bool on) { _sounds->SwitchMusic(on); });
    }
    // Each assist option is stored, and flushed, the moment it is switched.
    auto assist = [this](Switcher* switcher, bool isOn, void (*set)(Engine::PreferenceStore&, bool)) {
        if (switcher == nullptr) {
            return;
        }
        switcher->InitSwitch(isOn);
        // The setter is copied into the listener, which runs after this method has returned.
        _whileOpen += switcher->OnSwitcherActivated.Subscribe([this, set](bool on) {
            set(*_store, on);
            _store->Save();
        });
    };
    assist(slowGameSwitcher, PlayAssists::SlowGame(*_store), &PlayAssists::SetSlowGame);
    assist(dishShapesSwitcher, PlayAssists::DishShapes(*_store), &PlayAssists::SetDishShapes);
    assist(largerTextSwitcher, PlayAssists::LargerText(*_store), &PlayAssists::SetLargerText);
    if (largerTextSwitcher != nullptr && _screen != nullptr) {
        // Added after the storing listener, and ignores the new value: the scale is read back from
        // the store, so the option has to be written there first.
        _whileOpen += largerTextSwitcher->OnSwitcherActivated.Subscribe(
            [this](bool) { _screen->SetTextScale(PlayAssists::TextScale(*_store)); });
    }
    const auto current = _localization->CurrentLanguage();
    for (LanguageToggle* toggle : languagesToggles) {
        // The list's toggles wake when the list first shows, so the toggle is taken from the object.
        if (auto* on = toggle->GetGameObject().GetComponent<Engine::Toggle>()) {
            // Set without notifying, so marking the current language does not itself ask for a
            // language switch.
            on->SetIsOnWithoutNotify(toggle->Language() == current);
        }
        _whileOpen += toggle->OnLanguageToggleChangedEvent.Subscribe(
            [this](Engine::SystemLanguage language) { _localization->SwitchLanguage(language); });
    }
    if (languagesPopup != nullptr && languagesPopup->IsOpened()) {
        // The list may have been left open; closing it here keeps OnBackButtonClick from ignoring
        // the key once the settings are reopened.
        languagesPopup->Hide();
    }
}

void SettingsPopup::OnDestroy() {
    _clicks.Clear();
    _whileOpen.Clear();
    BaseWindow::OnDestroy();
}

void SettingsPopup::OnBackButtonClick() {
    // While the language list is open the key is not for this window; otherwise one press could
    // close the settings beneath the list.
    if (languagesPopup != nullptr && languagesPopup->IsOpened()) {
        return;
    }
    BaseWindow::OnBackButtonClick();
}

void SettingsBtn::Construct(Engine::Container& container) {
    _settings = &container.Get<SettingsPopup>();
    _events = &container.Get<WindowEvents>();
}

void SettingsBtn::Start() {
    _windowsCount = 0;
    if (button != nullptr) {
        _subscriptions += button->AddListener([this] { _settings->Show(); });
    }
    // Only a double button tracks the windows; any other leaves its image as it is.
    if (!_isDoubleBtn) {
        return;
    }
    _subscriptions += _events->ShowHandler.Subscribe([this](BaseWindow&) {
        if (_image != nullptr) {
            _image->SetActive(false);
        }
        ++_windowsCount;
    });
    _subscriptions += _events->HideHandler.Subscribe([this](BaseWindow&) {
        // The old count is compared, so the image returns with the last window: with two open, the
        // first hide takes 2 to 1 and shows nothing, the second takes 1 to 0 and shows the image.
        const int before = _windowsCount--;
        if (before == 1 && _image != nullptr) {
            _image->SetActive(true);
        }
    });
}

void ExitDetector::Construct(Engine::Container& container) {
    _input = &container.Get<Engine::Input>();
    _stack = &WindowStack::Of(container);
}

void ExitDetector::Start() {
    if (confirmationPopup != nullptr) {
        confirmationPopup->SetActive(false);
    }
    if (yesButton != nullptr) {
        _clicks += yesButton->AddListener([this] { QuitApplication(); });
    }
    if (noButton != nullptr) {
        _clicks += noButton->AddListener([this] { HideConfirmationPopup(); });
    }
}

void ExitDetector::LateUpdate() {
    // The tests run left to right, so the claim for this frame is made only when the key went down
    // and no window is open.
    if (!_input->GetKeyDown(Engine::Key::Escape) || !_stack->Empty() ||
        !_stack->ClaimBackKey(GetWorld().GetTime().FrameCount())) {
        return;
    }
    // The key works as a switch: one press asks the question, the next withdraws it.
    if (_isQuitting) {
        HideConfirmationPopup();
    } else {
        _isQuitting = true;
        if (confirmationPopup != nullptr) {
            confirmationPopup->SetActive(true);
        }
    }
}

void ExitDetector::HideConfirmationPopup() {
    _isQuitting = false;
    if (confirmationPopup != nullptr) {
        confirmationPopup->SetActive(false);
    }
}

void ExitDetector::QuitApplication() {
    _isQuitting = true;
    Engine::Log::Error("Application Quitting");
    GetWorld().RequestQuit();
}

}  // namespace Zuzuvidi::UI
