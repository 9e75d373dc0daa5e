/*
 * Holds one dish and carries it from its first component to delivery or the trash. Add matches the
 * collected components to a dish, Update runs one shared timer through cooking and then burning,
 * and TrySend or MoveToTrash empties the slot. Listeners follow these steps through the handlers,
 * and the dish look, steam and clone slot are switched along with them. Construct must run first,
 * because the injected pointers are used without null checks.
 */
#include "level/cooking/FoodSlot.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/TouchArea.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenu.h"
#include "level/cooking/CookingEffects.h"
#include "level/cooking/DishLook.h"
#include "level/cooking/SlotsGroup.h"
#include "level/cooking/TrashCan.h"

namespace Zuzuvidi {

void FoodSlot::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _foodMenu = &container.Get<Zuzuvidi::FoodMenu>();
    _clientsGroup = &container.Get<ClientsGroup>();
    _boostHandler = &container.Get<ICookingBoosts>();
    _assistEffects = &container.Get<ICookingAssist>();
}

void FoodSlot::Start() {
    _collider = GetGameObject().GetComponent<Engine::TouchArea>();
}

// An empty slot on an inactive object does not count as free.
bool FoodSlot::IsFree() const {
    return isEmpty() && GetGameObject().ActiveInHierarchy();
}

bool FoodSlot::InstantCooking() const {
    return _boostHandler->IsInstantCooking();
}

// The bonus is a fraction of the base time: 10 seconds with a bonus of 0.2 gives 8. Instant
// cooking overrides both.
float FoodSlot::CookTime() const {
    if (InstantCooking()) {
        return InstantCookTime;
    }
    const float bonus = _assistEffects->GetBonusCookingTime();
    return _cookTime - _cookTime * bonus;
}

bool FoodSlot::IsBurnable() const {
    return _isBurnable && !_boostHandler->IsBurningProtection();
}

const FoodMenuScriptable* FoodSlot::FoodMenu() const {
    return _foodMenu->Menu.get();
}

// Fraction of the current phase, 0 when idle: 2 seconds into an 8 second cook gives 0.25. A phase
// without a positive length reads as complete, which avoids dividing by zero.
float FoodSlot::Progress() const {
    if (_isCooking) {
        const float cookTime = CookTime();
        return cookTime > 0.0f ? _timer / cookTime : 1.0f;
    }
    if (_isBurning) {
        return _burnTime > 0.0f ? _timer / _burnTime : 1.0f;
    }
    return 0.0f;
}

bool FoodSlot::Add(FoodComponentEnum code, bool isFlyable) {
    // A burnt dish only leaves by the trash: it takes no more components.
    if (!Enabled() || _isBurnt) {
        return false;
    }
    const FoodMenuScriptable* menu = FoodMenu();
    if (menu == nullptr) {
        Engine::Log::Error(Engine::Log::Cat("FoodSlot: [", Name(), "] has no food menu"));
        return false;
    }
    _currentConponents.push_back(code);
    // The comparison below is element by element, so sorting makes the order of adding irrelevant;
    // a menu dish matches only if its own FoodComponents are in the same sorted order.
    std::sort(_currentConponents.begin(), _currentConponents.end());

    const Dish* match = nullptr;
    DishEnum matchType = DishEnum::RawMainDish;
    for (const DishEnum candidate : AcceptableDishes) {
        // Undeclared values and indexes past the end of the menu are skipped before GetDish is
        // called with them.
        if (!IsDeclared(candidate) || ToIndex(candidate) >= menu->Dishes().Length()) {
            continue;
        }
        const Dish& dish = menu->GetDish(candidate);
        if (dish.FoodComponents == _currentConponents) {
            match = &dish;
            matchType = candidate;
            break;
        }
    }
    if (match == nullptr) {
        // Undoes the push. Only one entry equal to the code is removed, so a refused duplicate
        // leaves the earlier one in place.
        _currentConponents.erase(std::find(_currentConponents.begin(), _currentConponents.end(), code));
        return false;
    }

    _dish = *match;
    _dishType = matchType;
    // Outdates any ShowCookedLater still waiting for the previous state of the dish.
    ++_generation;
    if (CookTime() > 0.0f) {
        if (_dishView != nullptr) {
            _dishView->ShowRaw(_dish);
        }
        _isCooking = true;
        // Update puts itself to rest when nothing cooks or burns, so it has to be woken here or
        // the timer would not advance.
        SetHookResting(kUpdate, false);
        StartCookingHandler.Invoke();
        return true;
    }
    if (isFlyable) {
        // Only the cooked look and the steam wait for the component to fly in; the completion
        // event below fires at once.
        StartRoutine(ShowCookedLater(_generation));
    } else {
        if (_dishView != nullptr) {
            _dishView->ShowCooked(_dish, _dishType);
        }
        StartSteam();
    }
    CookCompleteHandler.Invoke(IsBurnable());
    SetCloneEnabled(false);
    return true;
}

// Remembers the generation it was started for: if it began with 5 and another Add or a send raised
// the counter to 6, it ends without showing anything.
Engine::Routine FoodSlot::ShowCookedLater(unsigned generation) {
    co_await Engine::WaitSeconds(FlyableShowDelay);
    if (generation != _generation || isEmpty()) {
        co_return;  // the dish changed or left meanwhile
    }
    if (_dishView != nullptr) {
        _dishView->ShowCooked(_dish, _dishType);
    }
    StartSteam();
}

void FoodSlot::Update() {
    const float delta = GetTime().DeltaTime();
    if (_isCooking) {
        _timer += delta;
        // The cook time is read anew each frame, so a boost switched on halfway finishes a dish
        // that is already cooking.
        if (_timer > CookTime() || InstantCooking()) {
            Cooked();
        }
    } else if (_isBurning) {
        _timer += delta;
        if (_timer > _burnTime) {
            Burnt();
        }
    } else {
        // Nothing cooks or burns: the slot's clock waits for the next dish.
        SetHookResting(kUpdate, true);
    }
}

void FoodSlot::Cooked() {
    if (_dishView != nullptr) {
        _dishView->ShowCooked(_dish, _dishType);
    }
    _isCooking = false;
    // Read once, so that the burning phase and the value given to listeners agree.
    const bool burnable = IsBurnable();
    if (burnable) {
        _isBurning = true;
        // Cooking and burning share the timer, so burning has to start again from zero.
        _timer = 0.0f;
        SetHookResting(kUpdate, false);
    }
    StartSteam();
    CookCompleteHandler.Invoke(burnable);
    SetCloneEnabled(false);
}

// The components stay in the slot, and _isBurnt makes Add and TrySend refuse until MoveToTrash
// clears it.
void FoodSlot::Burnt() {
    if (_dishView != nullptr) {
        _dishView->ShowBurnt(_dish);
    }
    _isBurning = false;
    _isBurnt = true;
    _timer = 0.0f;
    StopSteam();
    BurnCompleteHandler.Invoke();
    _events->BurntHandler.Invoke(*this);
}

// True means the dish was ready to go, not that it left: with the next station full or no client
// wanting it, the dish stays and the result is still true.
bool FoodSlot::TrySend(bool isAutoDelivery) {
    if (_isCooking || _isBurnt || isEmpty()) {
        return false;
    }
    if (_slots != nullptr) {
        Engine::Transform* target = nullptr;
        // Only the first component in sorted order is offered to the next station, even when the
        // dish has several.
        const std::vector<FoodComponentEnum> first{_currentConponents.front()};
        if (_slots->TryAdd(first, target, _isFlyable) != nullptr) {
            const Engine::Vector3 point = target != nullptr ? target->Position() : GetTransform().Position();
            Send(point, {}, isAutoDelivery, false);
        }
        return true;
    }
    if (Client* client = _clientsGroup->GetClientForOrder(_dishType)) {
        SendToClient(*client, isAutoDelivery);
    }
    return true;
}

void FoodSlot::SendToClient(Client& client, bool isAutoDelivery) {
    // Copied because the callback may run after a flight, when this slot could already hold a
    // different dish.
    const DishEnum dish = _dishType;
    client.StartTakingOrder(dish);
    Client* receiver = &client;
    Send(
        client.GetTransform().Position(), [receiver, dish] { receiver->Take(dish); }, isAutoDelivery, true);
    _events->AcceptByClientHandler.Invoke(*this);
}

void FoodSlot::Send(Engine::Vector3 target, std::function<void()> callback, bool isAutoDelivery,
                    bool toClient) {
    _currentConponents.clear();
    ++_generation;
    if (_dishView != nullptr) {
        _dishView->Send(target, std::move(callback), isAutoDelivery, InstantCooking(), toClient);
    } else if (callback) {
        // Without a look there is no flight to wait for, so the delivery completes immediately.
        callback();
    }
    ResetPhases();
    StopSteam();
    SetCloneEnabled(true);
    // Last, so a listener that refills the slot (a generator) finds it fully empty.
    FreeSlotHandler.Invoke();
}

// A dish that is still cooking cannot be thrown away; a cooked, burning or burnt one can.
void FoodSlot::MoveToTrash() {
    if (_isCooking || isEmpty()) {
        return;
    }
    if (_dishView != nullptr) {
        const Engine::Vector3 target =
            _trash != nullptr ? _trash->GetTransform().Position() : GetTransform().Position();
        _dishView->Send(target, {}, false, InstantCooking(), false);
    }
    _currentConponents.clear();
    ++_generation;
    if (_dishView != nullptr) {
        _dishView->Hide();
    }
    ResetPhases();
    _isBurnt = false;
    StopSteam();
    SetCloneEnabled(true);
    // The slot is free again at once, while the trash event follows TrashDelay seconds later.
    StartRoutine(FireMoveToTrash());
    FreeSlotHandler.Invoke();
}

Engine::Routine FoodSlot::FireMoveToTrash() {
    co_await Engine::WaitSeconds(TrashDelay);
    _events->MoveToTrashHandler.Invoke(*this);
}

// Leaves _isBurnt alone: Send is reached only with an unburnt dish, and MoveToTrash clears the
// flag itself.
void FoodSlot::ResetPhases() {
    _timer = 0.0f;
    _isCooking = false;
    _isBurning = false;
}

void FoodSlot::StartSteam() {
    // Only a dish of exactly one component steams; one with two returns here.
    if (_dish.FoodComponents.size() != 1 || !_steamFX.Enabled() || _steamFX.Value() == nullptr) {
        return;
    }
    _steamFX.Value()->SetActive(true);
    _steaming = true;
}

void FoodSlot::StopSteam() {
    if (_steamFX.Enabled() && _steamFX.Value() != nullptr) {
        _steamFX.Value()->SetActive(false);
    }
    _steaming = false;
}

// The clone is switched off when a dish finishes cooking and back on when the dish leaves this
// slot.
void FoodSlot::SetCloneEnabled(bool enabled) {
    if (_cloneSlot.Enabled() && _cloneSlot.Value() != nullptr) {
        _cloneSlot.Value()->SetEnabled(enabled);
    }
}

}  // namespace Zuzuvidi
