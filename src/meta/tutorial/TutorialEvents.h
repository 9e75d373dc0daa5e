#pragma once
// The events of one scene's tutorial, bound in that scene's container: the next buttons of the dialog
// announce a tap here and only the current text step listens.

#include "engine/Event.h"

namespace Zuzuvidi::Tutorial {

struct TutorialEvents {
    // Any next button of the tutorial was tapped.
    Engine::Event<> NextClickHandler;
};

}  // namespace Zuzuvidi::Tutorial
