#pragma once
// The final prize of a finished adventure run: Glimbleberries, Sugar and auto-delivery boosters, halved once
// a prize was collected before. Its button pays, remembers the collection and returns to the map as a win.

#include "engine/Event.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class Level;
class ProgressManager;
class ResourceStorage;

class WinAdventurePopup : public UI::BaseWindow {
public:
    // Set on the scene.
    Engine::Button* continuebutton = nullptr;
    Engine::Text* glimbleberryText = nullptr;
    Engine::Text* sugarText = nullptr;
    Engine::Text* boosterText = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;
    void OnBackButtonClick() override { OnContinueClick(); }

    void OnContinueClick();

    const Adventure::FinalPrize& Prize() const { return _prize; }

private:
    Adventure::FinalPrize _prize;
    bool _paid = false;
    ResourceStorage* _wallet = nullptr;
    ProgressManager* _progress = nullptr;
    Level* _level = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi
