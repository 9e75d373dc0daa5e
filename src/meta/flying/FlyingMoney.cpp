/*
 * Turns each money change by a client into a burst of icon routines, unless FliesInThisLevel says
 * no. The start point is read once, so the whole burst spreads around one centre, with one spawn
 * sound.
 */
#include "meta/flying/FlyingMoney.h"

#include "level/LevelEvents.h"

namespace Zuzuvidi::UI {

void FlyingMoney::Subscribe(LevelEvents& events) {
    _subscriptions +=
        events.MoneyChangeByClientHandler.Subscribe([this](Client& client) { OnMoneyChange(client); });
}

void FlyingMoney::OnMoneyChange(Client& client) {
    if (!FliesInThisLevel()) {
        return;
    }
    PlaySpawnSound();
    const Engine::Vector2 start = StartPoint(client);
    for (int i = 0; i < _thingsCount; ++i) {
        const Engine::Vector2 offset{_spread.Range(-Spread, Spread), _spread.Range(-Spread, Spread)};
        StartRoutine(Spawning({start.x + offset.x, start.y + offset.y}));
    }
}

}  // namespace Zuzuvidi::UI
