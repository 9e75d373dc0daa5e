#include "scenes/bot/BotPlanner.h"

#include <algorithm>
#include <numeric>

namespace Zuzuvidi::Bot {
namespace {

using Components = std::vector<FoodComponentEnum>;

// Both sorted: every component of `part` (with its multiplicity) is in `whole`.
bool Includes(const Components& whole, const Components& part) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

Components Missing(const Components& whole, const Components& part) {
    Components missing;
    std::set_difference(whole.begin(), whole.end(), part.begin(), part.end(), std::back_inserter(missing));
    return missing;
}

// `components` with `added` in its sorted place, written into `out` (kept between calls, so its room is
// reused).
const Components& With(const Components& components, FoodComponentEnum added, Components& out) {
    out.assign(components.begin(), components.end());
    out.insert(std::upper_bound(out.begin(), out.end(), added), added);
    return out;
}

// Urgency classes: the priority of an action is its class times ten plus the urgency of the client it is
// for (0 for the first client in line, below 1 for the last), so the most urgent client comes first.
constexpr float Rescue = 0.0f;
constexpr float Serving = 10.0f;
constexpr float Building = 20.0f;
constexpr float Starting = 30.0f;
constexpr float Cleaning = 40.0f;
// A patty this far into its burning time is picked up (or thrown away) before anything else.
constexpr float BurnAlarm = 0.7f;

struct Demand {
    int client = -1;
    DishEnum dish = DishEnum::RawMainDish;
    bool any = false;
    float urgency = 1.0f;
    bool planned = false;
    int station = -1;
    const Components* made = nullptr;  // the dish's components, in the menu
    bool served = false;               // a ready dish goes to it now
    int slot = -1;                     // the slot it is being built in
    int pipeline = -1;                 // the item of a feeding station reserved for it

    const Components& Made() const { return *made; }
};

class Planner {
public:
    Planner(const KitchenObservation& kitchen, const PlanOptions& options)
        : _k(kitchen),
          _slots(kitchen.Slots()),
          _options(options),
          _slotDemand(_slots.size(), -1),
          _committed(_slots.size(), false),
          _reserved(_slots.size(), false) {}

    std::vector<Action> Run() {
        CollectDemands();
        Serve();
        AssignPartials();
        ReservePipeline();
        Rescues();
        Build();
        Start();
        Clean();
        std::stable_sort(_actions.begin(), _actions.end(),
                         [](const Action& a, const Action& b) { return a.priority < b.priority; });
        return std::move(_actions);
    }

private:
    const StationView& Station(int index) const { return _k.Stations()[static_cast<std::size_t>(index)]; }
    const SlotView& Slot(int index) const { return _slots[static_cast<std::size_t>(index)]; }
    bool Strict() const {
        return _k.BonusGoal() == LevelBonusGoals::NoBurntFood || _k.BonusGoal() == LevelBonusGoals::NoTrash;
    }
    bool MayTrash() const { return _k.BonusGoal() != LevelBonusGoals::NoTrash; }

    int ServingStation(DishEnum dish) const {
        for (std::size_t s = 0; s < _k.Stations().size(); ++s) {
            const auto& station = _k.Stations()[s];
            if (station.next < 0 && std::find(station.acceptable.begin(), station.acceptable.end(), dish) !=
                                        station.acceptable.end()) {
                return static_cast<int>(s);
            }
        }
        return -1;
    }
    int ShownSource(FoodComponentEnum component, int station) const {
        const auto& sources = _k.Sources();
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].shown && sources[i].component == component && sources[i].station == station) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The station feeding `station` with `component` (a grill passing its patties on), or -1.
    int Feeder(int station, FoodComponentEnum component) const {
        for (std::size_t s = 0; s < _k.Stations().size(); ++s) {
            const auto& feeder = _k.Stations()[s];
            if (feeder.next != station) {
                continue;
            }
            for (DishEnum dish : feeder.acceptable) {
                const auto& made = _k.Components(dish);
                if (!made.empty() && made.front() == component) {
                    return static_cast<int>(s);
                }
            }
        }
        return -1;
    }
    bool Generated(int station, FoodComponentEnum component) const {
        const auto& generated = Station(station).generated;
        return std::find(generated.begin(), generated.end(), component) != generated.end();
    }
    bool Obtainable(int station, FoodComponentEnum component) const {
        if (ShownSource(component, station) >= 0 || Generated(station, component)) {
            return true;
        }
        const int feeder = Feeder(station, component);
        return feeder >= 0 && ShownSource(component, feeder) >= 0;
    }
    // The slot of the station a component would land in: its first usable slot that makes a dish with it.
    int FirstAccepting(int station, FoodComponentEnum component) const {
        for (int index : Station(station).slots) {
            const SlotView& slot = Slot(index);
            if (slot.usable && slot.phase != SlotPhase::Burnt &&
                _k.DishOf(station, With(slot.components, component, _scratch))) {
                return index;
            }
        }
        return -1;
    }
    bool EmptySlotIn(int station) const {
        for (int index : Station(station).slots) {
            if (Slot(index).usable && !Slot(index).Holds()) {
                return true;
            }
        }
        return false;
    }
    void Add(ActionKind kind, int slot, int source, float priority, const char* why) {
        _actions.push_back(Action{kind, slot, source, priority, why});
    }

    // The dishes wanted by the clients at the counter, most impatient client first. A client who takes any
    // dish wants the quickest dish the kitchen can make.
    void CollectDemands() {
        const auto& clients = _k.Clients();
        std::vector<int> order;
        order.reserve(clients.size());
        std::size_t dishes = 0;
        for (const ClientView& client : clients) {
            dishes += client.order.size();
        }
        _demands.reserve(dishes);
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (clients[i].waiting && !clients[i].order.empty()) {
                order.push_back(static_cast<int>(i));
            }
        }
        // When likes are the goal, clients who can still give one come before those who cannot.
        const bool forLikes = _k.Goal() == LevelGoals::Likes;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const ClientView& first = clients[static_cast<std::size_t>(a)];
            const ClientView& second = clients[static_cast<std::size_t>(b)];
            if (forLikes && first.hasLike != second.hasLike) {
                return first.hasLike;
            }
            return first.patience < second.patience;
        });
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            const ClientView& client = clients[static_cast<std::size_t>(order[rank])];
            const bool planned = _options.planClients <= 0 || static_cast<int>(rank) < _options.planClients;
            for (DishEnum dish : client.order) {
                Demand demand;
                demand.client = order[rank];
                demand.any = client.anyOrder;
                demand.dish = client.anyOrder ? QuickestDish(client) : dish;
                // Within an urgency class, actions follow the clients' order above.
                demand.urgency = static_cast<float>(rank) / static_cast<float>(order.size() + 1);
                demand.planned = planned;
                demand.station = ServingStation(demand.dish);
                demand.made = &_k.Components(demand.dish);
                if (demand.station >= 0 && !demand.Made().empty()) {
                    _demands.push_back(std::move(demand));
                }
            }
        }
    }
    DishEnum QuickestDish(const ClientView& client) const {
        DishEnum best = DishEnum::RawMainDish;
        std::size_t bestSize = 0;
        for (std::size_t s = 0; s < _k.Stations().size(); ++s) {
            if (Station(static_cast<int>(s)).next >= 0) {
                continue;
            }
            for (DishEnum dish : Station(static_cast<int>(s)).acceptable) {
                const auto& components = _k.Components(dish);
                if (components.empty() ||
                    std::find(client.forbidden.begin(), client.forbidden.end(), dish) !=
                        client.forbidden.end() ||
                    (bestSize != 0 && components.size() >= bestSize)) {
                    continue;
                }
                const bool obtainable = std::all_of(components.begin(), components.end(), [&](auto c) {
                    return Obtainable(static_cast<int>(s), c);
                });
                if (obtainable) {
                    best = dish;
                    bestSize = components.size();
                }
            }
        }
        return best;
    }
    bool Accepts(const Demand& demand, DishEnum dish) const {
        if (demand.dish == dish) {
            return true;
        }
        if (!demand.any) {
            return false;
        }
        const auto& forbidden = _k.Clients()[static_cast<std::size_t>(demand.client)].forbidden;
        return std::find(forbidden.begin(), forbidden.end(), dish) == forbidden.end();
    }

    // A ready dish someone waits for is sent at once (the game gives it to the most impatient of them).
    void Serve() {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const SlotView& slot = _slots[i];
            if (!slot.usable || !slot.Sendable() || Station(slot.station).next >= 0) {
                continue;
            }
            int best = -1;
            for (int exact = 1; exact >= 0 && best < 0; --exact) {
                for (std::size_t d = 0; d < _demands.size(); ++d) {
                    const Demand& demand = _demands[d];
                    if (!demand.served && demand.slot < 0 &&
                        (exact ? demand.dish == slot.dish && !demand.any : Accepts(demand, slot.dish))) {
                        best = static_cast<int>(d);
                        break;
                    }
                }
            }
            if (best >= 0 && WantedForMore(slot, best)) {
                continue;  // a more urgent client's dish is built on it
            }
            if (best >= 0) {
                _demands[static_cast<std::size_t>(best)].served = true;
                _committed[i] = true;
                Add(ActionKind::Serve, static_cast<int>(i), -1,
                    Serving + _demands[static_cast<std::size_t>(best)].urgency, "serve");
            }
        }
    }

    // A client before `acceptor` in line wants a dish made of this one and more, and every missing
    // component is at hand: serving it now would leave the more urgent client waiting for a new one.
    bool WantedForMore(const SlotView& slot, int acceptor) const {
        if (slot.phase == SlotPhase::Burning && slot.progress >= BurnAlarm) {
            return false;
        }
        for (int d = 0; d < acceptor; ++d) {
            const Demand& demand = _demands[static_cast<std::size_t>(d)];
            if (demand.served || !demand.planned || demand.station != slot.station ||
                demand.Made().size() <= slot.components.size() || !Includes(demand.Made(), slot.components)) {
                continue;
            }
            const auto missing = Missing(demand.Made(), slot.components);
            if (std::all_of(missing.begin(), missing.end(),
                            [&](FoodComponentEnum c) { return ShownSource(c, slot.station) >= 0; })) {
                return true;
            }
        }
        return false;
    }

    // Slots already on the way to a wanted dish keep building it: the most impatient demand takes the slot
    // that is furthest along.
    void AssignPartials() {
        for (std::size_t d = 0; d < _demands.size(); ++d) {
            Demand& demand = _demands[d];
            if (demand.served) {
                continue;
            }
            int best = -1;
            for (int index : Station(demand.station).slots) {
                const SlotView& slot = Slot(index);
                const std::size_t at = static_cast<std::size_t>(index);
                if (!slot.usable || !slot.Holds() || slot.phase == SlotPhase::Burnt || _committed[at] ||
                    _slotDemand[at] >= 0 || !Includes(demand.Made(), slot.components)) {
                    continue;
                }
                if (best < 0 || slot.components.size() > Slot(best).components.size()) {
                    best = index;
                }
            }
            if (best >= 0) {
                demand.slot = best;
                _slotDemand[static_cast<std::size_t>(best)] = static_cast<int>(d);
            }
        }
    }

    // Items cooking or cooked on a feeding station are kept for the demands that still need a base.
    void ReservePipeline() {
        for (auto& demand : _demands) {
            if (demand.served || demand.slot >= 0) {
                continue;
            }
            const FoodComponentEnum base = demand.Made().front();
            const int feeder = Feeder(demand.station, base);
            if (feeder < 0) {
                continue;
            }
            int best = -1;
            for (int index : Station(feeder).slots) {
                const SlotView& slot = Slot(index);
                if (_reserved[static_cast<std::size_t>(index)] || !slot.Holds() ||
                    slot.phase == SlotPhase::Burnt || slot.components.empty() ||
                    slot.components.front() != base) {
                    continue;
                }
                // Cooked items first (the one nearest to burning), then the one nearest to done.
                auto rank = [](const SlotView& s) { return (s.Sendable() ? 2.0f : 0.0f) + s.progress; };
                if (best < 0 || rank(slot) > rank(Slot(best))) {
                    best = index;
                }
            }
            if (best >= 0) {
                demand.pipeline = best;
                _reserved[static_cast<std::size_t>(best)] = true;
            }
        }
    }

    // Food about to burn is moved on, or thrown away when burning would break the level's bonus goal.
    void Rescues() {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const SlotView& slot = _slots[i];
            if (!slot.usable || slot.phase != SlotPhase::Burning || slot.progress < BurnAlarm ||
                _committed[i]) {
                continue;
            }
            const int next = Station(slot.station).next;
            if (next >= 0 && !slot.components.empty() && FirstAccepting(next, slot.components.front()) >= 0) {
                Add(ActionKind::Pickup, static_cast<int>(i), -1, Rescue + slot.progress * -0.1f,
                    "rescue from burning");
            } else if (_k.BonusGoal() == LevelBonusGoals::NoBurntFood) {
                Add(ActionKind::Trash, static_cast<int>(i), -1, Rescue, "throw away before it burns");
            }
        }
    }

    void Build() {
        for (std::size_t d = 0; d < _demands.size(); ++d) {
            const Demand& demand = _demands[d];
            if (demand.served || !demand.planned) {
                continue;
            }
            if (demand.slot >= 0) {
                AddNextComponent(demand, static_cast<int>(d));
            } else if (demand.pipeline >= 0) {
                const SlotView& item = Slot(demand.pipeline);
                if (item.Sendable() && FirstAccepting(demand.station, item.components.front()) >= 0) {
                    Add(ActionKind::Pickup, demand.pipeline, -1, Building + demand.urgency, "pass on");
                }
            }
        }
    }

    void AddNextComponent(const Demand& demand, int demandIndex) {
        const SlotView& slot = Slot(demand.slot);
        for (FoodComponentEnum component : Missing(demand.Made(), slot.components)) {
            const int source = ShownSource(component, demand.station);
            if (source < 0) {
                continue;
            }
            const int lands = FirstAccepting(demand.station, component);
            if (lands < 0) {
                continue;
            }
            const std::size_t at = static_cast<std::size_t>(lands);
            bool useful = lands == demand.slot;
            // The same content in an earlier slot: that slot takes this demand instead (they are alike).
            useful = useful || (!_committed[at] && Slot(lands).components == slot.components);
            if (!useful && _slotDemand[at] >= 0 && _slotDemand[at] != demandIndex) {
                const Demand& other = _demands[static_cast<std::size_t>(_slotDemand[at])];
                const auto missing = Missing(other.Made(), Slot(lands).components);
                useful = std::find(missing.begin(), missing.end(), component) != missing.end();
            }
            if (useful) {
                Add(ActionKind::Add, -1, source, Building + demand.urgency, "add to a dish");
                return;
            }
        }
    }

    // A new dish for a demand nothing is on the way for: start its base where it can be passed on in time.
    void Start() {
        for (auto& demand : _demands) {
            if (demand.served || demand.slot >= 0 || demand.pipeline >= 0 || !demand.planned) {
                continue;
            }
            const FoodComponentEnum base = demand.Made().front();
            if (Generated(demand.station, base)) {
                continue;  // the machine fills its slots by itself
            }
            const int direct = ShownSource(base, demand.station);
            if (direct >= 0 && _k.DishOf(demand.station, {base}) && EmptySlotIn(demand.station)) {
                Add(ActionKind::Add, -1, direct, Starting + demand.urgency, "start a dish");
                continue;
            }
            const int feeder = Feeder(demand.station, base);
            const int source = feeder >= 0 ? ShownSource(base, feeder) : -1;
            if (source < 0 || FirstAccepting(feeder, base) < 0 || !RoomToPassOn(feeder, demand.station)) {
                continue;
            }
            Add(ActionKind::Add, -1, source, Starting + demand.urgency, "start a dish");
            ++_extraPipeline;
        }
    }
    // Items on (or about to go on) the feeding station stay fewer than the places they can move to.
    bool RoomToPassOn(int feeder, int station) const {
        int pipeline = _extraPipeline;
        for (int index : Station(feeder).slots) {
            pipeline += Slot(index).Holds() && Slot(index).phase != SlotPhase::Burnt ? 1 : 0;
        }
        int room = 0;
        for (int index : Station(station).slots) {
            const SlotView& slot = Slot(index);
            const std::size_t at = static_cast<std::size_t>(index);
            if (!slot.usable) {
                continue;
            }
            if (!slot.Holds() || _committed[at]) {
                ++room;
            } else if (!Strict() && _slotDemand[at] >= 0) {
                ++room;  // it leaves once finished
            }
        }
        return pipeline < room;
    }

    void Clean() {
        if (!MayTrash()) {
            return;
        }
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            const SlotView& slot = _slots[i];
            if (!slot.usable || !slot.Holds()) {
                continue;
            }
            if (slot.phase == SlotPhase::Burnt) {
                Add(ActionKind::Trash, static_cast<int>(i), -1, Cleaning, "throw away burnt food");
                continue;
            }
            if (Station(slot.station).next >= 0 || slot.phase == SlotPhase::Cooking || _committed[i] ||
                _slotDemand[i] >= 0 || !Blocked(slot.station) || WantedSomewhere(slot)) {
                continue;
            }
            Add(ActionKind::Trash, static_cast<int>(i), -1, Cleaning + 1.0f, "make room");
        }
    }
    // A demand of this station waits for a place and none is empty.
    bool Blocked(int station) const {
        if (EmptySlotIn(station)) {
            return false;
        }
        return std::any_of(_demands.begin(), _demands.end(), [&](const Demand& d) {
            return d.planned && d.station == station && !d.served && d.slot < 0;
        });
    }
    bool WantedSomewhere(const SlotView& slot) const {
        return std::any_of(_demands.begin(), _demands.end(),
                           [&](const Demand& d) { return Includes(d.Made(), slot.components); });
    }

    const KitchenObservation& _k;
    const std::vector<SlotView>& _slots;
    PlanOptions _options;
    std::vector<Demand> _demands;
    std::vector<int> _slotDemand;
    std::vector<bool> _committed;
    std::vector<bool> _reserved;
    std::vector<Action> _actions;
    mutable Components _scratch;  // the components a slot would hold, tried by FirstAccepting
    int _extraPipeline = 0;
};

}  // namespace

std::vector<Action> Plan(const KitchenObservation& kitchen, const PlanOptions& options) {
    return Planner(kitchen, options).Run();
}

}  // namespace Zuzuvidi::Bot
