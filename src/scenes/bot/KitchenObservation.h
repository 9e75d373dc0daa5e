#pragma once
// What a player can see of a running level, read from the level scene: the stations and their slots (what
// each holds and in which phase), the food sources that are shown, and the clients at the counter with the
// orders in their bubbles and their patience bars. Screen points come through the main camera, so a tap at
// one lands where a player's finger would. Nothing here changes the game.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Enums.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
class GameObject;
class World;
}  // namespace Engine

namespace Zuzuvidi {

class Client;
class FoodMenuScriptable;
class FoodSlot;
class Level;
class ComponentSource;

namespace Bot {

enum class SlotPhase { Empty, Cooking, Ready, Burning, Burnt };
std::string_view PhaseName(SlotPhase phase);
SlotPhase PhaseOf(const FoodSlot& slot);

struct SlotView {
    std::string name;
    int station = -1;
    // Shown and working (stations use only as many slots as their upgrade allows).
    bool usable = false;
    SlotPhase phase = SlotPhase::Empty;
    DishEnum dish = DishEnum::RawMainDish;  // meaningful when not empty
    std::vector<FoodComponentEnum> components;
    // Share of the current phase done (cooking, then burning).
    float progress = 0.0f;

    bool Holds() const { return phase != SlotPhase::Empty; }
    bool Sendable() const { return phase == SlotPhase::Ready || phase == SlotPhase::Burning; }
};

struct StationView {
    std::string name;
    // Indexes into the slots, in the order the station fills them.
    std::vector<int> slots;
    // The station its finished items are passed to (-1: it serves clients).
    int next = -1;
    std::vector<DishEnum> acceptable;
    // What the station's own machine puts into its slots by itself (a drink machine).
    std::vector<FoodComponentEnum> generated;
};

struct SourceView {
    std::string name;
    FoodComponentEnum component = FoodComponentEnum::RawMainDish;
    int station = -1;
    bool shown = false;
};

struct ClientView {
    std::string name;
    // At the counter with its bubble open.
    bool waiting = false;
    // Dishes still wanted (dishes already flying here are not).
    std::vector<DishEnum> order;
    // The bubble shows "any dish".
    bool anyOrder = false;
    std::vector<DishEnum> forbidden;
    // Patience bar: 1 full, 0 gone.
    float patience = 0.0f;
    // The like icon over the client is still shown (served quickly enough, it becomes a like).
    bool hasLike = false;
};

class KitchenObservation {
public:
    // Finds the kitchen of the world's active level scene; false when it has none.
    bool Attach(Engine::World& world);
    // Reads the current state of everything found by Attach.
    void Refresh();
    // A kitchen given as it is seen, with the menu its dishes are made by (kept by reference); for tests of
    // the bot's reasoning.
    static KitchenObservation Described(const FoodMenuScriptable& menu, std::vector<StationView> stations,
                                        std::vector<SlotView> slots, std::vector<SourceView> sources,
                                        std::vector<ClientView> clients, LevelGoals goal,
                                        LevelBonusGoals bonusGoal);

    const std::vector<StationView>& Stations() const { return _stations; }
    const std::vector<SlotView>& Slots() const { return _slots; }
    const std::vector<SourceView>& Sources() const { return _sources; }
    const std::vector<ClientView>& Clients() const { return _clients; }
    LevelBonusGoals BonusGoal() const { return _bonusGoal; }
    // The level's goal, shown in the corner of the screen.
    LevelGoals Goal() const { return _goal; }
    // A player's lapses, applied after Refresh to their picture of the kitchen: a slot overlooked is seen
    // as still cooking; a dish forgotten is missing from the client's order.
    void Overlook(int slot);
    void ForgetDish(int client, DishEnum dish);

    // Where a slot or a source is on the screen now, through the main camera: read when the bot taps it, not
    // on every look (the origin in a described kitchen).
    Engine::Vector2 SlotScreenPoint(int slot) const;
    Engine::Vector2 SourceScreenPoint(int source) const;

    // The components a dish is made of (the menu every player learns); empty for dishes not on it.
    const std::vector<FoodComponentEnum>& Components(DishEnum dish) const;
    // The dish a station's slot makes of these (sorted) components, if any.
    std::optional<DishEnum> DishOf(int station, const std::vector<FoodComponentEnum>& components) const;

private:
    Engine::Vector2 ScreenPoint(const Engine::GameObject& object) const;

    Engine::World* _world = nullptr;
    const FoodMenuScriptable* _menu = nullptr;
    const Level* _level = nullptr;
    std::vector<const FoodSlot*> _slotObjects;
    std::vector<const ComponentSource*> _sourceObjects;
    std::vector<const Client*> _clientObjects;
    std::vector<StationView> _stations;
    std::vector<SlotView> _slots;
    std::vector<SourceView> _sources;
    std::vector<ClientView> _clients;
    LevelBonusGoals _bonusGoal = LevelBonusGoals::None;
    LevelGoals _goal = LevelGoals::Clients;
};

}  // namespace Bot
}  // namespace Zuzuvidi
