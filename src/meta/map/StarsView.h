#pragma once
// A row of stars of which the first few are lit: Show(n) turns on the first n and off the rest; a lit star
// that shines plays its shine once.

#include <vector>

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi {

class MapCounterPulse;

class StarsView : public Engine::Component {
public:
    struct Star {
        Engine::GameObject* object = nullptr;
        MapCounterPulse* shine = nullptr;  // may be absent
    };
    std::vector<Star> _stars;

    void Show(int num);
};

}  // namespace Zuzuvidi
