#pragma once
// The shared tap rule of the kitchen's tap handlers: every tap fires the click event; a tap less than
// DoubleClickTime after the previous one also fires the double-click event. Taps come from the input layer
// (or a test, or the bot) with the time they happened.

#include <limits>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class TouchArea;
}

namespace Zuzuvidi {

class FoodClickHandler : public Engine::Component {
public:
    static constexpr float DoubleClickTime = 0.5f;

    // Scene events; each handler wires its own target operation to them when it starts.
    Engine::Event<> _clickEvent;
    Engine::Event<> _doubleClickEvent;

    // The world touch area whose taps this handler takes; found on the same object when not set.
    Engine::TouchArea* _touchArea = nullptr;

    // Listens to the touch area, then wires the handler's target operation.
    void Start() override;

    // A tap at `clickTime` seconds (the input layer's tap time). A second call with the same time is the same
    // tap and is ignored.
    void Tap(float clickTime);
    float LastTimeClick() const { return _lastTimeClick; }

protected:
    // Subscribes the target operation to the click events.
    virtual void WireTarget() = 0;

    Engine::Subscriptions _targetSubscriptions;

private:
    // No earlier tap: the first tap is never a double tap.
    float _lastTimeClick = std::numeric_limits<float>::lowest();
    Engine::Subscription _tapSubscription;
};

}  // namespace Zuzuvidi
