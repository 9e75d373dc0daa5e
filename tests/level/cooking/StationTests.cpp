/*
 * Tests how slots act together as a station and how the parts around them feed and observe them.
 * Components come from a tapped source or a generator, the station or generator places them in
 * free slots, and a tap on the group sends a finished dish on. Relay components turn slot events
 * into scene events, at once or after a delay. Tests that depend on upgrades or tap handlers
 * finish their wiring before the first frame, because that is when these take effect.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchArea.h"
#include "level/cooking/AnimatedGenerator.h"
#include "level/cooking/ClickableFoodGroup.h"
#include "level/cooking/ClickableFoodSource.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlotEvents.h"
#include "level/cooking/Generator.h"
#include "level/cooking/SlotsGroup.h"
#include "level/support/KitchenFixture.h"
#include "progress/upgrades/UpgradeShopItem.h"

using namespace Zuzuvidi;
using C = FoodComponentEnum;

namespace {

// Sets just the time; the other members of the tap keep their defaults.
Engine::Tap TapAt(double time) {
    Engine::Tap tap;
    tap.time = time;
    return tap;
}

class StationTest : public ::testing::Test {
protected:
    // The station holds plain pointers to slots made by the kitchen, in the order of creation, so
    // index i in a test is the slot named with i. All of them get the same settings.
    SlotsGroup& MakeStation(int slots, SlotSettings settings = {}) {
        auto& station = world.Create("Stove").AddComponent<SlotsGroup>();
        for (int i = 0; i < slots; ++i) {
            station._foodSlots.push_back(&kitchen.MakeSlot("Slot" + std::to_string(i), settings));
        }
        return station;
    }
    // The tables are read by upgrade grade, starting at 0: grade 1 means 9 s of cook time and 2
    // slots. Leaving out the cargo table means that no limit on slots is given.
    static std::shared_ptr<const UpgradeShopItem> StoveUpgrade(bool withCargo = true) {
        UpgradeShopItem::Init init{.Name = "Stove", .UpgradeType = Optional(UpgradeEnum::MainDishStove)};
        init.Speed = Optional(Property({12, 9, 6}));
        if (withCargo) {
            init.Cargo = Optional(Property({1, 2, 4}));
        }
        return std::make_shared<const UpgradeShopItem>(init);
    }

    KitchenFixture kitchen;
    // Bound to a member of kitchen, which therefore has to be declared first.
    TestWorld& world = kitchen.world;
};

TEST_F(StationTest, UpgradeGradeSetsUsableSlotsAndCookTime) {
    // Grade 1 selects the second entry of each table, so 2 of the 4 slots are to be usable. It is
    // stored before the first frame, in which the station applies its upgrade.
    kitchen.progress.progress->SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 1);
    SlotsGroup& station = MakeStation(4);
    station._upgradeItem = StoveUpgrade();
    world.Frames(1);
    EXPECT_EQ(station.MaxSlots(), 2);
    for (int i = 0; i < 4; ++i) {
        FoodSlot& slot = *station._foodSlots[static_cast<std::size_t>(i)];
        // The cook time also reaches slots 2 and 3, although they are inactive and disabled.
        EXPECT_FLOAT_EQ(slot.CookTime(), 9.0f) << i;
        EXPECT_EQ(slot.GetGameObject().ActiveSelf(), i < 2) << i;
        EXPECT_EQ(slot.Enabled(), i < 2) << i;
    }
    EXPECT_EQ(station.TryAdd(C::RawMainDish), station._foodSlots[0]);
    EXPECT_EQ(station.TryAdd(C::RawMainDish), station._foodSlots[1]);
    // Slots 2 and 3 are empty but beyond the limit, so the station has to report that it has no
    // room.
    EXPECT_EQ(station.TryAdd(C::RawMainDish), nullptr);
}

TEST_F(StationTest, WithoutACargoTableEverySlotIsUsable) {
    SlotsGroup& station = MakeStation(3);
    station._upgradeItem = StoveUpgrade(false);
    world.Frames(1);
    EXPECT_EQ(station.MaxSlots(), 3);
    // No grade was stored, so the first entry of the speed table applies.
    EXPECT_FLOAT_EQ(station._foodSlots[2]->CookTime(), 12.0f);
}

TEST_F(StationTest, SlotsAreTriedInTheirSortedOrder) {
    SlotsGroup& station = MakeStation(3, {.cookTime = 0.0f});
    // Differs from the order in _foodSlots on purpose, so the results show which of the two lists
    // is followed.
    station._sortedSlots = {station._foodSlots[2], station._foodSlots[0], station._foodSlots[1]};
    Engine::Transform* target = nullptr;
    // An empty list of components must not claim a slot.
    EXPECT_EQ(station.TryAdd({}, target, false), nullptr);
    EXPECT_EQ(station.TryAdd({C::RawMainDish}, target, false), station._foodSlots[2]);
    // The second parameter is an output: it receives the transform of the slot that was chosen.
    EXPECT_EQ(target, &station._foodSlots[2]->GetTransform());
    // Slot 2 is occupied by now, so the next one in the sorted order, slot 0, has to take the
    // component.
    EXPECT_EQ(station.TryAdd(C::RawMainDish), station._foodSlots[0]);
}

TEST_F(StationTest, GroupTapSendsFromTheFirstReadySlotOnly) {
    SlotsGroup& station = MakeStation(3, {.cookTime = 1.0f});
    auto& tap = station.GetGameObject().AddComponent<ClickableFoodGroup>();
    auto& area = station.GetGameObject().AddComponent<Engine::TouchArea>();
    Client& client = kitchen.MakeClient("Client", {DishEnum::MainDish, DishEnum::MainDish});
    int wired = 0;
    auto authored = tap._clickEvent.Subscribe([&] { ++wired; });  // replaced when the handler starts
    world.Frames(1);
    KitchenFixture::Fill(*station._foodSlots[1], {C::RawMainDish});
    world.Advance(0.5);
    KitchenFixture::Fill(*station._foodSlots[2], {C::RawMainDish});
    world.Advance(0.7);  // slot 1 ready, slot 2 still cooking
    // Slot 1 has cooked for 0.5 + 0.7 = 1.2 s and slot 2 for 0.7 s, with 1.0 s needed. Slot 0 is
    // empty, so the tap has to pass over it to reach the ready one.
    area.ReceiveTap(TapAt(5.0));
    EXPECT_EQ(wired, 0);
    EXPECT_TRUE(station._foodSlots[1]->isEmpty());
    EXPECT_FALSE(station._foodSlots[2]->isEmpty());
    // The client asked for two dishes, so one left in the order shows that a single dish was sent.
    EXPECT_EQ(client.Order().size(), 1u);
}

TEST_F(StationTest, SourceAddsToItsStationAndAnnouncesEveryTap) {
    SlotsGroup& station = MakeStation(1, {.cookTime = 5.0f});
    auto& object = world.Create("Buns");
    auto& source = object.AddComponent<ComponentSource>();
    // No component is set on the source, so the RawMainDish expected below is its default.
    source._slotsGroup = &station;
    source._clickState = "tap";
    object.AddComponent<ClickableFoodSource>();
    auto& area = object.AddComponent<Engine::TouchArea>();
    std::vector<C> announced;
    auto sub = kitchen.events.AddComponentHandler.Subscribe([&](C c) { announced.push_back(c); });
    world.Frames(1);
    area.ReceiveTap(TapAt(1.0));
    area.ReceiveTap(TapAt(3.0));  // the station is full
    // The second tap is announced and heard like the first although nothing was added, so a
    // listener must not take the event as proof that a slot was filled.
    EXPECT_EQ(announced, (std::vector<C>{C::RawMainDish, C::RawMainDish}));
    EXPECT_EQ(station._foodSlots[0]->CurrentComponents(), std::vector<C>{C::RawMainDish});
    EXPECT_EQ(source.PlayedAnimation(), "tap");
    EXPECT_EQ(source.SoundsPlayed(), 2);
}

TEST_F(StationTest, OneSlotPerTimeGeneratorCooksInOneSlotAtATime) {
    SlotsGroup& station = MakeStation(3, {.cookTime = 2.0f});
    auto& generator = world.Create("Generator").AddComponent<Generator>();
    generator._isAutomatic = true;
    generator._oneSlotPerTime = true;
    generator._slots = station._foodSlots;
    generator._foodComponents = {C::RawMainDish};
    world.Frames(1);
    generator.StartWork();
    int mostCooking = 0;
    // At 60 frames a second this is 7 s. Three dishes of 2 s, cooked one after another, need 6 s,
    // which leaves a second to spare.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        int cooking = 0;
        for (FoodSlot* slot : station._foodSlots) {
            cooking += slot->IsCooking() ? 1 : 0;
        }
        // Sampled before each frame, so two slots cooking together at such a moment would raise
        // the maximum to 2.
        mostCooking = std::max(mostCooking, cooking);
        world.Frames(1);
    }
    EXPECT_EQ(mostCooking, 1);
    for (FoodSlot* slot : station._foodSlots) {
        EXPECT_TRUE(slot->IsReady());
    }
    // A slot that frees gets the next dish.
    station._foodSlots[1]->MoveToTrash();
    // No frame runs in between: the other slots are ready and none is cooking, so the generator
    // fills the freed slot within MoveToTrash.
    EXPECT_TRUE(station._foodSlots[1]->IsCooking());
}

TEST_F(StationTest, AllSlotsGeneratorRefillsAFreedSlotThatThenCooks) {
    SlotsGroup& station = MakeStation(2, {.cookTime = 2.0f});
    auto& generator = world.Create("Generator").AddComponent<Generator>();
    generator._isAutomatic = true;
    generator._slots = station._foodSlots;
    generator._foodComponents = {C::RawMainDish};
    int fills = 0;
    auto sub = generator._freeSlotEvent.Subscribe([&] { ++fills; });
    Client& client = kitchen.MakeClient("Client", {DishEnum::MainDish});
    world.Frames(1);
    generator.StartWork();
    // The event counts rounds and not slots: one round has filled both.
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(station._foodSlots[0]->IsCooking());
    EXPECT_TRUE(station._foodSlots[1]->IsCooking());
    world.Advance(2.1);
    ASSERT_TRUE(station._foodSlots[0]->TrySend(false));
    EXPECT_TRUE(client.Order().empty());
    // Sending frees slot 0 and the generator refills it before TrySend returns, so the slot is
    // never seen empty here.
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(station._foodSlots[0]->IsCooking());
    // The new dish must begin at 0. With the 2 s of the dish just sent left on the timer it would
    // be done at once.
    EXPECT_FLOAT_EQ(station._foodSlots[0]->Timer(), 0.0f);
    EXPECT_FALSE(station._foodSlots[0]->TrySend(false));
}

TEST_F(StationTest, GeneratorThatIsNotAutomaticDoesNothing) {
    SlotsGroup& station = MakeStation(1);
    auto& generator = world.Create("Generator").AddComponent<Generator>();
    generator._slots = station._foodSlots;
    generator._foodComponents = {C::RawMainDish};
    // _isAutomatic keeps its default here, and without it StartWork must leave the slots alone.
    generator.StartWork();
    EXPECT_TRUE(station._foodSlots[0]->isEmpty());
}

TEST_F(StationTest, AnimatedGeneratorFillsWithTheSceneAndRefillsAllSlots) {
    SlotsGroup& station = MakeStation(2, {.cookTime = 0.0f});
    auto& generator = world.Create("Generator").AddComponent<AnimatedGenerator>();
    generator._isAutomatic = true;
    generator._slots = station._foodSlots;
    generator._foodComponents = {C::RawMainDish};
    int spawns = 0;
    auto sub = generator.OnSpawnEvent.Subscribe([&] { ++spawns; });
    world.Frames(1);
    // StartWork is not called: this generator fills its slots by itself in the first frame, with
    // one event for both.
    EXPECT_EQ(spawns, 1);
    EXPECT_TRUE(station._foodSlots[0]->IsReady());
    station._foodSlots[1]->MoveToTrash();
    // Freeing one slot starts another round at once, which adds one more event.
    EXPECT_EQ(spawns, 2);
    EXPECT_TRUE(station._foodSlots[1]->IsReady());
}

TEST_F(StationTest, RelaysTurnSlotEventsIntoSceneEvents) {
    struct Case {
        LevelBonusGoals goal;
        int fails;
        int plain;
    };
    // Under NoBurntFood a burnt dish raises the failed goal event in place of the plain one; under
    // None it is the other way round.
    for (const Case c : {Case{LevelBonusGoals::NoBurntFood, 1, 0}, Case{LevelBonusGoals::None, 0, 1}}) {
        KitchenFixture local;
        RestarauntConfig restaurant(
            RestarauntConfig::Init{.Levels = {LevelConfig(LevelConfig::Init{.LevelBonusGoal = c.goal})},
                                   .InfiniteLevels = {LevelConfig()}});
        local.level->SetRestaurant(restaurant);
        local.level->Initialize();
        local.world.Time().SetTimeScale(1.0f);
        FoodSlot& slot = local.MakeSlot("Stove", {.cookTime = 0.5f, .burnTime = 0.5f, .burnable = true});
        auto& relays = local.world.Create("Effects", &slot.GetGameObject());
        auto& burnt = relays.AddComponent<FoodSlotBurntEvent>();
        burnt._delay = 1.0f;
        auto& freed = relays.AddComponent<FoodSlotFreeEvent>();
        freed._delay = 1.0f;
        auto& started = relays.AddComponent<FoodSlotStartCookingEvent>();
        int fails = 0, plain = 0, burntLater = 0, free = 0, freeLater = 0, starts = 0;
        // Collects the six subscriptions in one object that lives as long as the counters' row.
        Engine::Subscriptions subs;
        subs += burnt._bonusGoalFailEvent.Subscribe([&] { ++fails; });
        subs += burnt._event.Subscribe([&] { ++plain; });
        subs += burnt._eventWithDelay.Subscribe([&] { ++burntLater; });
        subs += freed._event.Subscribe([&] { ++free; });
        subs += freed._eventWithDelay.Subscribe([&] { ++freeLater; });
        subs += started._event.Subscribe([&] { ++starts; });
        local.world.Frames(1);
        KitchenFixture::Fill(slot, {C::RawMainDish});
        EXPECT_EQ(starts, 1);
        // 0.5 s of cooking and 0.5 s of burning end at 1.0 s, so the immediate events are in by
        // 1.1 s. The relay's delay of 1.0 s puts the later event at about 2.0 s, between this
        // check and the one at 2.1 s.
        local.world.Advance(1.1);
        EXPECT_EQ(fails, c.fails);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(burntLater, 0);
        local.world.Advance(1.0);
        EXPECT_EQ(burntLater, 1);
        slot.MoveToTrash();
        // The free relay fires within MoveToTrash; its delayed event must wait for its own 1.0 s,
        // counted from this moment.
        EXPECT_EQ(free, 1);
        EXPECT_EQ(freeLater, 0);
        local.world.Advance(1.1);
        EXPECT_EQ(freeLater, 1);
    }
}

}  // namespace
