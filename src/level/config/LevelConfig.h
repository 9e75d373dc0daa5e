#pragma once
// The configuration of one level: clients, dishes, clock, goal and reward. Loaded from a restaurant file (see
// docs/content-format.md), where every rule below is checked, so the level code can rely on them:
//   - at most MaxOrdersForClient dishes per client (Dishes count / ClientNum as a real number not above 3);
//   - the clients of non-regular types counted in ClientTypes fit among ClientNum;
//   - ClientTypesList, when not empty, has ClientNum entries;
//   - no negative counts or times (LevelTime may be 0 or less: the level then has no clock).

#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/EnumedArray.h"
#include "common/Enums.h"

namespace Zuzuvidi {

// Most dishes one client may order.
inline constexpr int MaxOrdersForClient = 3;
// Logged, followed by the config's name, when a level has more dishes than its clients may order.
inline constexpr std::string_view TooManyOrdersLog = "Too many orders in level config ";

class LevelConfig {
public:
    // Every field with its default; designated initialisers keep test configs short:
    //   LevelConfig({.ClientNum = 4, .LevelTarget = 4, .Dishes = {DishEnum::MainDish}})
    struct Init {
        std::string Name{};
        EnumedArray<int, Resource> Reward = EnumedArray<int, Resource>::Create();
        int ClientsForContinue = 0;
        int ClientNum = 1;
        EnumedArray<int, ClientType> ClientTypes = EnumedArray<int, ClientType>::Create();
        int TimeBetweenClients = 0;
        int AddWaitingTime = 0;
        float LevelTime = 0;
        float BonusTime = 0;
        int LevelTarget = 0;
        LevelGoals LevelGoal = LevelGoals::Clients;
        LevelBonusGoals LevelBonusGoal = LevelBonusGoals::None;
        std::vector<DishEnum> Dishes{};
        bool Randomize = false;
        bool NotRandomizeOrdersCount = false;
        std::vector<FoodComponentEnum> LockedComponents{};
        std::vector<ClientType> ClientTypesList{};
    };

    LevelConfig() : LevelConfig(Init{}) {}
    explicit LevelConfig(Init init);

    // The asset name, used in log lines ("Too many orders in level config " + Name()).
    const std::string& Name() const { return _name; }
    // Currency awarded for winning.
    const EnumedArray<int, Resource>& Reward() const { return _reward; }
    // Clients added when the player continues after losing with no clients left.
    int ClientsForContinue() const { return _clientsBonus; }
    int ClientNum() const { return _clientNum; }
    // How many clients of each non-regular type to scatter among the clients; the Regular entry is ignored.
    const EnumedArray<int, ClientType>& ClientTypes() const { return _clientTypes; }
    // Seconds before a client position receives its next client.
    int TimeBetweenClients() const { return _timeBetweenClients; }
    // Seconds added to every client's base patience.
    int AddWaitingTime() const { return _addWaitingTime; }
    // Seconds on the level clock; 0 or less: no clock.
    float LevelTime() const { return _levelTime; }
    // Seconds given back when the player continues after the clock ran out.
    float BonusTime() const { return _bonusTime; }
    int LevelTarget() const { return _target; }
    LevelGoals LevelGoal() const { return _goal; }
    LevelBonusGoals LevelBonusGoal() const { return _bonusGoal; }
    // Every dish ordered in the level, in order.
    const std::vector<DishEnum>& Dishes() const { return _dishes; }
    // Shuffle Dishes at level start.
    bool Randomize() const { return _randomize; }
    // Keep the per-client dish counts in client order instead of shuffling them.
    bool NotRandomizeOrdersCount() const { return _notRandomizeOrdersCount; }
    void SetNotRandomizeOrdersCount(bool value) { _notRandomizeOrdersCount = value; }
    // Components whose sources are locked in this level.
    const std::vector<FoodComponentEnum>& LockedComponents() const { return _lockedComponents; }

    // When not empty, the exact client type of each client in order; replaces ClientTypes.
    std::vector<ClientType> ClientTypesList;

    // More dishes than MaxOrdersForClient per client, as a real-number average.
    bool HasTooManyOrders() const;
    // Clients of non-regular types counted in ClientTypes.
    int SpecialClientsCount() const;

private:
    std::string _name;
    EnumedArray<int, Resource> _reward;
    int _clientsBonus;
    int _clientNum;
    EnumedArray<int, ClientType> _clientTypes;
    int _timeBetweenClients;
    int _addWaitingTime;
    float _levelTime;
    float _bonusTime;
    int _target;
    LevelGoals _goal;
    LevelBonusGoals _bonusGoal;
    std::vector<DishEnum> _dishes;
    bool _randomize;
    bool _notRandomizeOrdersCount;
    std::vector<FoodComponentEnum> _lockedComponents;
};

// Reads and checks one level object. A level without a "name" is named after its place: "<file> <path>".
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, LevelConfig& out);

}  // namespace Zuzuvidi
