// The bot's reasoning on small kitchens given as a player sees them: a grill passing patties to a table
// where burgers are built, and clients with their orders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/config/FoodMenuScriptable.h"
#include "scenes/bot/BotPlanner.h"
#include "scenes/bot/KitchenObservation.h"

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::Bot;
using C = FoodComponentEnum;
using D = DishEnum;

// Built on the first call and shared by all the tests. The recipes grow by one component at a
// time: a burger is a patty and a bun, and cheese or tomato makes one more. This is why a plain
// burger can be either served or built on.
const FoodMenuScriptable& Menu() {
    static const FoodMenuScriptable menu = [] {
        auto dishes = EnumedArray<Dish, DishEnum>::Create();
        dishes.SetValue(D::RawMainDish, Dish("patty", {C::RawMainDish}, "", "", ""));
        dishes.SetValue(D::MainDish, Dish("burger", {C::RawMainDish, C::MainDish}, "", "", ""));
        dishes.SetValue(D::MainDishUp1,
                        Dish("cheese", {C::RawMainDish, C::MainDish, C::MainUp1}, "", "", ""));
        dishes.SetValue(D::MainDishUp2,
                        Dish("tomato", {C::RawMainDish, C::MainDish, C::MainUp2}, "", "", ""));
        return FoodMenuScriptable(std::move(dishes), EnumedArray<FoodComponent, FoodComponentEnum>::Create());
    }();
    return menu;
}

// The values are indexes into Kitchen::slots, so their order must match the order in which the
// slots are listed there.
enum Slot { Grill1, Grill2, Table1, Table2 };
// Likewise indexes into the sources listed in Plan: Patty is 0, the first source, and Tomato is 3,
// the last.
enum Source { Patty, Bun, Cheese, Tomato };

// The station is an index into the stations given to Described: 0 is the grill and 1 the table.
SlotView Empty(const std::string& name, int station) {
    SlotView slot;
    slot.name = name;
    slot.station = station;
    slot.usable = true;
    return slot;
}

// Tests change the fields and then call Plan, which describes the kitchen anew each time, so one
// kitchen can be altered and planned again.
struct Kitchen {
    std::vector<SlotView> slots{Empty("GrillSlot1", 0), Empty("GrillSlot2", 0), Empty("TableSlot1", 1),
                                Empty("TableSlot2", 1)};
    std::vector<ClientView> clients;
    LevelGoals goal = LevelGoals::Clients;
    LevelBonusGoals bonus = LevelBonusGoals::None;

    // Takes the components from the menu, so a slot's dish and its contents cannot disagree.
    void Put(Slot at, D dish, SlotPhase phase, float progress = 0.0f) {
        SlotView& slot = slots[at];
        slot.dish = dish;
        slot.components = Menu().GetDish(dish).FoodComponents;
        slot.phase = phase;
        slot.progress = progress;
    }
    // Lower patience means a more urgent client. No client accepts a raw patty, so it can only be
    // passed on or thrown away.
    void Client(std::vector<D> order, float patience, bool hasLike = true) {
        ClientView client;
        client.name = "Client" + std::to_string(clients.size() + 1);
        client.waiting = true;
        client.order = std::move(order);
        client.patience = patience;
        client.hasLike = hasLike;
        client.forbidden = {D::RawMainDish};
        clients.push_back(client);
    }
    std::vector<Action> Plan() const {
        // The number after the slots is the station that dishes are passed on to: the grill passes
        // to 1, the table, and the table's -1 means nowhere.
        StationView grill{"Grill", {Grill1, Grill2}, 1, {D::RawMainDish}, {}};
        StationView table{
            "Table", {Table1, Table2}, -1, {D::RawMainDish, D::MainDish, D::MainDishUp1, D::MainDishUp2}, {}};
        std::vector<SourceView> sources{{"SourceRawMainDish", C::RawMainDish, 0, true},
                                        {"SourceMainDish", C::MainDish, 1, true},
                                        {"SourceMainUp1", C::MainUp1, 1, true},
                                        {"SourceMainUp2", C::MainUp2, 1, true}};
        const auto kitchen =
            KitchenObservation::Described(Menu(), {grill, table}, slots, sources, clients, goal, bonus);
        return Bot::Plan(kitchen, PlanOptions{});
    }
};

// Slots and sources share the same small numbers, Grill1 and Patty both being 0, so the kind of
// action decides which field is compared: the source for Add, the slot for the others.
bool Has(const std::vector<Action>& actions, ActionKind kind, int slotOrSource) {
    for (const auto& action : actions) {
        if (action.kind == kind && (kind == ActionKind::Add ? action.source : action.slot) == slotOrSource) {
            return true;
        }
    }
    return false;
}

TEST(BotPlanner, AReadyDishSomeoneWantsIsServedFirst) {
    Kitchen k;
    k.Client({D::MainDish}, 0.7f);
    k.Client({D::MainDishUp1}, 0.9f);
    k.Put(Table2, D::MainDish, SlotPhase::Ready);
    const auto actions = k.Plan();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions[0].kind, ActionKind::Serve);
    EXPECT_EQ(actions[0].slot, Table2);
}

TEST(BotPlanner, AReadyDishAMoreUrgentClientsDishIsBuiltOnIsNotGivenAway) {
    Kitchen k;
    // One burger, two claims on it: at 0.2 this client is ahead of the one at 0.9, so the burger
    // is kept for the cheese even though it could be served right now.
    k.Client({D::MainDishUp1}, 0.2f);  // the most impatient: cheese goes on the burger
    k.Client({D::MainDish}, 0.9f);
    k.Put(Table1, D::MainDish, SlotPhase::Ready);
    const auto actions = k.Plan();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions[0].kind, ActionKind::Add);
    EXPECT_EQ(actions[0].source, Cheese);
    EXPECT_FALSE(Has(actions, ActionKind::Serve, Table1));
}

TEST(BotPlanner, AComponentIsAddedOnlyWhereItLandsUsefully) {
    // Cheese would land on the first burger, which the most urgent client wants plain and is being served;
    // the second burger waits for the cheese until then.
    Kitchen k;
    // Serving goes first because it clears the way: once Table1 is empty, cheese can only land on
    // the burger in Table2.
    k.Client({D::MainDish}, 0.2f);
    k.Client({D::MainDishUp1}, 0.5f);
    k.Put(Table1, D::MainDish, SlotPhase::Ready);
    k.Put(Table2, D::MainDish, SlotPhase::Ready);
    const auto actions = k.Plan();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions[0].kind, ActionKind::Serve);
    EXPECT_FALSE(Has(actions, ActionKind::Add, Cheese));
}

TEST(BotPlanner, PattiesArePassedOnWhenTheTableHasRoomAndStartedOnlyWhenTheyCanBe) {
    Kitchen k;
    // Two burgers need two patties; one is on the grill and the table is empty, so the plan both
    // passes that one on and starts another.
    k.Client({D::MainDish, D::MainDish}, 0.5f);
    k.Put(Grill1, D::RawMainDish, SlotPhase::Burning, 0.1f);
    EXPECT_TRUE(Has(k.Plan(), ActionKind::Pickup, Grill1));
    EXPECT_TRUE(Has(k.Plan(), ActionKind::Add, Patty));  // the second burger

    // Both table places hold dishes nobody here can take: nothing to pass on to, so no new patty either.
    k.bonus = LevelBonusGoals::NoTrash;
    // The only client wants plain burgers, so neither dish can be served, and with trash forbidden
    // neither place can be freed.
    k.Put(Table1, D::MainDishUp1, SlotPhase::Ready);
    k.Put(Table2, D::MainDishUp2, SlotPhase::Ready);
    const auto actions = k.Plan();
    EXPECT_FALSE(Has(actions, ActionKind::Pickup, Grill1));
    EXPECT_FALSE(Has(actions, ActionKind::Add, Patty));
    EXPECT_FALSE(Has(actions, ActionKind::Trash, Table1)) << "the level forbids the trash";
}

TEST(BotPlanner, BurntAndBurningFoodFollowsTheBonusGoal) {
    struct Case {
        LevelBonusGoals bonus;
        SlotPhase phase;
        float progress;
        bool trashed;
    };
    // Food that has burnt is thrown away unless trash is forbidden. A patty at 0.8 of its burning
    // time is still good, so it is given up early only when burnt food would break the bonus goal.
    const std::vector<Case> cases = {
        {LevelBonusGoals::None, SlotPhase::Burnt, 0.0f, true},
        {LevelBonusGoals::NoTrash, SlotPhase::Burnt, 0.0f, false},
        {LevelBonusGoals::NoBurntFood, SlotPhase::Burning, 0.8f, true},  // thrown away before it burns
        {LevelBonusGoals::None, SlotPhase::Burning, 0.8f, false},
    };
    for (const auto& c : cases) {
        Kitchen k;
        k.bonus = c.bonus;
        k.Client({D::MainDishUp1}, 0.9f);
        k.Client({D::MainDishUp2}, 0.9f);
        // Both burgers are being kept for the cheese and tomato orders, so the table has no room
        // and the patty cannot leave the grill that way.
        k.Put(Table1, D::MainDish, SlotPhase::Ready);
        k.Put(Table2, D::MainDish, SlotPhase::Ready);
        k.Put(Grill1, D::RawMainDish, c.phase, c.progress);
        EXPECT_EQ(Has(k.Plan(), ActionKind::Trash, Grill1), c.trashed)
            << static_cast<int>(c.bonus) << " " << PhaseName(c.phase);
    }
}

// The same kitchen is planned under both goals. By patience alone the client at 0.3 comes first,
// so cheese goes on the burger; when likes count, that client has none left to give and the one at
// 0.6 gets the tomato.
TEST(BotPlanner, WhenLikesAreTheGoalClientsWhoCanStillGiveOneComeFirst) {
    for (const LevelGoals goal : {LevelGoals::Clients, LevelGoals::Likes}) {
        Kitchen k;
        k.goal = goal;
        k.Client({D::MainDishUp1}, 0.3f, false);  // its like is lost already
        k.Client({D::MainDishUp2}, 0.6f, true);
        k.Put(Table1, D::MainDish, SlotPhase::Ready);
        const auto actions = k.Plan();
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(actions[0].source, goal == LevelGoals::Likes ? Tomato : Cheese) << EnumName(goal);
    }
}

}  // namespace
