/*
 * Follows an upgrade from locked to bought, delivered and maxed out, using a real wallet, progress
 * and profile over an in-memory store and a clock the tests move by hand. Buying takes the price,
 * then either raises the level at once or leaves a delivery note, which a later check or a paid
 * fast delivery turns into the level. The fixture starts with exactly the levels Grill asks for
 * and enough currency for both its steps, so each test changes just the condition it is about. The
 * closing test covers which item is recommended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/store/MemoryPreferenceStore.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "progress/upgrades/UpgradePurchase.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::Upgrades;
using Engine::TimeSpan;

namespace {

ResourcePrice Cost(int glimbleberry, int sugar) {
    return ResourcePrice(std::vector<int>{glimbleberry, sugar});
}

// A grill of restaurant 1 that unlocks after 5 levels: 100 berries (then 300), 60 s (then an hour) of
// delivery, 5 (then 20) sugar to finish it at once.
UpgradeShopItem Grill(int deliveryFromZero = 60) {
    UpgradeShopItem::Init init;
    init.Name = "Grill";
    init.RestarauntNum = 1;
    init.UpgradeType = Optional<UpgradeEnum>(UpgradeEnum::MainDishStove);
    init.Icons = {"grill_0", "grill_1", "grill_2"};
    init.UnlockAfterLvl = 5;
    init.Price = {Cost(100, 0), Cost(300, 0)};
    // Entry 0 is the wait for going from level 0 to 1, and entry 1 for going from 1 to 2. Passing
    // 0 makes the first step immediate, while the second still takes an hour.
    init.DeliveryTime = {deliveryFromZero, 3600};
    init.FastDeliveryPrices = {Cost(0, 5), Cost(0, 20)};
    init.Cargo = Optional<Property>(Property({2, 3, 4}));
    return UpgradeShopItem(std::move(init));
}

// Declaration order is construction order here: the wallet needs progress, which needs profiles,
// which need the store and clock.
class UpgradePurchase : public ::testing::Test {
protected:
    UpgradePurchase()
        : clock(*Engine::DateTime::TryCreate(2026, 12, 23, 10, 0, 0), TimeSpan::FromHours(1)),
          profiles(store, clock),
          progress(profiles, store, clock),
          wallet(progress, Limits()) {
        profiles.Initialize();
        store.SetInt("LevelNum1", 5);
        wallet.AddResource(Resource::Glimbleberry, 1000);
        wallet.AddResource(Resource::Sugar, 50);
    }
    // Static because the constructor calls it while members are still being initialised. The
    // limits are far above the amounts used, so clamping never affects a result.
    static ResourceLimits Limits() {
        ResourceLimits limits;
        limits.Limits = Cost(999999, 99999);
        return limits;
    }
    // Looks in restaurant 1 whatever the item says and reads its upgrade type, so it suits Grill
    // but not a food item.
    int Level(const UpgradeShopItem& item) { return progress.GetUpgradeLevel(1, item.UpgradeType().Value()); }
    // A stored amount, as another part of the game would set it.
    void SetAmount(Resource resource, int amount) {
        progress.SetResources(resource, amount);
        // The amount above was set behind the wallet's back; without the reload the wallet would
        // go on with its old one.
        wallet.Reload();
    }
    // Steps add up, because each starts from the current time: 58.4 and then 0.2 seconds leave the
    // clock 58.6 seconds on.
    void Later(double seconds) { clock.SetLocalNow(clock.Now() + TimeSpan::FromSeconds(seconds)); }

    Engine::MemoryPreferenceStore store;
    Engine::FakeWallClock clock;
    Profile::ProfileManager profiles;
    ProgressManager progress;
    ResourceStorage wallet;
};

// Four levels won are one short of the five required, so the item is locked and an attempt to buy
// it costs nothing. Five are enough.
TEST_F(UpgradePurchase, UnlocksAtExactlyTheLevelsWonItNames) {
    const auto grill = Grill();
    store.SetInt("LevelNum1", 4);
    EXPECT_EQ(StateOf(progress, grill), ItemState::Locked);
    EXPECT_EQ(Buy(progress, wallet, grill), PurchaseResult::NotBuyable);
    EXPECT_EQ(wallet.GetResource(Resource::Glimbleberry), 1000);
    store.SetInt("LevelNum1", 5);
    EXPECT_EQ(StateOf(progress, grill), ItemState::Buyable);
}

TEST_F(UpgradePurchase, ABuyIsAppliedAtOnceOrStartsItsDelivery) {
    struct Case {
        int seconds;
        PurchaseResult result;
        int levelAfter;
        std::size_t notes;
    };
    for (const Case& c :
         {Case{0, PurchaseResult::Applied, 1, 0}, Case{3600, PurchaseResult::Delivering, 0, 1}}) {
        SCOPED_TRACE(c.seconds);
        // Both passes share one fixture, so the level, notes and amount are put back. Otherwise
        // the second pass would begin at level 1 with 900 berries.
        progress.SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 0);
        progress.GetDeliveryNotes().clear();
        SetAmount(Resource::Glimbleberry, 1000);
        const auto grill = Grill(c.seconds);
        // Taken after the reset, so that saves made while preparing the case do not count as the
        // purchase's.
        const int savesBefore = store.SaveCount();

        EXPECT_EQ(Buy(progress, wallet, grill), c.result);
        EXPECT_EQ(Level(grill), c.levelAfter);
        // The price of 100 is paid at purchase in both cases, not on arrival.
        EXPECT_EQ(wallet.GetResource(Resource::Glimbleberry), 900);
        // Must stop the test on a mismatch, because front() below needs a note to exist.
        ASSERT_EQ(progress.GetDeliveryNotes().size(), c.notes);
        EXPECT_GT(store.SaveCount(), savesBefore) << "the purchase is saved";
        if (c.notes == 1) {
            const auto& note = *progress.GetDeliveryNotes().front();
            // A note is named by the item's name followed by its restaurant number, and it lasts
            // as long as the current step's delivery.
            EXPECT_EQ(note.Name, "Grill1");
            EXPECT_EQ(note.Duration, 3600);
            EXPECT_EQ(StateOf(progress, grill), ItemState::OnDelivery);
            EXPECT_EQ(Buy(progress, wallet, grill), PurchaseResult::NotBuyable) << "already on its way";
        }
    }
}

TEST_F(UpgradePurchase, NotEnoughCurrencyChangesNothing) {
    const auto grill = Grill();
    // One berry short of the price of 100.
    SetAmount(Resource::Glimbleberry, 99);
    EXPECT_EQ(Buy(progress, wallet, grill), PurchaseResult::NotEnough);
    EXPECT_EQ(wallet.GetResource(Resource::Glimbleberry), 99);
    EXPECT_EQ(Level(grill), 0);
    EXPECT_TRUE(progress.GetDeliveryNotes().empty());
}

TEST_F(UpgradePurchase, ADeliveryArrivesWhenItsRoundedTimePlusOneReachesItsDuration) {
    const auto grill = Grill(60);
    ASSERT_EQ(Buy(progress, wallet, grill), PurchaseResult::Delivering);
    const UpgradeShopItems items{std::make_shared<UpgradeShopItem>(grill)};

    // 58.4 rounds to 58, and plus one makes 59, still below 60.
    Later(58.4);
    EXPECT_EQ(StateOf(progress, grill), ItemState::OnDelivery);
    EXPECT_FALSE(CheckDeliveries(progress, items));
    EXPECT_EQ(Level(grill), 0);

    Later(0.2);  // 58.6 s: rounds to 59, plus one reaches 60
    // The state turns deliverable through time alone. The level is raised by the check that
    // follows, not by asking for the state.
    EXPECT_EQ(StateOf(progress, grill), ItemState::Deliverable);
    const int savesBefore = store.SaveCount();
    EXPECT_TRUE(CheckDeliveries(progress, items));
    EXPECT_EQ(Level(grill), 1);
    EXPECT_TRUE(progress.GetDeliveryNotes().empty());
    // Raising the level and removing the note must share a single save.
    EXPECT_EQ(store.SaveCount(), savesBefore + 1) << "saved once";
    EXPECT_FALSE(CheckDeliveries(progress, items)) << "applied once";
}

TEST_F(UpgradePurchase, FastDeliveryFinishesARunningDeliveryForItsPrice) {
    const auto grill = Grill(60);
    EXPECT_FALSE(FastDeliver(progress, wallet, grill)) << "nothing on its way";
    ASSERT_EQ(Buy(progress, wallet, grill), PurchaseResult::Delivering);

    SetAmount(Resource::Sugar, 4);
    // With 4 sugar against a price of 5 the request is refused, and the delivery keeps running
    // with its note and level untouched.
    EXPECT_FALSE(FastDeliver(progress, wallet, grill));
    EXPECT_EQ(progress.GetDeliveryNotes().size(), 1u);
    EXPECT_EQ(Level(grill), 0);

    SetAmount(Resource::Sugar, 50);
    EXPECT_TRUE(FastDeliver(progress, wallet, grill));
    // The clock has not moved, so the delivery ends through payment alone: 50 - 5 = 45.
    EXPECT_EQ(wallet.GetResource(Resource::Sugar), 45);
    EXPECT_TRUE(progress.GetDeliveryNotes().empty());
    EXPECT_EQ(Level(grill), 1);
}

// The first step is immediate and the second takes its full hour. The two prices leave 1000 - 100
// - 300 = 600 berries, and the refused third purchase takes nothing more.
TEST_F(UpgradePurchase, TheSecondLevelIsTheLast) {
    const auto grill = Grill(0);
    ASSERT_EQ(Buy(progress, wallet, grill), PurchaseResult::Applied);
    ASSERT_EQ(Buy(progress, wallet, grill), PurchaseResult::Delivering);
    Later(3600);
    CompleteDeliveries(progress, grill);
    EXPECT_EQ(Level(grill), 2);
    EXPECT_EQ(StateOf(progress, grill), ItemState::Maximum);
    EXPECT_EQ(Buy(progress, wallet, grill), PurchaseResult::NotBuyable);
    EXPECT_EQ(wallet.GetResource(Resource::Glimbleberry), 600);
}

// An item with a food type instead of an upgrade type raises a food level, kept under its own
// restaurant. No unlock level is given and no levels won are stored for restaurant 2, yet the
// purchase goes through.
TEST_F(UpgradePurchase, AFoodItemRaisesItsComponent) {
    UpgradeShopItem::Init init;
    init.Name = "Cheese";
    init.RestarauntNum = 2;
    init.FoodType = Optional<FoodComponentEnum>(FoodComponentEnum::MainUp1);
    init.Price = {Cost(10, 0), Cost(20, 0)};
    init.DeliveryTime = {0, 0};
    init.FastDeliveryPrices = {Cost(0, 1), Cost(0, 1)};
    const UpgradeShopItem cheese(std::move(init));
    EXPECT_EQ(cheese.NoteName(), "Cheese2");
    EXPECT_EQ(Buy(progress, wallet, cheese), PurchaseResult::Applied);
    EXPECT_EQ(progress.GetFoodLevel(2, FoodComponentEnum::MainUp1), 1);
}

}  // namespace

namespace {

// An entry is passed over once its item has reached the entry's grade; the first one left is
// recommended only if the given level has come to the entry's own. With the table done, the stove
// entry for level 3 gives nothing at levels 1 and 2 and the stove at 3.
TEST_F(UpgradePurchase, TheRecommendationWalkMarksTheFirstEntryNotYetReached) {
    auto table = std::make_shared<UpgradeShopItem>(
        UpgradeShopItem::Init{.Name = "Table", .UpgradeType = Optional<UpgradeEnum>(UpgradeEnum::MainTable)});
    auto stove = std::make_shared<UpgradeShopItem>(Grill());
    RecommendedUpgrades recommended{{{"table", 1, table, 1}, {"stove", 3, stove, 1}}};

    EXPECT_EQ(RecommendedItem(progress, recommended, 1), table);
    progress.SetUpgradeLevel(1, UpgradeEnum::MainTable, 1);
    EXPECT_EQ(RecommendedItem(progress, recommended, 1), nullptr);
    EXPECT_EQ(RecommendedItem(progress, recommended, 2), nullptr) << "one level won";
    EXPECT_EQ(RecommendedItem(progress, recommended, 3), stove) << "two levels won";
    // Level 2 is above the grade 1 asked for and counts as reached, so the walk ends with nothing
    // even at level 30.
    progress.SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 2);
    EXPECT_EQ(RecommendedItem(progress, recommended, 30), nullptr);
}

}  // namespace
