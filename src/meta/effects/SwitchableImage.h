#pragma once
// A two-state picture: one object shown for "on", another for "off".

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi {

class SwitchableImage : public Engine::Component {
public:
    Engine::GameObject* on = nullptr;
    Engine::GameObject* off = nullptr;

    void TurnOn() { Show(true); }
    void TurnOff() { Show(false); }

private:
    void Show(bool isOn);
};

}  // namespace Zuzuvidi
