#include "level/cooking/TrashCan.h"

#include "engine/Container.h"
#include "level/Level.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

void TrashCan::Construct(Engine::Container& container) {
    _level = container.TryGet<Level>();
}

void TrashCan::Start() {
    _subscriptions += FoodSlot::MoveToTrashHandler.Subscribe([this](FoodSlot& slot) { OnMoveToTrash(slot); });
}

void TrashCan::OnMoveToTrash(FoodSlot& slot) {
    // With several cans in a kitchen, each answers for the slots that throw into it.
    if (slot._trash != nullptr && slot._trash != this) {
        return;
    }
    _playedAnimation = _clickState;
    AnimationPlayed.Invoke(_clickState);
    const bool noTrash = _level != nullptr && _level->HasConfig() &&
                         _level->Config().LevelBonusGoal() == LevelBonusGoals::NoTrash;
    if (noTrash) {
        _failBonusGoalEvent.Invoke();
    } else {
        _useTrashCanEvent.Invoke();
    }
}

}  // namespace Zuzuvidi
