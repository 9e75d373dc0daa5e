#pragma once
// The pause menu of a level: back to the map, retry, the sound and music switches, and its hide button, which
// resumes play. In the first three levels of restaurant 1 leaving and retrying cost no life and go at once;
// elsewhere the exit confirmation asks first. The pause button, the back key during play and the app going to
// the background all pause the level and open it.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Input;
}  // namespace Engine

namespace Zuzuvidi {
class Level;
}

namespace Zuzuvidi::UI {

class ExitConfirmationWindow;
class Switcher;
class UISounds;
class WindowStack;

class PausePopup : public BaseWindow {
public:
    Engine::Button* mapButton = nullptr;
    Engine::Button* retryButton = nullptr;
    Switcher* soundSwitcher = nullptr;
    Switcher* musicSwitcher = nullptr;

    Engine::Event<> OnClosePauseEvent;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _switches.Clear(); }
    void OnDestroy() override;

    void Hide() override;
    void OnBackButtonClick() override;
    void OnMapButtonClick();
    void OnRetryButtonClick();

private:
    bool LeavesAtOnce() const;

    Level* _level = nullptr;
    ExitConfirmationWindow* _confirmationWindow = nullptr;
    UISounds* _sounds = nullptr;
    Engine::Subscriptions _clicks;
    Engine::Subscriptions _switches;
};

// Pauses the level and opens the pause menu: from its button, the back key while playing, and the app going
// to the background while playing.
class PauseButton : public Engine::Component {
public:
    Engine::Button* button = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { _click.Reset(); }

    void PauseLevel();

private:
    Level* _level = nullptr;
    PausePopup* _popup = nullptr;
    Engine::Input* _input = nullptr;
    WindowStack* _stack = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
