#pragma once
// An on/off control on a button: a tap flips it and raises OnSwitcherActivated with the new state; while off
// it shows its "off" mark (a slash over the icon) and plays the switch sound of the new state.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi::UI {

class UISounds;

class Switcher : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    Engine::GameObject* offMark = nullptr;

    Engine::Event<bool> OnSwitcherActivated;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }
    // Shows a state without raising the event.
    void InitSwitch(bool isOn);
    bool IsOn() const { return _isOn; }

private:
    UISounds* _sounds = nullptr;
    bool _isOn = true;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
