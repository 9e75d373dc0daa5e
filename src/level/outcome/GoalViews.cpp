/*
 * Shows the level's goal in three forms: a live counter with a slider, a plain goal icon with its
 * target, and an optional bonus goal. The counter draws itself once in Initialize and then follows
 * the count event, while the other two change only when Show is called. Each view stores what it
 * shows in fields as well, so a missing widget costs only its own display.
 */
#include "level/outcome/GoalViews.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/config/LevelConfig.h"

namespace Zuzuvidi {

void GoalCounterView::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    _events = &container.Get<LevelEvents>();
}

void GoalCounterView::Initialize() {
    const LevelConfig& config = _level->Config();
    _sliderMax = static_cast<float>(config.LevelTarget());
    _icon = _goalSprites.GetSprite(config.LevelGoal());
    if (_slider != nullptr) {
        // The range is set before ShowCount gives the slider a value, and later counts do not
        // change it.
        _slider->SetRange(0.0f, _sliderMax);
    }
    if (_iconImage != nullptr) {
        _iconImage->SetSprite(_icon);
    }
    ShowCount(0, config.LevelTarget());
    for (const LevelGoals goal : AllValues<LevelGoals>()) {
        // Only the entry for this level's goal stays enabled; goals with no entry are skipped.
        if (auto* flying = _flyingThings.GetValue(goal)) {
            flying->SetEnabled(goal == config.LevelGoal());
        }
    }
    _subscription = _events->CountChangeHandler.Subscribe(
        [this](int current, int target) { ShowCount(current, target); });
}

void GoalCounterView::ShowCount(int current, int target) {
    // Serving past the target reads as the target reached ("2/2"), never as a fraction above one.
    const int shown = target > 0 ? std::min(current, target) : current;
    // For a target of 5, a count of 7 reads "5/5". A target of 0 has no cap, so a count of 3 reads
    // "3/0".
    _shownCount = std::to_string(shown) + "/" + std::to_string(target);
    _sliderValue = static_cast<float>(shown);
    if (_countText != nullptr) {
        _countText->SetText(_shownCount);
    }
    if (_slider != nullptr) {
        // Set without notifying, so the slider's change listeners do not take a progress update
        // for user input.
        _slider->SetValueWithoutNotify(_sliderValue);
    }
}

void GoalView::Show(const LevelConfig& config) {
    _shownGoal = _goalsSprites.GetSprite(config.LevelGoal());
    _shownCount = std::to_string(config.LevelTarget());
    if (_goalImage != nullptr) {
        _goalImage->SetSprite(_shownGoal);
    }
    if (_countText != nullptr) {
        _countText->SetText(_shownCount);
    }
}

void BonusGoalView::Show(const LevelConfig& config) {
    // With no bonus goal the whole object is hidden, and the image keeps its previous sprite.
    if (config.LevelBonusGoal() == LevelBonusGoals::None) {
        _shownGoal.clear();
        if (_addGoalObject != nullptr) {
            _addGoalObject->SetActive(false);
        }
        return;
    }
    _shownGoal = _goalsSprites.GetSprite(config.LevelBonusGoal());
    if (_goalImage != nullptr) {
        _goalImage->SetSprite(_shownGoal);
    }
    // Activated after the sprite is set, which also undoes the hiding by an earlier call without a
    // bonus goal.
    if (_addGoalObject != nullptr) {
        _addGoalObject->SetActive(true);
    }
}

}  // namespace Zuzuvidi
