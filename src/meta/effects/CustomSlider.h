#pragma once
// A progress bar with its "current/max" caption (a quest's count, an upgrade's delivery).

#include "engine/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Zuzuvidi {

class CustomSlider : public Engine::Component {
public:
    Engine::Text* textField = nullptr;
    Engine::Slider* _slider = nullptr;

    // A non-positive maximum shows an empty bar rather than dividing by it.
    void SetSlider(float currentValue, float maxValue);
};

}  // namespace Zuzuvidi
