#pragma once
// A fixed set of icons on a screen that fly, when a product is granted, from where they stand to their
// finish points (one each; a counter or a button), and hide as they land. Each icon rests half a second
// first; the finish is read once, when its flight begins. Switching the component off puts every icon back
// at its start, hidden.
//
// An icon's start is kept as its place in its parent (its anchored position), so a screen laid out again
// for another window size still starts its icons where they stand. A second grant while icons are in the
// air starts each of them again from its start.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Engine {
class AudioSource;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi {

class FlyingIconsShop : public Engine::Component {
public:
    static constexpr double RestBeforeFlight = 0.5;

    // Authored settings: UI objects (with RectTransforms), an icon and its finish point at each index.
    float _duration = 1.0f;
    float _height = 2.0f;  // arc height in hundreds of canvas units
    std::vector<Engine::GameObject*> _icons;
    std::vector<Engine::GameObject*> _finishPoints;
    Engine::AudioSource* _spawnSound = nullptr;  // optional: once as the icons appear
    Engine::AudioSource* _goalSound = nullptr;   // optional: as each icon lands

    void Awake() override;
    void OnDisable() override;

    // Starts every icon's flight; nothing while the component's object is inactive.
    virtual void ShowIcons();

    // Icons in the air or resting before their flight.
    int Flying() const { return _flying; }

protected:
    virtual Engine::Routine StartFly(std::size_t index);

private:
    void RecordStarts();
    void PutBack(std::size_t index);

    std::vector<Engine::Vector2> _startPositions;  // anchored positions
    std::vector<Engine::RoutineId> _flights;       // 0: the icon is not flying
    int _flying = 0;
};

}  // namespace Zuzuvidi
