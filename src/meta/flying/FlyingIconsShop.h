#pragma once
// A fixed set of icons on a screen that fly, when a product is granted, from where they stand to their
// finish points (one each; a counter or a button), and hide as they land. Each icon rests half a second
// first; the finish is read once, when its flight begins. Switching the component off puts every icon back
// at its start, hidden.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi {

class FlyingIconsShop : public Engine::Component {
public:
    static constexpr double RestBeforeFlight = 0.5;

    // Authored settings: UI objects (with RectTransforms), an icon and its finish point at each index.
    float _duration = 1.0f;
    float _height = 2.0f;  // arc height in hundreds of canvas units
    std::vector<Engine::GameObject*> _icons;
    std::vector<Engine::GameObject*> _finishPoints;

    void Awake() override;
    void OnDisable() override;

    // Starts every icon's flight; nothing while the component's object is inactive.
    virtual void ShowIcons();

    int Flying() const { return _flying; }
    const std::vector<Engine::Vector2>& StartPositions() const { return _startPositions; }

protected:
    virtual Engine::Routine StartFly(std::size_t index);

private:
    void RecordStarts();

    std::vector<Engine::Vector2> _startPositions;
    int _flying = 0;
};

}  // namespace Zuzuvidi
