/*
 * Turns what clients do into the level's money. Start fixes the component prices and subscribes to
 * the clients group; from then on a delivered dish raises that client's entry in the bill map, and
 * either way of leaving empties the entry into the total. Both payments go through SetMoney, which
 * shares one delayed routine for telling listeners. Construct has to run before Start, because
 * Start uses the pointers it fetches.
 */
#include "level/outcome/MoneyCounter.h"

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/boosters/BoostHandler.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenu.h"
#include "level/outcome/ComboHandler.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void MoneyCounter::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _boostHandler = &container.Get<BoostHandler>();
    _foodMenu = &container.Get<FoodMenu>();
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
    _clientsGroup = &container.Get<ClientsGroup>();
    _comboHandler = &container.Get<ComboHandler>();
}

void MoneyCounter::Start() {
    const int restaurant = _level->Restaraunt();
    for (const FoodComponentEnum component : AllValues<FoodComponentEnum>()) {
        // Prices are read once here, so a food level that changes during play does not alter the
        // bills of this level.
        _componentPrices.SetValue(component,
                                  _foodMenu->GetFoodComponentPrice(
                                      component, _progressManager->GetFoodLevel(restaurant, component)));
    }
    _subscriptions += _clientsGroup->ClientTakeDishHandler.Subscribe(
        [this](Client& client, DishEnum dish) { OnClientTakeDish(client, dish); });
    _subscriptions +=
        _clientsGroup->ClientServicedHandler.Subscribe([this](Client& client) { OnClientServiced(client); });
    _subscriptions += _clientsGroup->ClientUnservicedHandler.Subscribe(
        [this](Client& client) { OnClientUnserviced(client); });
    // Besides zeroing the total this schedules a first notification, so listeners hear of 0 even
    // if nobody pays.
    SetMoney(0);
}

int MoneyCounter::Bill(const Client& client) const {
    const auto it = _clientsMoney.find(&client);
    return it == _clientsMoney.end() ? 0 : it->second;
}

// Each change drops the pending notification and starts the wait again: payments at 0 s and 1 s
// give a single call at 2.5 s, carrying the final total.
void MoneyCounter::SetMoney(int money) {
    _money = money;
    StopRoutine(_routine);
    _routine = StartRoutine(NotifyLater());
}

Engine::Routine MoneyCounter::NotifyLater() {
    co_await Engine::WaitSeconds(NotifyDelay);
    // Cleared before the listeners run, so the id of a routine started during their call is not
    // overwritten.
    _routine = 0;
    _events->MoneyChangeHandler(_money);
}

int MoneyCounter::Multiplier() const {
    return _boostHandler->IsBonusMoney() ? 2 : 1;
}

int MoneyCounter::TipBonus(int combo) const {
    if (combo < 0 || combo >= static_cast<int>(_tipsMultipliers.size())) {
        Engine::Log::Error(Engine::Log::Cat("MoneyCounter: no tip bonus for combo ", combo, " (",
                                            _tipsMultipliers.size(), " entries); 0 used"));
        return 0;
    }
    return _tipsMultipliers[static_cast<std::size_t>(combo)];
}

void MoneyCounter::OnClientTakeDish(Client& client, DishEnum dish) {
    // The first dish creates the entry at 0, and the reference adds straight into the map.
    int& bill = _clientsMoney[&client];
    if (!_foodMenu->Menu) {
        return;
    }
    for (const FoodComponentEnum component : _foodMenu->Menu->GetDish(dish).FoodComponents) {
        bill += _componentPrices.GetValue(component);
    }
}

void MoneyCounter::OnClientServiced(Client& client) {
    int tip = 0;
    if (client.Progress() >= TipProgress) {
        tip = client.Tips() + TipBonus(_comboHandler->ComboCount());
    }
    int& bill = _clientsMoney[&client];
    // The booster doubles the tip as well as the bill: a tip of 7 on a bill of 30 pays 74 with it
    // and 37 without.
    const int paid = (tip + bill) * Multiplier();
    // The entry is keyed by the client's address and stays in the map, so it must return to 0 or
    // the next payment would include these dishes again.
    bill = 0;
    SetMoney(_money + paid);
    _events->MoneyChangeByClientHandler(client);
}

void MoneyCounter::OnClientUnserviced(Client& client) {
    const auto it = _clientsMoney.find(&client);
    if (it == _clientsMoney.end() || it->second == 0) {
        return;  // nothing delivered to this client: nothing to pay, no coins to fly
    }
    const int paid = it->second * Multiplier();
    it->second = 0;
    SetMoney(_money + paid);
    _events->MoneyChangeByClientHandler(client);
}

}  // namespace Zuzuvidi
