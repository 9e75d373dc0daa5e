/*
 * Stores the level's events as facts stamped with _seconds, a clock that runs only while the level
 * plays. Nothing is weighed during play: Moments passes the facts, the bonus goal and the current
 * second to PickMoments when asked.
 */
#include "meta/debrief/LevelMomentLog.h"

#include "engine/Container.h"
#include "engine/Time.h"
#include "level/Level.h"
#include "level/LevelEvents.h"

namespace Zuzuvidi::Debrief {

void LevelMomentLog::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
    auto& events = container.Get<LevelEvents>();
    // Makes a handler that fits events of different signatures: it drops their arguments and keeps
    // only the kind.
    auto on = [this](FactKind kind) { return [this, kind](auto&&...) { Add(kind); }; };
    _subscriptions += events.AddNewOrderHandler.Subscribe(on(FactKind::OrderShown));
    _subscriptions += events.MoneyChangeByClientHandler.Subscribe(on(FactKind::ClientPaid));
    // Clients still waiting when the clock ran out walk away; that is the clock's doing, not a slip.
    _subscriptions += events.GoAwayHandler.Subscribe([this](auto&) {
        if (!_level->TimeIsOver()) {
            Add(FactKind::ClientLeft);
        }
    });
    _subscriptions += events.AddComponentHandler.Subscribe(on(FactKind::KitchenTap));
    _subscriptions += events.TakeDishHandler.Subscribe(on(FactKind::DishServed));
    _subscriptions += events.BurntHandler.Subscribe(on(FactKind::Burnt));
    _subscriptions += events.MoveToTrashHandler.Subscribe(on(FactKind::Trashed));
    _subscriptions += events.TimeIsOverHandler.Subscribe(on(FactKind::ClockOver));
}

void LevelMomentLog::Update() {
    // Ten seconds of play, five in another state and three more of play give 13.
    if (_level->State() == LevelState::Playing) {
        _seconds += GetTime().DeltaTime();
    }
}

std::vector<Moment> LevelMomentLog::Moments() const {
    // Without a config None is passed, and then no fact counts as breaking a bonus.
    const auto bonus = _level->HasConfig() ? _level->Config().LevelBonusGoal() : LevelBonusGoals::None;
    return PickMoments(_facts, bonus, _seconds);
}

}  // namespace Zuzuvidi::Debrief
