#pragma once
// Moves an object from one point towards another at a steady speed, frame by frame, until it is within
// ArrivalDistance of the target.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Zuzuvidi {

class FoodAnimator : public Engine::Component {
public:
    static constexpr float ArrivalDistance = 0.02f;

    // Authored: units per second.
    float _speed = 1.0f;

    void Update() override;

    void AnimateTrajectory(Engine::GameObject& object, Engine::Vector3 from, Engine::Vector3 to);
    bool IsMoving(const Engine::GameObject& object) const;

private:
    struct Move {
        Engine::GameObject* Object;
        Engine::Vector3 Target;
    };
    std::vector<Move> _moves;
};

}  // namespace Zuzuvidi
