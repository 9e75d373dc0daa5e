/*
 * Passes slot events on as scene events. Each relay settles on its slot once, in Start, and
 * subscribes there; a relay left without a slot logs an error and stays silent. The burnt relay
 * also needs the level, taken in Construct, to choose between its two immediate events.
 */
#include "level/cooking/FoodSlotEvents.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/cooking/FoodSlot.h"

namespace Zuzuvidi {

// The search begins at the object itself, so a slot on the same object wins over one on a parent.
FoodSlot* FindSlotInParents(Engine::GameObject& object) {
    for (Engine::GameObject* current = &object; current != nullptr; current = current->Parent()) {
        if (auto* slot = current->GetComponent<FoodSlot>()) {
            return slot;
        }
    }
    return nullptr;
}

namespace {
FoodSlot* ResolveSlot(Engine::Component& relay, FoodSlot* slot) {
    if (slot == nullptr) {
        slot = FindSlotInParents(relay.GetGameObject());
    }
    if (slot == nullptr) {
        Engine::Log::Error(Engine::Log::Cat("FoodSlot relay: [", relay.Name(), "] has no slot"));
    }
    return slot;
}
}  // namespace

void FoodSlotBurntEvent::Construct(Engine::Container& container) {
    _level = &container.Get<Level>();
}

void FoodSlotBurntEvent::Start() {
    _slot = ResolveSlot(*this, _slot);
    if (_slot != nullptr) {
        _subscriptions += _slot->BurnCompleteHandler.Subscribe([this] { OnBurnt(); });
    }
}

void FoodSlotBurntEvent::OnBurnt() {
    // The goal is read at each burn, and a level without a config counts as having no such goal.
    const bool noBurntFood =
        _level->HasConfig() && _level->Config().LevelBonusGoal() == LevelBonusGoals::NoBurntFood;
    if (noBurntFood) {
        _bonusGoalFailEvent.Invoke();
    } else {
        _event.Invoke();
    }
    // Each burn starts its own wait: with a delay of 2, burns at seconds 1 and 10 give delayed
    // events at about 3 and 12.
    StartRoutine(Delayed());
}

Engine::Routine FoodSlotBurntEvent::Delayed() {
    co_await Engine::WaitSeconds(_delay);
    _eventWithDelay.Invoke();
}

void FoodSlotFreeEvent::Start() {
    _slot = ResolveSlot(*this, _slot);
    if (_slot != nullptr) {
        _subscriptions += _slot->FreeSlotHandler.Subscribe([this] {
            _event.Invoke();
            StartRoutine(Delayed());
        });
    }
}

Engine::Routine FoodSlotFreeEvent::Delayed() {
    co_await Engine::WaitSeconds(_delay);
    _eventWithDelay.Invoke();
}

void FoodSlotStartCookingEvent::Start() {
    _slot = ResolveSlot(*this, _slot);
    if (_slot != nullptr) {
        _subscriptions += _slot->StartCookingHandler.Subscribe([this] { _event.Invoke(); });
    }
}

}  // namespace Zuzuvidi
