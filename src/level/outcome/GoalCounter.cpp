/*
 * Translates client, money and order events into one common progress event carrying the current
 * count and the target. Each counter subscribes in Initialize, so Construct must have run by then.
 */
#include "level/outcome/GoalCounter.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenu.h"
#include "level/outcome/MoneyCounter.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void GoalCounter::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _level = &container.Get<Level>();
    _clientsGroup = &container.Get<ClientsGroup>();
}

int GoalCounter::Target() const {
    // Without a level config the target is reported as 0.
    return _level->HasConfig() ? _level->Config().LevelTarget() : 0;
}

void GoalCounter::Report(int current) {
    _events->CountChangeHandler(current, Target());
}

void GoalCounter::Report(int current, Client& client) {
    // Listeners get the new count before they hear which client caused it.
    Report(current);
    _events->CountChangeByClientHandler(client);
}

void ClientGoalCounter::Initialize() {
    _subscriptions += _clientsGroup->ClientServicedHandler.Subscribe(
        [this](Client& client) { Report(_clientsGroup->ClientsServiced(), client); });
}

void MoneyGoalCounter::Initialize() {
    // The event only triggers the report; its own value is ignored and the total is read from the
    // level.
    _subscriptions += _events->MoneyChangeHandler.Subscribe([this](int) { Report(_level->Money()); });
}

void DishGoalCounter::Initialize() {
    // Reports the starting count too, which reaches only listeners already subscribed.
    Report(_clientsGroup->DishesReceived());
    _subscriptions += _clientsGroup->OrderTakenHandler.Subscribe(
        [this](Client& client) { Report(_clientsGroup->DishesReceived(), client); });
}

void LikesGoalCounter::Initialize() {
    _likesNum = 0;
    _subscriptions += _clientsGroup->ClientServicedHandler.Subscribe([this](Client& client) {
        // A client without a like changes nothing and sends no report.
        if (client.HasLike()) {
            ++_likesNum;
            Report(_likesNum, client);
        }
    });
}

}  // namespace Zuzuvidi
