/*
 * Drives food slots through their life in a small test world: filled with components, cooking,
 * ready, perhaps burning and burnt, then sent on or thrown away. KitchenFixture supplies the
 * slots, clients, boosts and the shared events. The world's clock moves only through Frames and
 * Advance, so a test decides exactly how far a dish has got. The usual order is to set up boosts,
 * slots and clients, fill a slot, advance the clock and then compare the slot's state, its view
 * and the events counted so far.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/input/TouchArea.h"
#include "level/cooking/ClickableFoodSlot.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/SlotsGroup.h"
#include "level/cooking/TrashCan.h"
#include "level/dish/SlotTimer.h"
#include "level/support/KitchenFixture.h"

using namespace Zuzuvidi;
using C = FoodComponentEnum;

namespace {

// gtest builds a new instance for each test, so boosts, slots, clients and clock start afresh
// every time.
class FoodSlotTest : public ::testing::Test {
protected:
    KitchenFixture kitchen;
    // Refers into kitchen, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    TestWorld& world = kitchen.world;
};

// Instant cooking still passes through the cooking state. The 10 seconds shrink to
// InstantCookTime, so the slot is cooking right after the fill and completes in the following
// frame, not inside the fill.
TEST_F(FoodSlotTest, InstantCookingIsReadyOnTheNextFrame) {
    kitchen.boosts.instant = true;
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 10.0f});
    world.Frames(1);
    int completions = 0;
    // Subscribed before the fill so that no completion is missed; the count of exactly 1 also
    // rules out a repeated notice.
    auto sub = slot.CookCompleteHandler.Subscribe([&](bool) { ++completions; });
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_FLOAT_EQ(slot.CookTime(), FoodSlot::InstantCookTime);
    EXPECT_TRUE(slot.IsCooking());
    world.Frames(1);
    EXPECT_FALSE(slot.IsCooking());
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(completions, 1);
}

TEST_F(FoodSlotTest, AssistantBonusShortensTheCookTime) {
    // A bonus of 0.2 takes a fifth off the cook time: 10 * (1 - 0.2) = 8 seconds.
    kitchen.assist.bonus = 0.2f;
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 10.0f});
    world.Frames(1);
    bool started = false;
    auto sub = slot.StartCookingHandler.Subscribe([&] { started = true; });
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(slot.CookTime(), 8.0f);
    // 7.9 s lies just short of the 8 s and 7.9 + 0.2 = 8.1 s just past them, so the change to
    // ready is caught from both sides without relying on one exact frame.
    world.Advance(7.9);
    EXPECT_TRUE(slot.IsCooking());
    EXPECT_NEAR(slot.Progress(), 7.9f / 8.0f, 0.01f);
    world.Advance(0.2);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(KitchenFixture::ViewOf(slot).CurrentAnimation(), "cooked");
}

TEST_F(FoodSlotTest, DishBurnsAfterItsBurnTimeAndCanOnlyBeThrownAway) {
    // The dish is cooked at 1.0 s and then burns for 2.0 s, so it is burnt at about 3.0 s. The
    // checks are made at 1.1 s and at 1.1 + 2.1 = 3.2 s.
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 1.0f, .burnTime = 2.0f, .burnable = true});
    kitchen.MakeClient("Client", {DishEnum::MainDish});
    int burnt = 0;
    int trashed = 0;
    // The comparison adds 1 only if the event carries this very slot; an event for another slot
    // would leave the count at 0.
    auto burntSub = kitchen.events.BurntHandler.Subscribe([&](FoodSlot& s) { burnt += &s == &slot; });
    auto trashSub = kitchen.events.MoveToTrashHandler.Subscribe([&](FoodSlot& s) { trashed += &s == &slot; });
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    world.Advance(1.1);
    EXPECT_TRUE(slot.IsBurning());
    world.Advance(2.1);
    EXPECT_TRUE(slot.IsBurnt());
    EXPECT_EQ(burnt, 1);
    EXPECT_EQ(KitchenFixture::ViewOf(slot).CurrentAnimation(), "burnt");

    // Not sent to the client who wants it, no topping taken.
    EXPECT_FALSE(slot.TrySend(false));
    // The order still holds its one dish, so the refused send has taken nothing from it.
    EXPECT_EQ(kitchen.positions[0]->Order().size(), 1u);
    EXPECT_FALSE(slot.Add(C::RawMainDish, false));

    slot.MoveToTrash();
    EXPECT_TRUE(slot.isEmpty());
    EXPECT_FALSE(slot.IsBurnt());
    // The slot is free at once, but the shared event follows only after TrashDelay. Code that
    // listens to the event therefore sees a slot that may already be in use again.
    EXPECT_EQ(trashed, 0);
    world.Advance(FoodSlot::TrashDelay + 0.05);
    EXPECT_EQ(trashed, 1);
}

TEST_F(FoodSlotTest, BurnProtectionNeverBurnsAndHidesTheRing) {
    kitchen.boosts.protection = true;
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 1.0f, .burnTime = 1.0f, .burnable = true});
    // Passing the slot's object to Create is the only link between ring and slot made here; the
    // timer is not given the slot directly.
    auto& timer = world.Create("Ring", &slot.GetGameObject()).AddComponent<SlotTimer>();
    world.Frames(1);
    EXPECT_FALSE(slot.IsBurnable());
    KitchenFixture::Fill(slot, {C::RawMainDish});
    // Half of the cook time has passed, so the ring shows. At 0.5 + 0.6 = 1.1 s the dish is done,
    // and with no burning to display the ring has to disappear.
    world.Advance(0.5);
    EXPECT_TRUE(timer.IsShown());
    world.Advance(0.6);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_FALSE(timer.IsShown());
    // Ten times the burn time: a protected dish stays ready however long it waits, and its
    // progress rests at 0.
    world.Advance(10.0);
    EXPECT_FALSE(slot.IsBurning());
    EXPECT_FALSE(slot.IsBurnt());
    EXPECT_FLOAT_EQ(slot.Progress(), 0.0f);
}

TEST_F(FoodSlotTest, RingTurnsRedWhileTheDishBurnsAndResetsWhenTheSlotFrees) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 1.0f, .burnTime = 4.0f, .burnable = true});
    auto& timer = world.Create("Ring", &slot.GetGameObject()).AddComponent<SlotTimer>();
    // Four different names let the later checks tell which sprite the ring has taken for its fill
    // and for its back.
    timer._redSprite = "red";
    timer._greenSprite = "green";
    timer.normalSprite = "back";
    timer.burningSprite = "burning";
    world.Frames(1);
    EXPECT_FALSE(timer.IsShown());
    EXPECT_EQ(timer.BackSprite(), "back");
    KitchenFixture::Fill(slot, {C::RawMainDish});
    world.Advance(0.5);
    EXPECT_TRUE(timer.IsShown());
    EXPECT_NEAR(timer.Fill(), 0.5f, 0.1f);
    // In total 0.5 + 2.6 = 3.1 s have passed, 1.0 s of it cooking. The dish has burnt for 2.1 of
    // 4.0 s, about 0.53, which is within 0.1 of half full.
    world.Advance(2.6);
    EXPECT_TRUE(timer.IsShown());
    EXPECT_EQ(timer.FillSprite(), "red");
    EXPECT_EQ(timer.BackSprite(), "burning");
    EXPECT_NEAR(timer.Fill(), 0.5f, 0.1f);
    // Emptying the slot must reset the fill and both sprites, or the next dish would start with a
    // partly filled red ring.
    slot.MoveToTrash();
    EXPECT_FALSE(timer.IsShown());
    EXPECT_FLOAT_EQ(timer.Fill(), 0.0f);
    EXPECT_EQ(timer.FillSprite(), "green");
    EXPECT_EQ(timer.BackSprite(), "back");
}

TEST_F(FoodSlotTest, ComponentsInAnyOrderMakeTheSameDish) {
    // Both rows hold the same components; only the last two change places.
    const std::vector<std::vector<C>> orders = {
        {C::RawMainDish, C::MainUp1, C::MainDec1},
        {C::RawMainDish, C::MainDec1, C::MainUp1},
    };
    // The expected dish stands among three others, so it must be found by matching the components
    // and not by being the only choice. A cook time of 0 lets the slot become ready without moving
    // the clock.
    const SlotSettings table{.dishes = {DishEnum::MainDishUp1, DishEnum::MainDishUp3,
                                        DishEnum::MainDishUp1Dec1, DishEnum::MainDish},
                             .cookTime = 0.0f};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        FoodSlot& slot = kitchen.MakeSlot("Table" + std::to_string(i), table);
        for (C component : orders[i]) {
            EXPECT_TRUE(slot.Add(component, false)) << "order " << i;
        }
        EXPECT_EQ(slot.DishType(), DishEnum::MainDishUp1Dec1) << "order " << i;
        // In the second row MainDec1 arrives before MainUp1, yet the stored list is the same. The
        // slot keeps its components in a fixed order, not in the order of arrival.
        EXPECT_EQ(slot.CurrentComponents(), (std::vector<C>{C::RawMainDish, C::MainUp1, C::MainDec1}));
        EXPECT_TRUE(slot.IsReady());
    }
}

TEST_F(FoodSlotTest, AComponentThatMakesNoDishIsRefused) {
    FoodSlot& slot = kitchen.MakeSlot("Table", {.dishes = {DishEnum::MainDishUp1}, .cookTime = 0.0f});
    // MainUp1 alone makes no dish this slot offers, and a refused component must not stay behind
    // in it.
    EXPECT_FALSE(slot.Add(C::MainUp1, false));
    EXPECT_TRUE(slot.isEmpty());
    KitchenFixture::Fill(slot, {});
    FoodSlot& stove = kitchen.MakeSlot("Stove");
    KitchenFixture::Fill(stove, {C::RawMainDish});
    // A refusal must not disturb a dish in progress: its components stay as they were and cooking
    // goes on.
    EXPECT_FALSE(stove.Add(C::Drink, false));
    EXPECT_EQ(stove.CurrentComponents(), std::vector<C>{C::RawMainDish});
    EXPECT_TRUE(stove.IsCooking());
}

TEST_F(FoodSlotTest, ADisabledSlotTakesNothing) {
    FoodSlot& slot = kitchen.MakeSlot("Stove");
    slot.SetEnabled(false);
    // Other tests put the same component into such a slot with success, so here the refusal comes
    // from the slot being disabled.
    EXPECT_FALSE(slot.Add(C::RawMainDish, false));
}

TEST_F(FoodSlotTest, CloneSlotIsDisabledWhileTheSlotHoldsAReadyDish) {
    FoodSlot& clone = kitchen.MakeSlot("Clone", {.cookTime = 0.0f});
    FoodSlot& slot = kitchen.MakeSlot("Table", {.cookTime = 0.0f});
    // The link goes one way: slot switches clone off while it holds a ready dish and on again when
    // it is emptied. The steam object follows the opposite rule.
    slot._cloneSlot = Optional<FoodSlot*>(&clone);
    auto& steam = world.Create("Steam");
    slot._steamFX = Optional<Engine::GameObject*>(&steam);
    // Switched off first, so that finding it active later proves that the slot turned it on.
    steam.SetActive(false);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_FALSE(clone.Enabled());
    EXPECT_TRUE(steam.ActiveSelf());
    EXPECT_FALSE(clone.Add(C::RawMainDish, false));
    slot.MoveToTrash();
    EXPECT_TRUE(clone.Enabled());
    EXPECT_FALSE(steam.ActiveSelf());
}

TEST_F(FoodSlotTest, APassedOnDishThatNeedsNoCookingShowsAfterItsFlight) {
    FoodSlot& slot = kitchen.MakeSlot("Table", {.cookTime = 0.0f});
    world.Frames(1);
    bool complete = false;
    auto sub = slot.CookCompleteHandler.Subscribe([&](bool) { complete = true; });
    ASSERT_TRUE(slot.Add(C::RawMainDish, true));
    // State and look part here: the dish counts as ready within the call to Add, while the cooked
    // animation waits for FlyableShowDelay. Code that needs the dish must ask the slot and not its
    // view.
    EXPECT_TRUE(complete);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_NE(KitchenFixture::ViewOf(slot).CurrentAnimation(), "cooked");
    world.Advance(FoodSlot::FlyableShowDelay + 0.05);
    EXPECT_EQ(KitchenFixture::ViewOf(slot).CurrentAnimation(), "cooked");
}

// Two taps 0.4 s apart on a ready slot: the first sends when a client wants the dish, otherwise the second
// throws it away.
TEST_F(FoodSlotTest, DoubleTapSendsOrThrowsAway) {
    struct Case {
        bool clientWantsIt;
        bool expectSent;
        bool expectTrashed;
    };
    for (const Case c : {Case{true, true, false}, Case{false, false, true}}) {
        // A kitchen for each row keeps the clients, clock and counters of the first row out of the
        // second. The fixture's own kitchen is not used in this test.
        KitchenFixture local;
        FoodSlot& slot = local.MakeSlot("Stove", {.cookTime = 1.0f});
        auto& tap = slot.GetGameObject().AddComponent<ClickableFoodSlot>();
        Client& client = local.MakeClient("Client", {c.clientWantsIt ? DishEnum::MainDish : DishEnum::Drink});
        int sent = 0;
        int trashed = 0;
        auto sentSub = local.events.AcceptByClientHandler.Subscribe([&](FoodSlot&) { ++sent; });
        auto trashSub = local.events.MoveToTrashHandler.Subscribe([&](FoodSlot&) { ++trashed; });
        local.world.Frames(1);
        KitchenFixture::Fill(slot, {C::RawMainDish});
        local.world.Advance(1.1);
        ASSERT_TRUE(slot.IsReady());
        // Tap times are passed in directly and do not depend on the world's clock.
        tap.Tap(20.0f);
        tap.Tap(20.4f);
        // Throwing away is announced with a delay, so the clock has to run on before the events
        // are counted.
        local.world.Advance(1.0);
        EXPECT_EQ(sent, c.expectSent ? 1 : 0) << "client wants it: " << c.clientWantsIt;
        // In the first row the second tap meets a slot already emptied by the send, so there is
        // nothing left to throw away.
        EXPECT_EQ(trashed, c.expectTrashed ? 1 : 0) << "client wants it: " << c.clientWantsIt;
        EXPECT_TRUE(slot.isEmpty());
        EXPECT_EQ(client.Order().size(), c.clientWantsIt ? 0u : 1u);
    }
}

TEST_F(FoodSlotTest, TapsHalfASecondApartAreNoDoubleTap) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    auto& tap = slot.GetGameObject().AddComponent<ClickableFoodSlot>();
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    int clicks = 0;
    int doubles = 0;
    auto clickSub = tap._clickEvent.Subscribe([&] { ++clicks; });
    auto doubleSub = tap._doubleClickEvent.Subscribe([&] { ++doubles; });
    // At 0.1 s this tap is so close to 0 that a stored last tap time of 0 would turn it into a
    // double tap.
    tap.Tap(0.1f);  // the first tap of the level is never a double tap
    // The gap is 0.6 - 0.1 = 0.5 s, which is already too long for a double tap; both taps count as
    // single clicks.
    tap.Tap(0.6f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 0);
    EXPECT_TRUE(slot.IsReady());
}

TEST_F(FoodSlotTest, ATapFromTheSlotsTouchAreaCountsOnceEvenWhenForwardedAgain) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    auto& area = slot.GetGameObject().AddComponent<Engine::TouchArea>();
    auto& tap = slot.GetGameObject().AddComponent<ClickableFoodSlot>();
    // Hands the handler the same tap again, besides the one it takes from the touch area of its
    // own object. Both carry the same time, so if each counted they would form a double tap with a
    // gap of 0 s.
    auto forwarded = area.OnTap.Subscribe([&](const Engine::Tap& t) { tap.Tap(static_cast<float>(t.time)); });
    int trashed = 0;
    auto trashSub = kitchen.events.MoveToTrashHandler.Subscribe([&](FoodSlot&) { ++trashed; });
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    Engine::Tap touch;
    touch.time = 3.0;
    area.ReceiveTap(touch);
    world.Advance(1.0);
    // There is no client, so a double tap would have thrown the dish away. The second of waiting
    // gives a delayed trash event time to show up.
    EXPECT_EQ(trashed, 0);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_FLOAT_EQ(tap.LastTimeClick(), 3.0f);
}

TEST_F(FoodSlotTest, NoTapSendsACookingOrEmptySlot) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 5.0f});
    kitchen.MakeClient("Client", {DishEnum::MainDish});
    world.Frames(1);
    EXPECT_FALSE(slot.TrySend(false));
    // On an empty slot this must do nothing; the fill on the next line still has to work.
    slot.MoveToTrash();
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_FALSE(slot.TrySend(false));
    // A dish that is still cooking cannot be thrown away either, so the slot must go on cooking
    // after this call.
    slot.MoveToTrash();
    EXPECT_TRUE(slot.IsCooking());
    EXPECT_EQ(kitchen.positions[0]->Order().size(), 1u);
}

TEST_F(FoodSlotTest, ADishWithNoTakerStaysAndKeepsBurning) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.5f, .burnTime = 3.0f, .burnable = true});
    kitchen.MakeClient("Client", {DishEnum::Drink});
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    // The dish is ready at 0.5 s and would be burnt at 0.5 + 3.0 = 3.5 s. The send is tried at 1.0
    // s and the last check is at 4.0 s, so a send without a taker must not stop the burning.
    world.Advance(1.0);
    EXPECT_TRUE(slot.TrySend(false));  // it held a finished dish
    EXPECT_TRUE(slot.IsBurning());
    world.Advance(3.0);
    EXPECT_TRUE(slot.IsBurnt());
}

TEST_F(FoodSlotTest, TheDishLeavesTheOrderWhenItFliesAndIsTakenWhenItLands) {
    // The last argument is the flight time in seconds, which the checks at 1.9 s and 2.1 s
    // enclose.
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f}, {0, 0, 0}, 2.0f);
    Client& client = kitchen.MakeClient("Client", {DishEnum::MainDish, DishEnum::Drink});
    int taken = 0;
    auto sub = kitchen.events.TakeDishHandler.Subscribe(
        [&](Client& c, DishEnum dish) { taken += &c == &client && dish == DishEnum::MainDish; });
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    ASSERT_TRUE(slot.TrySend(false));
    // The two counts change at different times. Order loses the dish at departure, so a second one
    // is not sent for the same wish, while OrdersCount drops from 2 to 1 only on landing.
    EXPECT_EQ(client.Order(), std::vector<DishEnum>{DishEnum::Drink});
    EXPECT_EQ(client.OrdersCount(), 2);
    // The slot is already empty while its view still plays the flight, so slot state and view must
    // not be taken for one another.
    EXPECT_TRUE(slot.isEmpty());
    EXPECT_EQ(KitchenFixture::ViewOf(slot).CurrentAnimation(), "send");
    auto* fly = slot.GetGameObject().GetComponent<FlyComponent>();
    EXPECT_TRUE(fly->IsFlying());
    world.Advance(1.9);
    EXPECT_EQ(taken, 0);
    world.Advance(0.2);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(client.OrdersCount(), 1);
    EXPECT_FALSE(fly->IsFlying());
}

TEST_F(FoodSlotTest, TheMostImpatientClientWhoWantsTheDishGetsIt) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    Client& calm = kitchen.MakeClient("Calm", {DishEnum::MainDish});
    Client& hurried = kitchen.MakeClient("Hurried", {DishEnum::MainDish});
    world.Frames(1);
    // Only this client's timer is changed. Calm was created first, so simply taking the first
    // client who wants the dish would give the wrong result.
    hurried.SetTimer(10.0f);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    slot.TrySend(false);
    EXPECT_EQ(calm.Order().size(), 1u);
    EXPECT_TRUE(hurried.Order().empty());
}

// With instant cooking a dish passed to another station lands at once; one for a client still flies.
TEST_F(FoodSlotTest, InstantCookingPassesOnWithoutFlightButStillFliesToClients) {
    kitchen.boosts.instant = true;
    FoodSlot& table = kitchen.MakeSlot("Table", {.dishes = {DishEnum::MainDishUp1}, .cookTime = 0.0f});
    // Lets the table take a finished MainDish from another slot, in addition to single components.
    table.AcceptableDishes = {DishEnum::MainDish};
    auto& station = world.Create("Tables").AddComponent<SlotsGroup>();
    station._foodSlots = {&table};
    FoodSlot& stove = kitchen.MakeSlot("Stove", {.cookTime = 10.0f}, {0, 0, 0}, 2.0f);
    // The station to which the stove passes its dish. The only client wants a Drink, so the
    // MainDish has no other taker.
    stove._slots = &station;
    FoodSlot& drinks = kitchen.MakeSlot("Drinks", {.dishes = {DishEnum::Drink}, .cookTime = 10.0f}, {}, 2.0f);
    Client& client = kitchen.MakeClient("Client", {DishEnum::Drink});
    world.Frames(1);

    bool landed = false;
    auto landedSub = KitchenFixture::ViewOf(stove).OnAnimationEndedEvent.Subscribe([&] { landed = true; });
    KitchenFixture::Fill(stove, {C::RawMainDish});
    world.Frames(1);
    ASSERT_TRUE(stove.IsReady());
    ASSERT_TRUE(stove.TrySend(false));
    // No frame has run since TrySend, so the view must have reported the end of its animation
    // within that call, although the stove was given a flight time of 2 seconds.
    EXPECT_TRUE(landed);
    EXPECT_FALSE(stove.GetGameObject().GetComponent<FlyComponent>()->IsFlying());
    EXPECT_EQ(table.DishType(), DishEnum::MainDish);
    EXPECT_TRUE(stove.isEmpty());

    KitchenFixture::Fill(drinks, {C::Drink});
    world.Frames(1);
    ASSERT_TRUE(drinks.TrySend(false));
    EXPECT_TRUE(drinks.GetGameObject().GetComponent<FlyComponent>()->IsFlying());
    // The drink is still in the air, so the client's count stays at 1 until the 2.0 s flight ends,
    // shortly before the next check at 2.1 s.
    EXPECT_EQ(client.OrdersCount(), 1);
    world.Advance(2.1);
    EXPECT_EQ(client.OrdersCount(), 0);
}

TEST_F(FoodSlotTest, TrashCanFailsTheNoTrashBonusGoal) {
    struct Case {
        LevelBonusGoals goal;
        int fails;
        int uses;
    };
    // The same throw gives one of two events: a failed goal under NoTrash, a plain use under
    // another goal. The other counter must stay at 0 in each row.
    for (const Case c : {Case{LevelBonusGoals::NoTrash, 1, 0}, Case{LevelBonusGoals::NoBurntFood, 0, 1}}) {
        KitchenFixture local;
        RestarauntConfig restaurant(
            RestarauntConfig::Init{.RestNum = 1,
                                   .Levels = {LevelConfig(LevelConfig::Init{.LevelBonusGoal = c.goal})},
                                   .InfiniteLevels = {LevelConfig()}});
        // The goal under test belongs to the restaurant's first level, so the restaurant is set
        // before the level is initialised.
        local.level->SetRestaurant(restaurant);
        local.level->Initialize();
        // Puts the clock at normal speed after Initialize, so that Advance below moves game time
        // by the full amount.
        local.world.Time().SetTimeScale(1.0f);
        auto& can = local.world.Create("Trash").AddComponent<TrashCan>();
        can._clickState = "open";
        FoodSlot& slot = local.MakeSlot("Table", {.cookTime = 0.0f});
        slot._trash = &can;
        int fails = 0;
        int uses = 0;
        auto failSub = can._failBonusGoalEvent.Subscribe([&] { ++fails; });
        auto useSub = can._useTrashCanEvent.Subscribe([&] { ++uses; });
        local.world.Frames(1);
        KitchenFixture::Fill(slot, {C::RawMainDish});
        slot.MoveToTrash();
        // Neither event may come from the call itself; the can reacts only after the delay that
        // the next line lets pass.
        EXPECT_EQ(fails + uses, 0);
        local.world.Advance(0.6);
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(uses, c.uses);
        EXPECT_EQ(can.PlayedAnimation(), "open");
    }
}

}  // namespace
