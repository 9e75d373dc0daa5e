/*
 * Turns the live level scene into plain indexed views that the bot can reason about. Attach finds
 * the objects once and builds the views along with parallel lists of object pointers; Refresh then
 * copies the changing state from object i into view i. Views refer to one another by index, with
 * -1 for no link. Overlook and ForgetDish edit only the copied views, so the next Refresh of an
 * attached kitchen undoes them. Dish lookups go through the menu taken from the slots.
 */
#include "scenes/bot/KitchenObservation.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "level/Level.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/Generator.h"
#include "level/cooking/SlotsGroup.h"

namespace Zuzuvidi::Bot {

std::string_view PhaseName(SlotPhase phase) {
    switch (phase) {
        case SlotPhase::Empty:
            return "empty";
        case SlotPhase::Cooking:
            return "cooking";
        case SlotPhase::Ready:
            return "ready";
        case SlotPhase::Burning:
            return "burning";
        case SlotPhase::Burnt:
            return "burnt";
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return "?";
}

// The first matching test wins: emptiness is asked first, then burnt, then cooking. Ready has no
// test of its own; it is what remains when a filled slot is not burnt, cooking or burning.
SlotPhase PhaseOf(const FoodSlot& slot) {
    if (slot.isEmpty()) {
        return SlotPhase::Empty;
    }
    if (slot.IsBurnt()) {
        return SlotPhase::Burnt;
    }
    if (slot.IsCooking()) {
        return SlotPhase::Cooking;
    }
    return slot.IsBurning() ? SlotPhase::Burning : SlotPhase::Ready;
}

// May be called again for another scene: the lists are emptied first, so no index or pointer from
// the previous kitchen survives. When it returns false for a missing level, client group or
// station, the views stay empty and Refresh has nothing to read.
bool KitchenObservation::Attach(Engine::World& world) {
    _world = &world;
    _menu = nullptr;
    _slotObjects.clear();
    _sourceObjects.clear();
    _clientObjects.clear();
    _stations.clear();
    _slots.clear();
    _sources.clear();
    _clients.clear();
    auto& scene = world.ActiveScene();
    _level = scene.FindObjectOfType<Level>(true);
    const auto* group = scene.FindObjectOfType<ClientsGroup>(true);
    const auto stations = scene.FindObjectsOfType<SlotsGroup>(true);
    if (_level == nullptr || group == nullptr || stations.empty()) {
        return false;
    }
    _bonusGoal = _level->HasConfig() ? _level->Config().LevelBonusGoal() : LevelBonusGoals::None;
    _goal = _level->HasConfig() ? _level->Config().LevelGoal() : LevelGoals::Clients;
    for (const auto* station : stations) {
        StationView view;
        view.name = station->GetGameObject().Name();
        const auto& ordered = station->SortedSlots().empty() ? station->_foodSlots : station->SortedSlots();
        for (const FoodSlot* slot : ordered) {
            if (slot == nullptr) {
                continue;
            }
            // One menu serves the whole kitchen: the first slot that yields a non-null one
            // provides it.
            if (_menu == nullptr) {
                _menu = slot->FoodMenu();
            }
            // The station's dish list comes from its first slot with a non-empty one; later slots
            // are not compared with it.
            if (view.acceptable.empty()) {
                view.acceptable = slot->AcceptableDishes;
            }
            // The index is taken before the push, so it equals the slot's coming position. With
            // three slots in the first station, they get 0, 1 and 2, and the next station starts
            // at 3.
            view.slots.push_back(static_cast<int>(_slotObjects.size()));
            _slotObjects.push_back(slot);
            SlotView slotView;
            slotView.name = slot->GetGameObject().Name();
            // This station's view is pushed only after its slots, so the current size is already
            // its index.
            slotView.station = static_cast<int>(_stations.size());
            _slots.push_back(slotView);
        }
        if (const auto* generator = station->GetGameObject().GetComponent<Generator>()) {
            if (generator->_isAutomatic) {
                view.generated = generator->_foodComponents;
            }
        }
        // Pushed even when the station has no slots, which keeps _stations in step with the local
        // stations list; the searches below use positions in that list as station indexes.
        _stations.push_back(std::move(view));
    }
    // Where each station passes its items on.
    for (std::size_t s = 0; s < stations.size(); ++s) {
        // A separate pass, because a station may pass items to one that comes later in the list.
        // The first slot with a known target decides for the whole station; with none, next stays
        // -1.
        for (int index : _stations[s].slots) {
            const SlotsGroup* next = _slotObjects[static_cast<std::size_t>(index)]->_slots;
            const auto found = std::find(stations.begin(), stations.end(), next);
            if (next != nullptr && found != stations.end()) {
                _stations[s].next = static_cast<int>(found - stations.begin());
                break;
            }
        }
    }
    for (const auto* source : scene.FindObjectsOfType<ComponentSource>(true)) {
        SourceView view;
        view.name = source->GetGameObject().Name();
        view.component = source->_foodComponent;
        const auto found = std::find(stations.begin(), stations.end(), source->_slotsGroup);
        view.station = found != stations.end() ? static_cast<int>(found - stations.begin()) : -1;
        _sourceObjects.push_back(source);
        _sources.push_back(view);
    }
    for (const Client* client : group->Clients()) {
        ClientView view;
        view.name = client->GetGameObject().Name();
        _clientObjects.push_back(client);
        _clients.push_back(view);
    }
    // Fills in phases, orders and patience, so the views are current as soon as Attach returns.
    Refresh();
    return _menu != nullptr;
}

Engine::Vector2 KitchenObservation::ScreenPoint(const Engine::GameObject& object) const {
    const Engine::Camera* camera = _world != nullptr ? Engine::Camera::Main(*_world) : nullptr;
    return camera != nullptr ? camera->WorldToScreenPoint(object.GetTransform().Position())
                             : Engine::Vector2{};
}

// The range is checked against the object list, not the views. A described kitchen has views but
// no objects, so every index gives the origin there.
Engine::Vector2 KitchenObservation::SlotScreenPoint(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_slotObjects.size())
               ? ScreenPoint(_slotObjects[static_cast<std::size_t>(slot)]->GetGameObject())
               : Engine::Vector2{};
}

Engine::Vector2 KitchenObservation::SourceScreenPoint(int source) const {
    return source >= 0 && source < static_cast<int>(_sourceObjects.size())
               ? ScreenPoint(_sourceObjects[static_cast<std::size_t>(source)]->GetGameObject())
               : Engine::Vector2{};
}

// Dereferences the pointers kept by Attach, so those objects must still exist; after a scene
// change, Attach has to run first. Names and station links are left as they were. In a described
// kitchen the loops run zero times and its views keep their given state.
void KitchenObservation::Refresh() {
    for (std::size_t i = 0; i < _slotObjects.size(); ++i) {
        const FoodSlot& slot = *_slotObjects[i];
        SlotView& view = _slots[i];
        view.usable = slot.GetGameObject().ActiveInHierarchy() && slot.Enabled();
        view.phase = PhaseOf(slot);
        view.dish = slot.DishType();
        view.components = slot.CurrentComponents();
        view.progress = slot.Progress();
    }
    for (std::size_t i = 0; i < _sourceObjects.size(); ++i) {
        const ComponentSource& source = *_sourceObjects[i];
        _sources[i].shown = source.GetGameObject().ActiveInHierarchy();
    }
    for (std::size_t i = 0; i < _clientObjects.size(); ++i) {
        const Client& client = *_clientObjects[i];
        ClientView& view = _clients[i];
        view.waiting = client.IsWaiting() && client.GetGameObject().ActiveInHierarchy();
        view.order = client.Order();
        view.anyOrder = client.AnyOrder();
        view.forbidden = client.ForbiddenOrders();
        view.patience = client.Progress();
        view.hasLike = client.HasLike();
    }
}

// No world or scene objects are set, only views and the menu's address, so the menu must outlive
// the returned observation.
KitchenObservation KitchenObservation::Described(const FoodMenuScriptable& menu,
                                                 std::vector<StationView> stations,
                                                 std::vector<SlotView> slots, std::vector<SourceView> sources,
                                                 std::vector<ClientView> clients, LevelGoals goal,
                                                 LevelBonusGoals bonusGoal) {
    KitchenObservation kitchen;
    kitchen._menu = &menu;
    kitchen._stations = std::move(stations);
    kitchen._slots = std::move(slots);
    kitchen._sources = std::move(sources);
    kitchen._clients = std::move(clients);
    kitchen._goal = goal;
    kitchen._bonusGoal = bonusGoal;
    return kitchen;
}

// An empty slot or an index out of range is ignored. A Ready slot turned to Cooking still Holds()
// but is no longer Sendable(); its dish, components and progress are unchanged.
void KitchenObservation::Overlook(int slot) {
    if (slot >= 0 && slot < static_cast<int>(_slots.size()) &&
        _slots[static_cast<std::size_t>(slot)].Holds()) {
        _slots[static_cast<std::size_t>(slot)].phase = SlotPhase::Cooking;
    }
}

// Removes one portion only: forgetting A in the order A, B, A leaves B, A. A dish not in the order
// changes nothing.
void KitchenObservation::ForgetDish(int client, DishEnum dish) {
    if (client < 0 || client >= static_cast<int>(_clients.size())) {
        return;
    }
    auto& order = _clients[static_cast<std::size_t>(client)].order;
    const auto found = std::find(order.begin(), order.end(), dish);
    if (found != order.end()) {
        order.erase(found);
    }
}

const std::vector<FoodComponentEnum>& KitchenObservation::Components(DishEnum dish) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<FoodComponentEnum> none;
    if (_menu == nullptr || !IsDeclared(dish) || ToIndex(dish) >= _menu->Dishes().Length()) {
        return none;
    }
    return _menu->GetDish(dish).FoodComponents;
}

std::optional<DishEnum> KitchenObservation::DishOf(int station,
                                                   const std::vector<FoodComponentEnum>& components) const {
    if (station < 0 || station >= static_cast<int>(_stations.size())) {
        return std::nullopt;
    }
    for (DishEnum dish : _stations[static_cast<std::size_t>(station)].acceptable) {
        const auto& made = Components(dish);
        // The comparison depends on order and count, so the components must be sorted the way the
        // menu lists them. Dishes without components are skipped; otherwise an empty slot would
        // match a dish missing from the menu. If two dishes match, the earlier in the station's
        // list wins.
        if (!made.empty() && made == components) {
            return dish;
        }
    }
    return std::nullopt;
}

}  // namespace Zuzuvidi::Bot
