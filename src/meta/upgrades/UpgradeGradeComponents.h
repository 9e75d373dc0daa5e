#pragma once
// Small level-scene parts that turn an upgrade level into something seen or done:
// - ActionByGrade: when the level initialises, runs the action of the grade of its food component or station
//   (the station wins when both are set; neither: action 0); a grade without an action runs nothing.
// - CheckCountUpgrade: on its first frame shows objects 0..grade of its list (object 0 always; each level
// adds
//   one), e.g. the extra shelves of a bigger station.
// - ObjectLocker: when the level initialises, hides its own object when the level locks its food component.

#include <functional>
#include <memory>
#include <vector>

#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class GameObject;
}

namespace Zuzuvidi {

class Level;
class ProgressManager;
class UpgradeShopItem;
struct LevelFlowEvents;

class ActionByGrade : public Engine::Component {
public:
    std::vector<std::function<void()>> _gradeEvents;
    Optional<FoodComponentEnum> _foodComponent;
    Optional<UpgradeEnum> _upgradeItem;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscription = {}; }
    int Grade() const { return _grade; }

private:
    void OnLevelInitialize();

    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    LevelFlowEvents* _flow = nullptr;
    Engine::Subscription _subscription;
    int _grade = 0;
};

class CheckCountUpgrade : public Engine::Component {
public:
    std::shared_ptr<const UpgradeShopItem> _upgradeItem;
    std::vector<Engine::GameObject*> objects;

    void Construct(Engine::Container& container) override;
    void Start() override;
    int Grade() const { return _grade; }

private:
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    int _grade = 0;
};

class ObjectLocker : public Engine::Component {
public:
    FoodComponentEnum _foodComponent = FoodComponentEnum::MainDish;

    void Construct(Engine::Container& container) override;
    void OnDestroy() override { _subscription = {}; }

private:
    void OnLevelInitialize();

    Level* _level = nullptr;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi
