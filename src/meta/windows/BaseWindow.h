#pragma once
// The base of every window: Show opens it (fading in over what is below, whose taps it stops), Hide closes it
// (fading out, then inactive). A window's object holds its whole layout; the window exists from the scene's
// start and Show and Hide only toggle it. The open windows of a scene form a stack: the topmost is drawn on
// top and alone answers the back key (Escape), whose default is the hide button's action. On a portrait
// screen a window is scaled up to fill the screen's width (PortraitFit.h).

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"

namespace Engine {
class Button;
class Input;
}  // namespace Engine

namespace Zuzuvidi::UI {

struct WindowEvents;
class WindowStack;

class BaseWindow : public Engine::Component {
public:
    // Sorting order of the first window of a scene; each window opened over it is drawn above.
    static constexpr int SortingBase = 100;
    // Real seconds of the fade in and out (windows open while the game's clock stands still).
    static constexpr float FadeSeconds = 0.15f;

    // Set on the scene (optional): buttons that close the window.
    Engine::Button* _hideButton = nullptr;
    Engine::Button* _secondHideButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual void OnBackButtonClick();
    virtual void Show();
    virtual void Hide();

    bool IsOpened() const { return _isOpened; }
    // The window's name as scripts and logs know it (its object's name: "WinWindow").
    const std::string& WindowName() const;

protected:
    WindowStack& Stack() const { return *_stack; }

private:
    void FadeTo(float alpha, bool deactivateAtEnd);
    void WireHideButtons();
    // Scales the window up on a portrait screen (PortraitFit.h); 1 on a landscape one.
    void FitToScreen();

    bool _isOpened = false;
    WindowStack* _stack = nullptr;
    WindowEvents* _events = nullptr;
    Engine::Input* _input = nullptr;
    Engine::Canvas* _canvas = nullptr;
    Engine::CanvasGroup* _group = nullptr;
    Engine::TweenId _fade = 0;
    Engine::Vector2 _fittedFor{-1.0f, -1.0f};  // the screen size the window was last fitted to
    Engine::Subscription _hideClick;
    Engine::Subscription _secondHideClick;
};

// Puts a window on its object with what every window needs: a canvas of its own, drawn and hit-tested above
// the windows opened before it, and a group that fades it.
template <typename T, typename... Args>
T& AddWindow(Engine::GameObject& object, Args&&... args) {
    object.AddComponent<Engine::Canvas>().SetOverrideSorting(true);
    object.AddComponent<Engine::CanvasGroup>();
    return object.AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace Zuzuvidi::UI
