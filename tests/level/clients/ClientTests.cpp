/*
 * Checks how a client's patience and order change, using a bare Client component without walkers
 * or a pool. A client gets its behaviour first, then its dishes, and starts waiting when
 * ShowOrders is called; from then on advancing the world runs its timer down. A dish is handed
 * over in two steps, StartTakingOrder and then Take, and the results are read from the client and
 * from the shared LevelEvents service. The patience bar and the Order list are also tested on
 * their own.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientTimeBar.h"
#include "level/clients/Order.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;

class ClientTest : public ::testing::Test {
protected:
    // Patience is passed both inside the behaviour and as a separate argument, and the two are
    // kept equal here.
    Client& MakeClient(std::initializer_list<DishEnum> order, float patience = 20.0f, bool anyOrder = false) {
        auto& object = world.Create("Client");
        auto& client = object.AddComponent<Client>();
        client.ApplyBehaviour(anyOrder ? ClientType::AnyDish : ClientType::Regular,
                              ClientBehaviour({.WaitingTime = patience, .AnyOrder = anyOrder}), patience);
        for (DishEnum dish : order) {
            client.AddOrder(dish);
        }
        client.ShowOrders();
        return client;
    }
    TestWorld world;
    // Declared after the world, because its initialiser binds the service in the world's
    // container. It is therefore in place before any client is created.
    LevelEvents& events = world.Container().BindNew<LevelEvents>();
};

TEST_F(ClientTest, PatienceRunsOutAndTheClientGoesAway) {
    Client& client = MakeClient({DishEnum::MainDish});
    int goneAway = 0;
    int skipped = 0;
    auto a = events.GoAwayHandler.Subscribe([&](Client& c) {
        EXPECT_EQ(&c, &client);
        ++goneAway;
    });
    auto b = client.SkipDishHandler.Subscribe([&](Client&) { ++skipped; });
    // The two steps bracket the 20 s limit: 19.9 s is just short of it and 20.1 s just past it.
    world.Advance(19.9);
    EXPECT_EQ(goneAway, 0);
    EXPECT_GT(client.Progress(), 0.0f);
    world.Advance(0.2);
    EXPECT_EQ(goneAway, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(client.IsWaiting());
    // Giving up also clears the dishes that were never served.
    EXPECT_EQ(client.OrdersCount(), 0);
    EXPECT_TRUE(client.Order().empty());
    world.Advance(5.0);
    EXPECT_EQ(goneAway, 1);  // nothing left to wait for
}

TEST_F(ClientTest, ADishRefillsThePatience) {
    Client& client = MakeClient({DishEnum::MainDish, DishEnum::Drink});
    world.Advance(8.0);
    EXPECT_NEAR(client.Timer(), 12.0f, 0.05f);
    std::vector<DishEnum> taken;
    auto sub = events.TakeDishHandler.Subscribe([&](Client&, DishEnum dish) { taken.push_back(dish); });
    // The dish leaves the order list here already, before it reaches the client. The refill is
    // checked only after Take.
    client.StartTakingOrder(DishEnum::Drink);
    EXPECT_EQ(client.Order(), (std::vector<DishEnum>{DishEnum::MainDish}));
    client.Take(DishEnum::Drink);
    EXPECT_FLOAT_EQ(client.Timer(), 20.0f);
    EXPECT_EQ(client.OrdersCount(), 1);
    EXPECT_TRUE(client.IsWaiting());
    EXPECT_EQ(taken, (std::vector<DishEnum>{DishEnum::Drink}));
    client.StartTakingOrder(DishEnum::MainDish);
    client.Take(DishEnum::MainDish);
    EXPECT_EQ(client.OrdersCount(), 0);
    EXPECT_FALSE(client.IsWaiting());
}

TEST_F(ClientTest, TheLikeIsLostBelowHalfPatienceForGood) {
    Client& client = MakeClient({DishEnum::MainDish, DishEnum::Drink});
    // Half of 20 s is 10 s: after 9.9 s there are 10.1 s left and the like holds, after 10.1 s
    // there are 9.9 s left and it is gone.
    world.Advance(9.9);
    EXPECT_TRUE(client.HasLike());
    world.Advance(0.2);
    EXPECT_FALSE(client.HasLike());
    client.StartTakingOrder(DishEnum::MainDish);
    client.Take(DishEnum::MainDish);  // patience back to full
    world.Frames(1);
    EXPECT_FALSE(client.HasLike());
    // The next client at this position may earn one again.
    client.AddOrder(DishEnum::Drink);
    EXPECT_TRUE(client.HasLike());
}

TEST_F(ClientTest, AnAnyDishClientAcceptsWhatIsNotForbidden) {
    Client& client = MakeClient({DishEnum::MainDish, DishEnum::Drink}, 20.0f, true);
    client.SetForbiddenOrders({DishEnum::RawMainDish});
    EXPECT_TRUE(client.IsCanTakeOrder(DishEnum::SecondDish));
    EXPECT_FALSE(client.IsCanTakeOrder(DishEnum::RawMainDish));
    // SecondDish was not ordered, so it uses up an ordered dish instead: MainDish is struck and
    // Drink remains. Take is then called with the dish actually given.
    client.StartTakingOrder(DishEnum::SecondDish);
    EXPECT_EQ(client.Order(), (std::vector<DishEnum>{DishEnum::Drink}));
    client.Take(DishEnum::SecondDish);
    EXPECT_EQ(client.OrdersCount(), 1);
}

TEST_F(ClientTest, ARegularClientTakesOnlyWhatItOrdered) {
    Client& client = MakeClient({DishEnum::MainDish});
    EXPECT_TRUE(client.IsCanTakeOrder(DishEnum::MainDish));
    EXPECT_FALSE(client.IsCanTakeOrder(DishEnum::SecondDish));
    client.StartTakingOrder(DishEnum::MainDish);
    // The dish is already on its way, so a second one of the same kind is refused even before
    // Take.
    EXPECT_FALSE(client.IsCanTakeOrder(DishEnum::MainDish));
}

TEST_F(ClientTest, AnAnyDishClientWithNothingLeftTakesNothing) {
    Client& client = MakeClient({DishEnum::MainDish}, 20.0f, true);
    // Drink uses up the only entry, MainDish. With an empty order even a client that accepts any
    // dish refuses.
    client.StartTakingOrder(DishEnum::Drink);
    EXPECT_FALSE(client.IsCanTakeOrder(DishEnum::SecondDish));
}

TEST_F(ClientTest, PatienceChanges) {
    Client& client = MakeClient({DishEnum::MainDish}, 30.0f);
    client.HalfProgress();
    EXPECT_FLOAT_EQ(client.Timer(), 15.0f);
    // Takes away a third of the full patience, not of what is left: 15 - 30 / 3 = 5, where a third
    // of the remainder would leave 10.
    client.ReduceProgress();
    EXPECT_FLOAT_EQ(client.Timer(), 5.0f);
    client.UpProgress();
    EXPECT_FLOAT_EQ(client.Progress(), 1.0f);
}

TEST_F(ClientTest, ATimeScaleOfZeroFreezesPatience) {
    Client& client = MakeClient({DishEnum::MainDish});
    world.Time().SetTimeScale(0.0f);
    // The step is three times the patience, so any leak of unscaled time would show.
    world.Advance(60.0);
    EXPECT_FLOAT_EQ(client.Timer(), 20.0f);
}

// ----- patience bar -----

struct BarCase {
    float progress;
    int step;
};

class ClientTimeBarTest : public ::testing::TestWithParam<BarCase> {};

// The comparison is strict: 0.61 is above 0.6 and gives step 0, while exactly 0.6 falls through to
// step 1, and exactly 0.3 to step 2.
TEST_P(ClientTimeBarTest, ShowsTheSpriteOfTheFirstThresholdBelowTheRatio) {
    TestWorld world;
    auto& bar = world.Create("Bar").AddComponent<ClientTimeBar>(
        std::vector<std::string>{"green", "yellow", "red"}, std::vector<float>{0.6f, 0.3f, 0.0f});
    bar.Refresh(GetParam().progress);
    EXPECT_EQ(bar.Step(), GetParam().step);
    EXPECT_FLOAT_EQ(bar.Fill(), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ClientTimeBarTest,
                         ::testing::Values(BarCase{1.0f, 0}, BarCase{0.61f, 0}, BarCase{0.6f, 1},
                                           BarCase{0.31f, 1}, BarCase{0.3f, 2}, BarCase{0.01f, 2}));

TEST(ClientTimeBar, FollowsItsClientEveryTenthFrame) {
    TestWorld world;
    world.Container().BindNew<LevelEvents>();
    auto& object = world.Create("Client");
    auto& client = object.AddComponent<Client>();
    client.ApplyBehaviour(ClientType::Regular, ClientBehaviour({.WaitingTime = 10.0f}), 10.0f);
    client.AddOrder(DishEnum::MainDish);
    client.ShowOrders();
    // The bar is created as a child of the client's object, and the test never hands it the client
    // directly.
    auto& bar = world.Create("Bar", &object)
                    .AddComponent<ClientTimeBar>(std::vector<std::string>{"green", "yellow", "red"},
                                                 std::vector<float>{0.6f, 0.3f, 0.0f});
    world.Advance(5.0);
    EXPECT_EQ(bar.Sprite(), "yellow");
    // Ten frames are about 0.17 s, or 0.017 of a 10 s patience, so a bar that lags by one refresh
    // still fits the tolerance.
    EXPECT_NEAR(bar.Fill(), 0.5f, 0.02f);
    world.Advance(3.0);
    EXPECT_EQ(bar.Sprite(), "red");
}

TEST(OrderTest, TakeRemovesOneOccurrence) {
    Order order({DishEnum::Drink, DishEnum::MainDish, DishEnum::Drink});
    // Only the first Drink goes; the later one stays and the order of the rest is kept. Removing a
    // dish that is absent reports false and changes nothing.
    EXPECT_TRUE(order.Take(DishEnum::Drink));
    EXPECT_EQ(order.Dishes(), (std::vector<DishEnum>{DishEnum::MainDish, DishEnum::Drink}));
    EXPECT_FALSE(order.Remove(DishEnum::SecondDish));
    EXPECT_EQ(order.Count(), 2);
}

}  // namespace
