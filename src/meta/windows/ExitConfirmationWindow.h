#pragma once
// Asked before leaving or restarting a level that costs a life: the confirming button hides the window and
// then exits or restarts; the hide button (and the back key) closes it, back in the pause menu.

#include "engine/Event.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {
class Level;
}

namespace Zuzuvidi::UI {

class ExitConfirmationWindow : public BaseWindow {
public:
    Engine::Button* _exitButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowExit();
    void ShowRestart();

private:
    enum class Choice { None, Exit, Restart };
    void ShowFor(Choice choice);
    void OnConfirm();

    Level* _level = nullptr;
    Choice _choice = Choice::None;
    Engine::Subscription _confirm;
};

}  // namespace Zuzuvidi::UI
