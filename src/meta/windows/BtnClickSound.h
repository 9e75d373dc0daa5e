#pragma once
// Plays the interface's click sound whenever the button on its object is tapped.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi::UI {

class UISounds;

class BtnClickSound : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _click.Reset(); }

private:
    UISounds* _uISounds = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
