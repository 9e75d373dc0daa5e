#pragma once
// A character's portrait in a group of toggles; switched on, it raises its own change event.

#include "common/Enums.h"
#include "meta/assists/PortraitToggle.h"

namespace Zuzuvidi::UI {

class GlimbleToggle : public PortraitToggle {
public:
    Engine::Event<GlimbleEnum> OnGlimbleToggleChangedEvent;
    GlimbleEnum glimble = GlimbleEnum::Pottle;

    GlimbleEnum Glimble() const { return glimble; }

protected:
    void OnSwitchedOn() override { OnGlimbleToggleChangedEvent.Invoke(glimble); }
};

}  // namespace Zuzuvidi::UI
