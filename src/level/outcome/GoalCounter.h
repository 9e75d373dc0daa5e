#pragma once
// The goal counters: one per goal kind in a level scene (the level holds them by LevelGoals); only the one of
// the level's goal kind is initialised, so only it reports progress towards the target.
//   ClientGoalCounter  clients fully served
//   MoneyGoalCounter   the level's money, as the money counter reports it (1.5 s after a change)
//   DishGoalCounter    dishes delivered
//   LikesGoalCounter   clients served while they still had their like

#include "engine/Component.h"
#include "engine/Event.h"
#include "level/LevelParts.h"

namespace Zuzuvidi {
struct LevelEvents;

class Client;
class ClientsGroup;
class FoodMenu;
class Level;
class ProgressManager;

class GoalCounter : public Engine::Component, public ILevelGoalCounter {
public:
    void Construct(Engine::Container& container) override;
    void Initialize() override {}

protected:
    int Target() const;
    void Report(int current);
    void Report(int current, Client& client);

    Level* _level = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    Engine::Subscriptions _subscriptions;
};

class ClientGoalCounter : public GoalCounter {
public:
    void Initialize() override;
};

class MoneyGoalCounter : public GoalCounter {
public:
    void Initialize() override;
};

class DishGoalCounter : public GoalCounter {
public:
    void Initialize() override;
};

class LikesGoalCounter : public GoalCounter {
public:
    void Initialize() override;
    int Likes() const { return _likesNum; }

private:
    int _likesNum = 0;
};

}  // namespace Zuzuvidi
