#pragma once
// The goal's look: the sprites of each goal and bonus goal, the in-level goal counter view, and the goal and
// bonus-goal views of the briefing and start screens. Views keep what they show, so headless runs and tests
// read it; the scene's UI elements draw it.

#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Level;
class LevelConfig;

class GoalsSprites {
public:
    EnumedArray<std::string, LevelGoals> Sprites = EnumedArray<std::string, LevelGoals>::Create();
    const std::string& GetSprite(LevelGoals goal) const { return Sprites.GetValue(goal); }
};

class BonusGoalsSprites {
public:
    EnumedArray<std::string, LevelBonusGoals> Sprites = EnumedArray<std::string, LevelBonusGoals>::Create();
    const std::string& GetSprite(LevelBonusGoals goal) const { return Sprites.GetValue(goal); }
};

// The goal counter in the level UI: icon, "current/target" and a slider.
class GoalCounterView : public Engine::Component, public IInitializable {
public:
    GoalsSprites _goalSprites;
    // The flying-icon behaviour of each goal kind; only the level's one is enabled.
    EnumedArray<Engine::Component*, LevelGoals> _flyingThings =
        EnumedArray<Engine::Component*, LevelGoals>::Create();

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void OnDestroy() override { _subscription.Reset(); }

    const std::string& CountText() const { return _countText; }
    const std::string& Icon() const { return _icon; }
    float SliderValue() const { return _sliderValue; }
    float SliderMax() const { return _sliderMax; }

private:
    void ShowCount(int current, int target);

    std::string _countText;
    std::string _icon;
    float _sliderValue = 0.0f;
    float _sliderMax = 1.0f;
    Level* _level = nullptr;
    Engine::Subscription _subscription;
};

// The goal icon and target number (briefing, start screen).
class GoalView : public Engine::Component {
public:
    GoalsSprites _goalsSprites;

    void Show(const LevelConfig& config);

    const std::string& GoalImage() const { return _goalImage; }
    const std::string& CountText() const { return _countText; }

private:
    std::string _goalImage;
    std::string _countText;
};

// The bonus goal's icon; without a bonus goal the object that announces one is hidden.
class BonusGoalView : public Engine::Component {
public:
    BonusGoalsSprites _goalsSprites;
    Engine::GameObject* _addGoalObject = nullptr;

    void Show(const LevelConfig& config);

    const std::string& GoalImage() const { return _goalImage; }

private:
    std::string _goalImage;
};

}  // namespace Zuzuvidi
