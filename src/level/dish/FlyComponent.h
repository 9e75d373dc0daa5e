#pragma once
// The flight of a sent dish: a copy of the dish on the overlay flies along the shared arc to its target over
// `_duration` seconds, whatever the distance, and the callback runs when it lands.

#include <functional>
#include <string>

#include "common/Optional.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Zuzuvidi {

class AutoDeliveryFX;
class DishView;

class FlyComponent : public Engine::Component {
public:
    // Authored settings.
    float _duration = 3.0f;
    // The arc's peak above the straight line, in hundredths of the position units.
    float _height = 4.0f;
    // The flying copy; created (inactive) as a root object when the component starts and none is set. A
    // skeleton on it (UI or world) takes the dish's skin and animation.
    Engine::GameObject* _flyingCopy = nullptr;
    // The auto-delivery trail on the copy, started for an automatic delivery's flight (it ends when the copy
    // hides); found on the copy when not set.
    AutoDeliveryFX* _autoDeliveryFX = nullptr;
    // The dish view whose look the copy takes; found on the same object when not set.
    DishView* _originalSkeleton = nullptr;
    // Played by the copy; empty: the animation the dish view is playing.
    std::string _defaultFlyingAnimation;
    // Where flights start; switched off: this component's own position.
    Optional<Engine::Transform*> _startTransform;

    void Start() override;

    void FlyToPlate(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery);

    bool IsFlying() const { return _flights > 0; }
    Engine::Vector3 StartPoint() const { return _startPoint; }
    // The copy's look during the current flight.
    const std::string& FlyingAnimation() const { return _flyingAnimation; }
    const std::string& FlyingSkin() const { return _flyingSkin; }

private:
    void Prepare();

    Engine::Vector3 _startPoint;
    std::string _flyingAnimation;
    std::string _flyingSkin;
    int _flights = 0;
    bool _prepared = false;
};

}  // namespace Zuzuvidi
