#pragma once
// One level's point on the adventure's path map: lit once the level is won, dark while ahead, hidden where
// the truck stands; it shows the level's number.

#include "meta/effects/SwitchableImage.h"

namespace Engine {
class Text;
}

namespace Zuzuvidi {

class AdventureMapPoint : public SwitchableImage {
public:
    // Set on the scene.
    Engine::Text* number = nullptr;

    void SetNumber(int value);
    void Show();
    void Hide();
};

}  // namespace Zuzuvidi
