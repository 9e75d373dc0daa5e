/*
 * Applies upgrade grades and component locks to scene objects. ActionByGrade and ObjectLocker wait
 * for the level-initialise event and hold a subscription that is dropped on destruction, while
 * CheckCountUpgrade does its work directly in Start. The restaurant number comes from the Level,
 * and the grades from ProgressManager.
 */
#include "meta/upgrades/UpgradeGradeComponents.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

void ActionByGrade::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
    _flow = &container.Get<LevelFlowEvents>();
}

void ActionByGrade::Start() {
    _subscription = _flow->LevelInitializeHandler.Subscribe([this] { OnLevelInitialize(); });
}

void ActionByGrade::OnLevelInitialize() {
    _grade = 0;
    const int restNum = _level->Restaraunt();
    if (_foodComponent.Enabled()) {
        _grade = _progressManager->GetFoodLevel(restNum, _foodComponent.Value());
    }
    // Runs after the food lookup so that its result replaces the food grade.
    if (_upgradeItem.Enabled()) {
        _grade = _progressManager->GetUpgradeLevel(restNum, _upgradeItem.Value());
    }
    // With three actions, grades 0 to 2 can run one and grade 3 is ignored. An empty slot in the
    // list is skipped as well.
    if (_grade >= 0 && static_cast<std::size_t>(_grade) < _gradeEvents.size()) {
        if (const auto& action = _gradeEvents[static_cast<std::size_t>(_grade)]) {
            action();
        }
    }
}

void CheckCountUpgrade::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void CheckCountUpgrade::Start() {
    _grade = _upgradeItem ? _progressManager->GetItemUpgradeLevel(_level->Restaraunt(), *_upgradeItem) : 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] != nullptr) {
            // Grade 2 shows objects 0, 1 and 2 and hides the rest. Without an item the grade is 0,
            // so just the first stays visible.
            objects[i]->SetActive(_grade >= static_cast<int>(i));
        }
    }
}

void ObjectLocker::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    _subscription =
        container.Get<LevelFlowEvents>().LevelInitializeHandler.Subscribe([this] { OnLevelInitialize(); });
}

void ObjectLocker::OnLevelInitialize() {
    // Without a config there is no lock list to consult, so the object keeps its state.
    if (!_level->HasConfig()) {
        return;
    }
    const auto& locked = _level->Config().LockedComponents();
    if (std::find(locked.begin(), locked.end(), _foodComponent) != locked.end()) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace Zuzuvidi
