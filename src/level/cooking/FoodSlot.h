#pragma once
// One cooking place. Components put in are kept sorted; when they form one of the slot's acceptable dishes
// the slot cooks it for its cook time and, when burnable, lets it burn after the burn time. A tap sends the
// finished dish on to the next station or to the client the scheduler chooses; a double tap throws it away.
//
// Phases: empty -> cooking (cook time > 0) or ready -> ready; a ready dish on a burnable slot is burning
// (still sendable) -> burnt (only throwable). Sending or throwing away empties the slot.

#include <functional>
#include <vector>

#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "level/config/Dish.h"

namespace Engine {
class TouchArea;
}

namespace Zuzuvidi {
struct LevelEvents;

class Client;
class ClientsGroup;
class FoodMenu;
class FoodMenuScriptable;
class ICookingAssist;
class ICookingBoosts;
class IDishLook;
class SlotsGroup;
class TrashCan;

class FoodSlot : public Engine::Component {
public:
    // Seconds between a dish being thrown away and MoveToTrashHandler (its flight to the can).
    static constexpr float TrashDelay = 0.5f;
    // Seconds a passed-on dish that needs no cooking waits for its flight before it shows as ready.
    static constexpr float FlyableShowDelay = 0.5f;
    // The cook time while the instant-cooking booster is on.
    static constexpr float InstantCookTime = 0.1f;

    // Events of this slot.
    Engine::Event<> FreeSlotHandler;
    Engine::Event<bool> CookCompleteHandler;  // whether the dish can burn
    Engine::Event<> BurnCompleteHandler;
    Engine::Event<> StartCookingHandler;

    // Authored settings (set before the slot starts).
    float _cookTime = 0.0f;
    float _burnTime = 0.0f;
    bool _isBurnable = false;
    // Tried in this order.
    std::vector<DishEnum> AcceptableDishes;
    // The next station a finished dish is passed to; null for slots that serve clients.
    SlotsGroup* _slots = nullptr;
    IDishLook* _dishView = nullptr;
    // A twin slot at the same place, disabled while this one holds a dish.
    Optional<FoodSlot*> _cloneSlot;
    TrashCan* _trash = nullptr;
    // Steam over single-component dishes: an effect object shown while it steams.
    Optional<Engine::GameObject*> _steamFX;
    // Dishes passed on from here arrive by flight.
    bool _isFlyable = false;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void Update() override;

    // Puts a component in. False when the slot is disabled or burnt, or when no acceptable dish is made of
    // the components with this one added (the slot then stays as it was).
    bool Add(FoodComponentEnum code, bool isFlyable);
    // Sends a finished dish on. False when the slot is cooking, burnt or empty; true whenever it held a
    // finished dish, whether or not a receiver was found.
    bool TrySend(bool isAutoDelivery);
    // Throws a finished (or burnt) dish away; nothing while cooking or empty.
    void MoveToTrash();
    void SetCookTime(int seconds) { _cookTime = static_cast<float>(seconds); }

    bool isEmpty() const { return _currentConponents.empty(); }
    // Counts the dishes the slot has held: the dish (and so its sprites) changes only with it.
    unsigned DishGeneration() const { return _generation; }
    bool IsFree() const;
    bool IsCooking() const { return _isCooking; }
    bool IsBurning() const { return _isBurning; }
    bool IsBurnt() const { return _isBurnt; }
    // Holds a finished dish that can be sent (ready or burning).
    bool IsReady() const { return !isEmpty() && !_isCooking && !_isBurnt; }
    // Share of the current phase done: cooking, then burning; 0 otherwise.
    float Progress() const;
    float CookTime() const;
    float BurnTime() const { return _burnTime; }
    bool IsBurnable() const;
    const FoodMenuScriptable* FoodMenu() const;
    const Dish& GetDish() const { return _dish; }
    DishEnum DishType() const { return _dishType; }
    const std::vector<FoodComponentEnum>& CurrentComponents() const { return _currentConponents; }
    float Timer() const { return _timer; }
    bool IsSteaming() const { return _steaming; }
    // The slot's touch area, found on its object when the slot starts (null without one).
    Engine::TouchArea* Collider() const { return _collider; }

private:
    void Cooked();
    void Burnt();
    // Empties the slot after its dish flew off to `target`; `callback` runs when it lands.
    void Send(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery, bool toClient);
    void SendToClient(Client& client, bool isAutoDelivery);
    void ResetPhases();
    void StartSteam();
    void StopSteam();
    void SetCloneEnabled(bool enabled);
    bool InstantCooking() const;
    Engine::Routine ShowCookedLater(unsigned generation);
    Engine::Routine FireMoveToTrash();

    std::vector<FoodComponentEnum> _currentConponents;
    Engine::TouchArea* _collider = nullptr;
    const Zuzuvidi::FoodMenu* _foodMenu = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    LevelEvents* _events = nullptr;
    const ICookingBoosts* _boostHandler = nullptr;
    const ICookingAssist* _assistEffects = nullptr;
    Dish _dish;
    DishEnum _dishType = DishEnum::RawMainDish;
    float _timer = 0.0f;
    bool _isCooking = false;
    bool _isBurning = false;
    bool _isBurnt = false;
    bool _steaming = false;
    // Counts dish changes, so a delayed look change of an earlier dish does nothing.
    unsigned _generation = 0;
};

}  // namespace Zuzuvidi
