#include "level/outcome/GoalViews.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "level/Level.h"
#include "level/config/LevelConfig.h"
#include "level/outcome/GoalCounter.h"

namespace Zuzuvidi {

void GoalCounterView::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void GoalCounterView::Initialize() {
    const LevelConfig& config = _level->Config();
    _sliderMax = static_cast<float>(config.LevelTarget());
    _icon = _goalSprites.GetSprite(config.LevelGoal());
    ShowCount(0, config.LevelTarget());
    for (const LevelGoals goal : AllValues<LevelGoals>()) {
        if (auto* flying = _flyingThings.GetValue(goal)) {
            flying->SetEnabled(goal == config.LevelGoal());
        }
    }
    _subscription = GoalCounter::CountChangeHandler.Subscribe(
        [this](int current, int target) { ShowCount(current, target); });
}

void GoalCounterView::ShowCount(int current, int target) {
    _countText = std::to_string(current) + "/" + std::to_string(target);
    _sliderValue = static_cast<float>(current);
}

void GoalView::Show(const LevelConfig& config) {
    _goalImage = _goalsSprites.GetSprite(config.LevelGoal());
    _countText = std::to_string(config.LevelTarget());
}

void BonusGoalView::Show(const LevelConfig& config) {
    if (config.LevelBonusGoal() == LevelBonusGoals::None) {
        _goalImage.clear();
        if (_addGoalObject != nullptr) {
            _addGoalObject->SetActive(false);
        }
        return;
    }
    _goalImage = _goalsSprites.GetSprite(config.LevelBonusGoal());
    if (_addGoalObject != nullptr) {
        _addGoalObject->SetActive(true);
    }
}

}  // namespace Zuzuvidi
