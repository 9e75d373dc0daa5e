#pragma once
// The events of one level scene, bound in that scene's container: the gameplay parts announce what happened
// here and the judge, the views, the sounds and the bot listen. Each level scene has its own, so two runs in
// one process never hear each other.

#include "common/Enums.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Client;
class FoodSlot;
class Glimble;

struct LevelEvents {
    // The gameplay components are initialised; the game UI initialises its own list.
    Engine::Event<> LevelInitHandler;
    // The level clock ran out (raised once).
    Engine::Event<> TimeIsOverHandler;

    // Progress towards the level target: current amount and the target.
    Engine::Event<int, int> CountChangeHandler;
    // The client whose service moved a goal counter (drives the flying icons).
    Engine::Event<Client&> CountChangeByClientHandler;
    // The money total changed; raised a moment after the last change.
    Engine::Event<int> MoneyChangeHandler;
    // A client's bill was paid.
    Engine::Event<Client&> MoneyChangeByClientHandler;
    // The level was decided: true for a win. Raised when the window opens.
    Engine::Event<bool> WinLoseHandler;
    // Raised first by the debug win and loss, so a running tutorial can finish itself.
    Engine::Event<> CheatHandler;

    // A dish reached a client.
    Engine::Event<Client&, DishEnum> TakeDishHandler;
    // A client arrived and shows its order.
    Engine::Event<Client&> AddNewOrderHandler;
    // A client ran out of patience.
    Engine::Event<Client&> GoAwayHandler;
    // A client was removed without the fail animation.
    Engine::Event<Client&> GoAwayWithoutAnimationHandler;
    // A Tumblo client's cake lands on this client.
    Engine::Event<Client&> ClientTakeTumbloCakeHandler;
    // The number of clients still to come changed.
    Engine::Event<int> ClientsChangeHandler;
    // A walker reached its client position.
    Engine::Event<Glimble&> ClientCameHandler;
    // A walker object was disabled (returned to the pool).
    Engine::Event<Glimble&> ClientDisableHandler;

    // A food source was tapped, whether or not a slot took the component.
    Engine::Event<FoodComponentEnum> AddComponentHandler;
    Engine::Event<FoodSlot&> BurntHandler;
    Engine::Event<FoodSlot&> MoveToTrashHandler;
    Engine::Event<FoodSlot&> AcceptByClientHandler;
};

}  // namespace Zuzuvidi
