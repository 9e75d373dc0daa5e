#pragma once
// The base of a toggle with a meaning of its own (a language, an assistant): when it wakes it takes the
// Toggle on its object, listens to its changes and joins the toggle group found among its parents, so the
// toggles under one group behave as radio buttons. What a change means is the subclass's.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Toggle;
}

namespace Zuzuvidi {

class CustomToggle : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override { _valueChanged.Reset(); }

    Engine::Toggle* GetToggle() const { return _toggle; }

    // The toggle turned on or off; nothing in the base.
    virtual void ToggleValueChanged(bool /*value*/) {}
    // Turns this toggle on as the group's first choice; nothing in the base.
    virtual void PreSelectToggle() {}

private:
    Engine::Toggle* _toggle = nullptr;
    Engine::Subscription _valueChanged;
};

}  // namespace Zuzuvidi
