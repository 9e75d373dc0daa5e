#pragma once
// Shown when leaving an adventure level took its last life: its button returns to the map without taking
// another, where the run starts over.

#include "engine/Event.h"
#include "level/Level.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {

class LoseAdventurePopup : public UI::BaseWindow, public IAdventureLosePopup {
public:
    // Set on the scene.
    Engine::Button* continueButton = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void OnBackButtonClick() override { Exit(); }

    void Show() override { BaseWindow::Show(); }
    void Exit();

private:
    bool _leaving = false;
    Level* _level = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi
