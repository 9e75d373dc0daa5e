#pragma once
// The tutorial's buttons: a next button raises the scene's tutorial next event (only the current text step
// listens), the skip button finishes the running tutorial, and TutorialUpgradeShop lists the upgrade shop's
// buy buttons that steps point at by index.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi::Tutorial {

class TutorialController;
struct TutorialEvents;

class NextTutorButton : public Engine::Component {
public:
    explicit NextTutorButton(Engine::Button& button) : _button(button) {}
    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }

private:
    Engine::Button& _button;
    TutorialEvents* _events = nullptr;
    Engine::Subscription _click;
};

class SkipTutorBtn : public Engine::Component {
public:
    SkipTutorBtn(Engine::Button& button, TutorialController& controller)
        : _button(button), _controller(controller) {}
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }

private:
    Engine::Button& _button;
    TutorialController& _controller;
    Engine::Subscription _click;
};

class TutorialUpgradeShop : public Engine::Component {
public:
    std::vector<Engine::Button*> BuyItemButtons;
};

}  // namespace Zuzuvidi::Tutorial
