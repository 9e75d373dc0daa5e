#pragma once
// The map's settings: the sound and music switches, the assist options (the slower game, dish shapes, larger
// text, which resizes the texts at once), and the language, chosen in an inner window of language toggles
// (the current language's toggle is on; turning another on switches the game's language). The back key
// closes the inner window first.

#include <vector>

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Input;
class PreferenceStore;
class Screen;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class LanguageToggle;
}

namespace Zuzuvidi::UI {

class Switcher;
class UISounds;
class WindowStack;
struct WindowEvents;

class SettingsPopup : public BaseWindow {
public:
    Engine::Button* closeButton = nullptr;
    Switcher* soundSwitcher = nullptr;
    Switcher* musicSwitcher = nullptr;
    Switcher* slowGameSwitcher = nullptr;
    Switcher* dishShapesSwitcher = nullptr;
    Switcher* largerTextSwitcher = nullptr;
    std::vector<LanguageToggle*> languagesToggles;
    Engine::Button* languagesButton = nullptr;
    BaseWindow* languagesPopup = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _whileOpen.Clear(); }
    void OnDestroy() override;
    void OnBackButtonClick() override;

private:
    UISounds* _sounds = nullptr;
    Engine::PreferenceStore* _store = nullptr;
    Engine::Screen* _screen = nullptr;
    Nixa::Localization::LocalizationManager* _localization = nullptr;
    Engine::Subscriptions _clicks;
    Engine::Subscriptions _whileOpen;
};

// The map's settings button: opens the settings. A "double" button also hides its icon while any other
// window is open (it counts the windows shown and hidden since it started).
class SettingsBtn : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    bool _isDoubleBtn = false;
    Engine::GameObject* _image = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    int WindowsCount() const { return _windowsCount; }

private:
    SettingsPopup* _settings = nullptr;
    WindowEvents* _events = nullptr;
    int _windowsCount = 0;
    Engine::Subscriptions _subscriptions;
};

// The back key on the map with no window open asks whether to quit; pressed again it hides the question.
// Yes quits the game, no hides the question.
class ExitDetector : public Engine::Component {
public:
    Engine::GameObject* confirmationPopup = nullptr;
    Engine::Button* yesButton = nullptr;
    Engine::Button* noButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { _clicks.Clear(); }

    bool IsQuitting() const { return _isQuitting; }
    void QuitApplication();
    void HideConfirmationPopup();

private:
    bool _isQuitting = false;
    Engine::Input* _input = nullptr;
    WindowStack* _stack = nullptr;
    Engine::Subscriptions _clicks;
};

}  // namespace Zuzuvidi::UI
