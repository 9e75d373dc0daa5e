#pragma once
// Where thrown-away dishes go: when a dish lands (0.5 s after it was thrown) the can plays its animation and
// fires the bonus-goal failure when the level's bonus goal is NoTrash, else its plain use event.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Zuzuvidi {
struct LevelEvents;

class FoodSlot;
class Level;

class TrashCan : public Engine::Component {
public:
    // Authored settings.
    std::string _clickState;
    // Scene events.
    Engine::Event<> _useTrashCanEvent;
    Engine::Event<> _failBonusGoalEvent;

    void Construct(Engine::Container& container) override;
    void Start() override;

    const std::string& PlayedAnimation() const { return _playedAnimation; }

private:
    void OnMoveToTrash(FoodSlot& slot);

    Level* _level = nullptr;
    LevelEvents* _events = nullptr;
    Engine::SkeletonAnimation* _animation = nullptr;
    std::string _playedAnimation;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
