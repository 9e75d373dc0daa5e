/*
 * Follows pre-game boosters from the switch on the map to their effect in the level. Activate only
 * adds or removes entries in the handler's list; Build starts the level, which charges one item
 * from the player's stock per entry and sends an equip event for it. The boosters then stay active
 * until the level is left. The auto-delivery tests run a single cooking slot in simulated time and
 * compare the moments when a dish became ready and when a client took it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/boosters/AutoDeliverySlot.h"
#include "level/cooking/FoodSlot.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// One client and a target of one keep the level as short as possible; tests that need another
// order pass their own dishes.
LevelConfig OneClient(std::vector<DishEnum> dishes = {DishEnum::MainDish}) {
    return LevelConfig({.ClientNum = 1, .LevelTarget = 1, .Dishes = std::move(dishes)});
}

// The result holds pointers to the controller's own events, not copies. Use them while the
// controller lives and before it records anything more.
std::vector<const Analytics::AnalyticsEvent*> EquipEvents(const Analytics::AnalyticsController& analytics) {
    std::vector<const Analytics::AnalyticsEvent*> found;
    for (const auto& event : analytics.Sent()) {
        if (event.name == "equip") {
            found.push_back(&event);
        }
    }
    return found;
}

// An absent field comes back as a visible marker, so the failed comparison shows what was missing
// and the test can go on to its other checks.
std::string Field(const Analytics::AnalyticsEvent& event, const std::string& name) {
    return event.HasField(name) ? event.Field(name) : "<missing>";
}

// The switches are applied in order before the level is built. The last two fields are what must
// hold once it has started.
struct SwitchCase {
    const char* name;
    std::vector<bool> switches;  // Activate(true/false) of the bonus-money toggle, in order
    bool active;
    int charged;
};

class BoosterSwitches : public ::testing::TestWithParam<SwitchCase> {};

// Every switch-on adds one entry and every switch-off removes one; each entry is charged at level start.
TEST_P(BoosterSwitches, EachEntryLeftIsChargedAtLevelStart) {
    const auto& c = GetParam();
    OutcomeFixture f;
    auto& progress = *f.progress.progress;
    ASSERT_EQ(progress.GetBoosterCount(Boosters::BonusMoney), 5) << "the starting grant";
    for (const bool on : c.switches) {
        f.boosters.bonusMoney->Activate(on);
    }
    EXPECT_EQ(f.boosters.bonusMoney->BoosterName, "booster_pregame_berry_multiplier");
    EXPECT_EQ(f.boostHandler->IsBonusMoney(), c.active);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::BonusMoney), 5) << "nothing is charged on the map";
    int used = 0;
    // The handler has to be attached before Build, because the boosters are charged inside it.
    auto sub = f.boostHandler->BoosterUsedHandler.Subscribe([&](Boosters b) {
        EXPECT_EQ(b, Boosters::BonusMoney);
        ++used;
    });

    f.Build(OneClient());

    EXPECT_EQ(used, c.charged);
    // The stock falls by one per entry, so two entries leave 5 - 2 = 3.
    EXPECT_EQ(progress.GetBoosterCount(Boosters::BonusMoney), 5 - c.charged);
    EXPECT_EQ(f.boostHandler->IsBonusMoney(), c.active) << "boosters stay on for the whole level";
}

// On, off, on, on runs through 1, 0, 1 and 2 entries, and two are charged. Switching off with no
// entry present stays at 0; a count of -1 would swallow the next switch-on.
INSTANTIATE_TEST_SUITE_P(Cases, BoosterSwitches,
                         ::testing::Values(SwitchCase{"OnTwice", {true, true}, true, 2},
                                           SwitchCase{"OnTwiceOffOnce", {true, true, false}, true, 1},
                                           SwitchCase{"OnOffOnOn", {true, false, true, true}, true, 2},
                                           SwitchCase{"OnOff", {true, false}, false, 0},
                                           SwitchCase{"OffOnly", {false}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoostHandler, BoostersAreChargedInTheOrderTheyWereSwitchedOnWithAnEquipEventEach) {
    OutcomeFixture f;
    auto& progress = *f.progress.progress;
    // The other booster goes between the two entries of the first one, so a list sorted or grouped
    // by kind would fail the order check below.
    f.boosters.bonusMoney->Activate(true);
    f.boosters.instantCooking->Activate(true);
    f.boosters.bonusMoney->Activate(true);
    std::vector<Boosters> used;
    auto sub = f.boostHandler->BoosterUsedHandler.Subscribe([&](Boosters b) { used.push_back(b); });

    f.Build(OneClient());

    EXPECT_EQ(used,
              (std::vector<Boosters>{Boosters::BonusMoney, Boosters::InstantCooking, Boosters::BonusMoney}));
    EXPECT_EQ(progress.GetBoosterCount(Boosters::BonusMoney), 3);
    EXPECT_EQ(progress.GetBoosterCount(Boosters::InstantCooking), 4);
    const auto events = EquipEvents(*f.analytics);
    // The checks below index into the list, so a wrong number of events must end the test here.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(Field(*events[0], "equippedItem"), "booster_pregame_BonusMoney");
    // The comparison is exact, and the trailing space belongs to the expected text.
    EXPECT_EQ(Field(*events[0], "equippedTo"), "1truck___0 ");
    EXPECT_EQ(Field(*events[1], "equippedItem"), "booster_pregame_InstantCooking");
    EXPECT_TRUE(f.boostHandler->IsInstantCooking());
}

TEST(BoostHandler, SwitchingOffABoosterThatIsNotOnChangesNothing) {
    OutcomeFixture f;
    f.boosters.autoDelivery->Activate(false);
    EXPECT_TRUE(f.boostHandler->ActiveBoosters().empty());
    EXPECT_EQ(f.boosters.autoDelivery->GetCount(), 5);
}

// The way out is a plain function pointer. The lambdas in the table capture nothing, which is what
// lets them convert to it.
struct LeaveCase {
    const char* name;
    void (*leave)(Level&);
};

class LeavingTheLevel : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheLevel, ClearsTheBoosters) {
    OutcomeFixture f;
    f.boosters.burnProtection->Activate(true);
    f.boosters.autoDelivery->Activate(true);
    f.Build(OneClient());
    f.level->StartGame();
    // Shows first that the booster was really on during play. Without this the checks for false
    // would pass even if it had never been switched on.
    ASSERT_TRUE(f.boostHandler->IsBurningProtection());
    GetParam().leave(*f.level);
    EXPECT_TRUE(f.boostHandler->ActiveBoosters().empty());
    EXPECT_FALSE(f.boostHandler->IsBurningProtection());
    EXPECT_FALSE(f.boostHandler->IsAutoDelivery());
}

// Each way of leaving must clear the list by itself; an entry left over would be charged again
// when the next level starts.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheLevel,
                         ::testing::Values(LeaveCase{"Restart", [](Level& l) { l.Restart(); }},
                                           LeaveCase{"QuickExit", [](Level& l) { l.QuickExit(); }},
                                           LeaveCase{"ToMapAfterWin", [](Level& l) { l.ToMapAfterWin(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slot cooking MainDish in `cookTime` seconds, with its auto-delivery part; no dish view, so a sent dish
// reaches its client at once.
struct AutoSlot {
    FoodSlot* slot = nullptr;
    AutoDeliverySlot* delivery = nullptr;
    Engine::GameObject* effect = nullptr;
    // Both lists hold seconds of world time, so their difference is the delay under test,
    // independent of when the dish was put in.
    std::vector<double> readyAt;
    std::vector<double> sentAt;
    Engine::Subscriptions subs;
};

// The handlers keep references to f and s, so both must stay in place while the subscriptions
// live. The tests declare s after f, which makes the subscriptions go before the world they listen
// to.
void MakeAutoSlot(OutcomeFixture& f, AutoSlot& s, float cookTime) {
    auto& object = f.world.Create("Slot");
    s.slot = &object.AddComponent<FoodSlot>();
    s.slot->AcceptableDishes = {DishEnum::MainDish};
    s.slot->_cookTime = cookTime;
    s.delivery = &object.AddComponent<AutoDeliverySlot>();
    s.effect = &f.world.Create("Effect", &object);
    // The effect starts hidden, so finding it active later means that the delivery part switched
    // it on.
    s.effect->SetActive(false);
    s.delivery->_vfx = Optional<Engine::GameObject*>(s.effect);
    s.subs += s.slot->CookCompleteHandler.Subscribe(
        [&f, &s](bool) { s.readyAt.push_back(f.world.Time().TimeSinceStart()); });
    s.subs += f.events.AcceptByClientHandler.Subscribe(
        [&f, &s](FoodSlot&) { s.sentAt.push_back(f.world.Time().TimeSinceStart()); });
}

// The dish is ready at about 2.0 seconds. At 2.1 the effect is still off, at 2.6 it has started,
// and by 3.6 the dish has left, at about 3.0.
TEST(AutoDelivery, AFinishedDishLeavesOneSecondAfterItIsReady) {
    OutcomeFixture f;
    f.boosters.autoDelivery->Activate(true);
    AutoSlot s;
    f.Build(OneClient(), 1, [&] { MakeAutoSlot(f, s, 2.0f); });
    f.level->StartGame();
    f.world.Frames(1);
    ASSERT_TRUE(s.slot->Add(FoodComponentEnum::RawMainDish, false));
    f.world.Advance(2.1);
    ASSERT_EQ(s.readyAt.size(), 1u);
    EXPECT_FALSE(s.effect->ActiveSelf());
    f.world.Advance(0.5);
    EXPECT_TRUE(s.effect->ActiveSelf()) << "the effect plays half a second after the dish is ready";
    f.world.Advance(1.0);
    ASSERT_EQ(s.sentAt.size(), 1u);
    // The allowance of a thirtieth of a second is there because both times are taken on whole
    // frames.
    EXPECT_NEAR(s.sentAt[0] - s.readyAt[0], 1.0, 2.0 / 60.0);
    EXPECT_TRUE(s.slot->isEmpty());
    EXPECT_FALSE(s.effect->ActiveSelf()) << "stopped when the slot is freed";
    EXPECT_EQ(f.group->ClientsServiced(), 1);
}

// The slot must keep its dish after a refused offer and try again; giving up after the first offer
// would leave the second client unserved.
TEST(AutoDelivery, ADishNobodyWantsIsOfferedAgainEverySecond) {
    OutcomeFixture f;
    f.boosters.autoDelivery->Activate(true);
    AutoSlot s;
    // The first client wants a drink; the one who wants the dish comes 4 s later.
    f.Build(LevelConfig({.ClientNum = 2,
                         .TimeBetweenClients = 4,
                         .LevelTarget = 2,
                         .Dishes = {DishEnum::Drink, DishEnum::MainDish},
                         .NotRandomizeOrdersCount = true}),
            2, [&] { MakeAutoSlot(f, s, 0.5f); });
    f.level->StartGame();
    f.world.Frames(1);
    ASSERT_TRUE(s.slot->Add(FoodComponentEnum::RawMainDish, false));
    // The dish is ready after about half a second, so by now roughly 2.5 seconds have passed since
    // then and two offers have found no taker.
    f.world.Advance(3.0);
    ASSERT_EQ(s.readyAt.size(), 1u);
    EXPECT_TRUE(s.sentAt.empty());
    EXPECT_FALSE(s.slot->isEmpty());
    // The second client comes about 3.5 seconds after the dish is ready. The third offer is too
    // early for it, and the fourth is taken.
    f.world.Advance(3.0);
    ASSERT_EQ(s.sentAt.size(), 1u);
    // Offers at 1, 2, 3 and 4 s after ready; the client arrived in between the last two.
    EXPECT_NEAR(s.sentAt[0] - s.readyAt[0], 4.0, 4.0 / 60.0);
    EXPECT_EQ(f.Position(1).OrdersCount(), 0);
}

// The counterpart to the tests above: with the booster on, the dish would leave about 1.5 seconds
// in. Five seconds give several offers time to happen, so an empty list means that none were made.
TEST(AutoDelivery, WithoutTheBoosterTheSlotWaitsForATap) {
    OutcomeFixture f;
    AutoSlot s;
    f.Build(OneClient(), 1, [&] { MakeAutoSlot(f, s, 0.5f); });
    f.level->StartGame();
    f.world.Frames(1);
    ASSERT_TRUE(s.slot->Add(FoodComponentEnum::RawMainDish, false));
    f.world.Advance(5.0);
    EXPECT_TRUE(s.sentAt.empty());
    EXPECT_FALSE(s.effect->ActiveSelf());
}

}  // namespace
