#pragma once
// Relays that turn one slot's events into scene events for effects and sounds. Each finds its slot on its own
// object or a parent when none is set.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class FoodSlot;
class Level;

// Fires when the slot's dish burns: the bonus-goal failure when the level's bonus goal is NoBurntFood, else
// the plain event; the delayed event `_delay` seconds later either way.
class FoodSlotBurntEvent : public Engine::Component {
public:
    FoodSlot* _slot = nullptr;
    float _delay = 0.0f;
    Engine::Event<> _event;
    Engine::Event<> _bonusGoalFailEvent;
    Engine::Event<> _eventWithDelay;

    void Construct(Engine::Container& container) override;
    void Start() override;

private:
    void OnBurnt();
    Engine::Routine Delayed();

    Level* _level = nullptr;
    Engine::Subscriptions _subscriptions;
};

// Fires when the slot frees, and the delayed event `_delay` seconds later.
class FoodSlotFreeEvent : public Engine::Component {
public:
    FoodSlot* _slot = nullptr;
    float _delay = 0.0f;
    Engine::Event<> _event;
    Engine::Event<> _eventWithDelay;

    void Start() override;

private:
    Engine::Routine Delayed();

    Engine::Subscriptions _subscriptions;
};

// Fires when the slot starts cooking.
class FoodSlotStartCookingEvent : public Engine::Component {
public:
    FoodSlot* _slot = nullptr;
    Engine::Event<> _event;

    void Start() override;

private:
    Engine::Subscriptions _subscriptions;
};

// The slot on this object or the nearest parent; null when there is none.
FoodSlot* FindSlotInParents(Engine::GameObject& object);

}  // namespace Zuzuvidi
