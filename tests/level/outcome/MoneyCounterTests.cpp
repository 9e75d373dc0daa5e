/*
 * Checks how money moves from dishes to the level's total. Prices come from the kitchen's food
 * levels, a delivered dish adds its price to that client's bill, and the bill moves into Money()
 * when the client leaves, whether fully served or out of patience. Listeners hear the new total
 * only after a quiet spell. The tests build a config through the fixture and let time pass, so
 * that clients are at their positions before dishes are served.
 */
#include <gtest/gtest.h>

#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// One client ordering a 10 and a 15 dish.
LevelConfig TwoDishClient() {
    return LevelConfig({.ClientNum = 1, .LevelTarget = 1, .Dishes = {DishEnum::MainDish, DishEnum::Drink}});
}

struct BillCase {
    const char* name;
    bool bonusMoney;
    // Share of patience left when the second dish arrives: 0.6 earns the tip, 0.4 does not, and
    // 0.5 sits on the boundary and still earns it.
    float progressAtLastDish;
    int expected;
};

class ServedClientPays : public ::testing::TestWithParam<BillCase> {};

// Bill 10 + 15; tip 5 + entry 2 (combo 2 after the second dish) = 3 when at least half the patience is left.
TEST_P(ServedClientPays, BillAndTipByPatienceAndBooster) {
    const auto& c = GetParam();
    OutcomeFixture f;
    if (c.bonusMoney) {
        f.boosters.bonusMoney->Activate(true);
    }
    f.Build(TwoDishClient());
    f.level->StartGame();
    f.world.Frames(1);
    auto& client = f.Position(0);
    ASSERT_EQ(client.OrdersCount(), 2);

    OutcomeFixture::Serve(client, DishEnum::MainDish);
    EXPECT_EQ(f.money->Bill(client), 10);
    EXPECT_EQ(f.money->Money(), 0) << "a bill is paid when the client leaves";
    // Set after the first dish because a dish refills patience. With 20 s of patience, 0.6 leaves
    // 12 s on the timer.
    client.SetTimer(client.WaitingTime() * c.progressAtLastDish);
    OutcomeFixture::Serve(client, DishEnum::Drink);

    EXPECT_EQ(f.combo->ComboCount(), 2);
    EXPECT_EQ(f.money->Money(), c.expected);
    EXPECT_EQ(f.money->Bill(client), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ServedClientPays,
                         ::testing::Values(BillCase{"QuickWithTip", false, 0.6f, 33},
                                           BillCase{"BonusMoneyDoublesBillAndTip", true, 0.6f, 66},
                                           BillCase{"SlowNoTip", false, 0.4f, 25},
                                           BillCase{"HalfPatienceStillTips", false, 0.5f, 33}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoneyCounter, AClientWhoRunsOutOfPatiencePaysForWhatItReceived) {
    OutcomeFixture f;
    f.Build(TwoDishClient());
    f.level->StartGame();
    f.world.Frames(1);
    auto& client = f.Position(0);
    int paidClients = 0;
    auto sub = f.events.MoneyChangeByClientHandler.Subscribe([&](Client& c) {
        EXPECT_EQ(&c, &client);
        ++paidClients;
    });

    OutcomeFixture::Serve(client, DishEnum::MainDish);
    f.world.Advance(21.0);  // 20 s of patience, refilled by the dish

    EXPECT_EQ(f.money->Money(), 10);
    EXPECT_EQ(paidClients, 1);
}

TEST(MoneyCounter, AClientWhoReceivedNothingPaysNothing) {
    OutcomeFixture f;
    f.Build(TwoDishClient());
    f.level->StartGame();
    int paidClients = 0;
    auto sub = f.events.MoneyChangeByClientHandler.Subscribe([&](Client&) { ++paidClients; });
    // 21 s outlasts the 20 s of patience, so the client leaves with an empty bill, which must not
    // raise the payment event either.
    f.world.Advance(21.0);
    EXPECT_EQ(f.money->Money(), 0);
    EXPECT_EQ(paidClients, 0);
}

TEST(MoneyCounter, ListenersHearTheTotalOneAndAHalfSecondsAfterTheLastChange) {
    OutcomeFixture f;
    f.Build(LevelConfig({.ClientNum = 2,
                         .TimeBetweenClients = 0,
                         .LevelTarget = 2,
                         .Dishes = {DishEnum::MainDish, DishEnum::Drink},
                         .NotRandomizeOrdersCount = true}),
            2);
    f.level->StartGame();
    f.world.Advance(2.0);  // the start's 0 has been announced
    std::vector<int> heard;
    auto sub = f.events.MoneyChangeHandler.Subscribe([&](int money) { heard.push_back(money); });

    OutcomeFixture::ServeAll(f.Position(0));
    f.world.Advance(1.0);
    OutcomeFixture::ServeAll(f.Position(1));  // restarts the wait
    // By now 2.4 s have passed since the first serving but only 1.4 s since the second, so silence
    // proves that the wait restarted. The next 0.2 s reaches 1.6 s and crosses the 1.5 s limit.
    f.world.Advance(1.4);
    EXPECT_TRUE(heard.empty());
    f.world.Advance(0.2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], f.money->Money());
    // The two bills come to 10 + 15 = 25, so a higher figure shows that tips are part of the
    // announced total.
    EXPECT_GT(heard[0], 25);
}

TEST(MoneyCounter, PricesFollowTheKitchensFoodLevels) {
    OutcomeFixture f;
    // Raised before Build and only for the main dish: its price becomes 30 instead of 10, while
    // the drink stays at 15.
    f.progress.progress->SetFoodUpgradeLevel(1, FoodComponentEnum::RawMainDish, 2);
    f.Build(TwoDishClient());
    f.world.Frames(1);
    EXPECT_EQ(f.money->ComponentPrice(FoodComponentEnum::RawMainDish), 30);
    EXPECT_EQ(f.money->ComponentPrice(FoodComponentEnum::Drink), 15);
    EXPECT_EQ(f.money->ComponentPrice(FoodComponentEnum::MainUp1), 0) << "no upgrade entry";
}

}  // namespace
