#pragma once
// The money earned in this level. Every delivered dish is priced from its components at the kitchen's food
// levels and added to its client's open bill; the bill (plus a tip, when the client was served quickly) is
// paid when the client is fully served, the bill alone when the client runs out of patience. The bonus-money
// booster doubles what is paid. Listeners hear of the total 1.5 s after its last change.

#include <unordered_map>
#include <vector>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "level/LevelParts.h"

namespace Zuzuvidi {
struct LevelEvents;

class BoostHandler;
class Client;
class ClientsGroup;
class ComboHandler;
class FoodMenu;
class Level;
class ProgressManager;

class MoneyCounter : public Engine::Component, public ILevelMoney {
public:
    // Seconds (scaled) between the last change and MoneyChangeHandler.
    static constexpr float NotifyDelay = 1.5f;
    // A client paid with at least this patience ratio left gets a tip.
    static constexpr float TipProgress = 0.5f;

    // Authored: the tip bonus by combo count, indexed 0..MaxCombo.
    std::vector<int> _tipsMultipliers;

    void Construct(Engine::Container& container) override;
    void Start() override;

    int Money() const override { return _money; }
    // The open bill of a client position (0 when none).
    int Bill(const Client& client) const;
    int ComponentPrice(FoodComponentEnum component) const { return _componentPrices.GetValue(component); }

protected:
    int _money = 0;

private:
    void SetMoney(int money);
    void OnClientTakeDish(Client& client, DishEnum dish);
    void OnClientServiced(Client& client);
    void OnClientUnserviced(Client& client);
    int Multiplier() const;
    int TipBonus(int combo) const;
    Engine::Routine NotifyLater();

    BoostHandler* _boostHandler = nullptr;
    const FoodMenu* _foodMenu = nullptr;
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    ComboHandler* _comboHandler = nullptr;
    EnumedArray<int, FoodComponentEnum> _componentPrices = EnumedArray<int, FoodComponentEnum>::Create();
    std::unordered_map<const Client*, int> _clientsMoney;
    Engine::RoutineId _routine = 0;
    LevelEvents* _events = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
