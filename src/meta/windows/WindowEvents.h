#pragma once
// The run's notices of windows opening and closing, whatever their scene: the settings button hides its icon
// while other windows are open, and the simulator's log names every window shown and hidden. Bound in the
// project container, so two runs in one process never hear each other.

#include "engine/Event.h"

namespace Zuzuvidi::UI {

class BaseWindow;

struct WindowEvents {
    Engine::Event<BaseWindow&> ShowHandler;
    Engine::Event<BaseWindow&> HideHandler;
};

}  // namespace Zuzuvidi::UI
