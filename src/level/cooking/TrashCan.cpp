/*
 * Reacts to the level-wide event for thrown-away dishes. Every can hears every dish, so each
 * filters by the slot's own can before it plays its animation and fires one of its two scene
 * events.
 */
#include "level/cooking/TrashCan.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void TrashCan::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _level = &container.Get<Level>();
}

void TrashCan::Start() {
    _animation = GetGameObject().GetComponentInChildren<Engine::SkeletonAnimation>(true);
    _subscriptions += _events->MoveToTrashHandler.Subscribe([this](FoodSlot& slot) { OnMoveToTrash(slot); });
}

// A slot with no can set passes the filter in every can.
void TrashCan::OnMoveToTrash(FoodSlot& slot) {
    // With several cans in a kitchen, each answers for the slots that throw into it.
    if (slot._trash != nullptr && slot._trash != this) {
        return;
    }
    // Recorded even when there is no skeleton to play it on.
    _playedAnimation = _clickState;
    if (_animation != nullptr && _animation->HasSkeleton() && !_clickState.empty()) {
        _animation->GetSkeleton().SetAnimation(0, _clickState, false);
    }
    // HasConfig is checked first, so a level without a config takes the plain event.
    const bool noTrash = _level->HasConfig() && _level->Config().LevelBonusGoal() == LevelBonusGoals::NoTrash;
    if (noTrash) {
        _failBonusGoalEvent.Invoke();
    } else {
        _useTrashCanEvent.Invoke();
    }
}

}  // namespace Zuzuvidi
