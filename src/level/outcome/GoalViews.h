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

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Zuzuvidi {
struct LevelEvents;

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

// The goal counter in the level UI: icon, "current/target" and a slider; a count past the target shows
// the target.
class GoalCounterView : public Engine::Component, public IInitializable {
public:
    GoalsSprites _goalSprites;
    // Authored UI elements (each optional).
    Engine::Slider* _slider = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::Image* _iconImage = nullptr;
    // The flying-icon behaviour of each goal kind; only the level's one is enabled.
    EnumedArray<Engine::Component*, LevelGoals> _flyingThings =
        EnumedArray<Engine::Component*, LevelGoals>::Create();

    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void OnDestroy() override { _subscription.Reset(); }

    const std::string& CountText() const { return _shownCount; }
    const std::string& Icon() const { return _icon; }
    float SliderValue() const { return _sliderValue; }
    float SliderMax() const { return _sliderMax; }

private:
    void ShowCount(int current, int target);

    std::string _shownCount;
    std::string _icon;
    float _sliderValue = 0.0f;
    float _sliderMax = 1.0f;
    Level* _level = nullptr;
    LevelEvents* _events = nullptr;
    Engine::Subscription _subscription;
};

// The goal icon and target number (briefing, start screen).
class GoalView : public Engine::Component {
public:
    GoalsSprites _goalsSprites;
    Engine::Image* _goalImage = nullptr;
    Engine::Text* _countText = nullptr;

    void Show(const LevelConfig& config);

    const std::string& GoalImage() const { return _shownGoal; }
    const std::string& CountText() const { return _shownCount; }

private:
    std::string _shownGoal;
    std::string _shownCount;
};

// The bonus goal's icon; without a bonus goal the object that announces one is hidden.
class BonusGoalView : public Engine::Component {
public:
    BonusGoalsSprites _goalsSprites;
    Engine::Image* _goalImage = nullptr;
    Engine::GameObject* _addGoalObject = nullptr;

    void Show(const LevelConfig& config);

    const std::string& GoalImage() const { return _shownGoal; }

private:
    std::string _shownGoal;
};

}  // namespace Zuzuvidi
