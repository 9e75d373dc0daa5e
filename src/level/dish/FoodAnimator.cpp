/*
 * Keeps a list of moves that Update advances by speed times frame time. AnimateTrajectory places
 * the object at its start and queues the move; a finished move leaves the list, which is what
 * IsMoving looks at.
 */
#include "level/dish/FoodAnimator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Zuzuvidi {

void FoodAnimator::AnimateTrajectory(Engine::GameObject& object, Engine::Vector3 from, Engine::Vector3 to) {
    object.GetTransform().SetPosition(from);
    // An object has at most one move: a new one replaces the old, so two targets never pull at it.
    std::erase_if(_moves, [&object](const Move& m) { return m.Object == &object; });
    _moves.push_back({&object, to});
}

bool FoodAnimator::IsMoving(const Engine::GameObject& object) const {
    return std::any_of(_moves.begin(), _moves.end(),
                       [&object](const Move& m) { return m.Object == &object; });
}

void FoodAnimator::Update() {
    const float step = _speed * GetTime().DeltaTime();
    std::erase_if(_moves, [step](const Move& move) {
        if (move.Object->IsDestroyed()) {
            return true;
        }
        Engine::Transform& transform = move.Object->GetTransform();
        const Engine::Vector3 position = transform.Position();
        const Engine::Vector3 offset = move.Target - position;
        const float distance = offset.Length();
        if (distance < ArrivalDistance) {
            return true;
        }
        // Landing exactly avoids overshoot: with 0.05 left and a step of 0.1, the object goes to
        // the target.
        if (distance <= step) {
            transform.SetPosition(move.Target);
            return true;
        }
        transform.SetPosition(position + offset * (step / distance));
        return (move.Target - transform.Position()).Length() < ArrivalDistance;
    });
}

}  // namespace Zuzuvidi
