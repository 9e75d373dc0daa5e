/*
 * Exercises a ClientsGroup through ClientsFixture, from the dealing of dishes and client types to
 * the counters left when clients are gone. A test fills in a LevelConfig, passes it to Start,
 * moves the fixture's world by frames or seconds, and reads the group's getters or what its
 * handlers reported. Dealing and type choice are visible right after Start, whereas arrivals need
 * at least one frame. Handlers are subscribed before the time step whose events they count. Client
 * pointers stand for positions at the counter, so a later client arrives under the same pointer as
 * the one it replaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/Log.h"
#include "level/support/ClientsFixture.h"

namespace {

using namespace Zuzuvidi;
using ClientsTest::ClientsFixture;

using ClientsTest::Dishes;

// ----- dealing dishes -----

struct DealCase {
    // Becomes the suffix of the generated test name, so it has to be unique among the cases and
    // made of letters, digits or underscores.
    const char* name;
    int clients;
    int dishes;
    std::vector<ClientType> types;  // ClientTypesList; empty: all regular
    // Goes into the Happy behaviour in each case, but matters only where the type list holds a
    // Happy client.
    bool onlyOneForHappy;
    // One count per client in client order. The counts add up to the number of dishes, as in
    // 2+2+1+1+1 = 7.
    std::vector<int> expected;
};

class DealingTest : public ::testing::TestWithParam<DealCase> {};

TEST_P(DealingTest, DealsDishesInClientOrderWhenTheCountsAreNotShuffled) {
    const DealCase& c = GetParam();
    ClientsFixture f(1, false);
    // Set before Start, because the counts are read straight after it and must already reflect the
    // one-dish limit.
    f.behaviours[ToIndex(ClientType::Happy)] = ClientBehaviour({.OnlyOneOrder = c.onlyOneForHappy});
    // NotRandomizeOrdersCount keeps the counts in client order. With shuffled counts the exact
    // comparison below would depend on the seed.
    LevelConfig config({.Name = "deal",
                        .ClientNum = c.clients,
                        .Dishes = Dishes(c.dishes),
                        .NotRandomizeOrdersCount = true});
    config.ClientTypesList = c.types;
    f.Start(std::move(config));
    EXPECT_EQ(f.group->DishPerClient(), c.expected);
}

// Seven dishes for five clients give one each with two over, which go to the first two: {2, 2, 1,
// 1, 1}. In the last case the first client stops at one, so the remaining four split as 2 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealingTest,
    ::testing::Values(DealCase{"FiveClientsSevenDishes", 5, 7, {}, false, {2, 2, 1, 1, 1}},
                      DealCase{"ExactlyThreeEach", 4, 12, {}, false, {3, 3, 3, 3}},
                      DealCase{"EvenSplit", 3, 6, {}, false, {2, 2, 2}},
                      // The first client takes one dish only, so the extras go round to the next ones.
                      DealCase{"OnlyOneOrderIsSkipped",
                               3,
                               5,
                               {ClientType::Happy, ClientType::Regular, ClientType::Regular},
                               true,
                               {1, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Four clients take at most 4 x 3 = 12 dishes, so 13 is the smallest count that goes over. The
// deal is refused as a whole: the counts stay at zero instead of being cut down to three each.
TEST(ClientsGroupDealing, MoreThanThreeDishesPerClientAreRefused) {
    Engine::CapturingLogSink log;
    ClientsFixture f(1, false);
    // The level is named because the logged message ends with that name.
    f.Start(LevelConfig({.Name = "rest1_level4", .ClientNum = 4, .Dishes = Dishes(13)}));
    EXPECT_TRUE(log.Contains("Too many orders in level config rest1_level4"));
    EXPECT_EQ(f.group->DishPerClient(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ClientsGroupDealing, ShuffledCountsKeepEveryDish) {
    // The third argument is the random seed, fixed so that each run shuffles the same way.
    ClientsFixture f(1, false, 7);
    f.Start(LevelConfig({.ClientNum = 5, .Dishes = Dishes(7)}));
    auto counts = f.group->DishPerClient();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 7);
    // Which clients get the two extra dishes depends on the shuffle, so only the sorted counts can
    // be compared: three ones and two twos.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 2, 2}));
}

TEST(ClientsGroupDealing, ASeedReproducesTheLevel) {
    // Each call builds its own fixture, so no random state carries over from one run to the next
    // and the seed is the only difference between them.
    auto decide = [](std::uint64_t seed) {
        ClientsFixture f(1, false, seed);
        auto types = EnumedArray<int, ClientType>::Create();
        types.SetValue(ClientType::Happy, 2);
        types.SetValue(ClientType::Tumblo, 1);
        f.Start(LevelConfig(
            {.ClientNum = 9,
             .ClientTypes = types,
             .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::SecondDish, DishEnum::MainDishUp1,
                        DishEnum::DrinkUp1, DishEnum::SecondDishUp1, DishEnum::MainDish, DishEnum::Drink,
                        DishEnum::SecondDish, DishEnum::MainDishUp2, DishEnum::DrinkUp2},
             .Randomize = true}));
        // make_tuple copies the three results, which lets them outlive the fixture that is
        // destroyed on return.
        return std::make_tuple(f.group->ClientTypes(), f.group->DishPerClient(), f.group->Dishes());
    };
    EXPECT_EQ(decide(42), decide(42));
    // Holds for this pair of seeds, not for any two. Comparing types, counts and dishes together
    // makes a chance match unlikely, but a change in how random numbers are drawn can still affect
    // it.
    EXPECT_NE(decide(42), decide(43));
}

// ----- client types -----

TEST(ClientsGroupTypes, SpecialClientsOfOneTypeLandFourPlacesApart) {
    // The starting place is random, so twenty seeds are tried to cover both the plain and the
    // wrapped placement.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        ClientsFixture f(1, false, seed);
        auto types = EnumedArray<int, ClientType>::Create();
        types.SetValue(ClientType::Happy, 2);
        f.Start(LevelConfig({.ClientNum = 10, .ClientTypes = types, .Dishes = Dishes(10)}));
        std::vector<int> happy;
        for (int i = 0; i < 10; ++i) {
            if (f.group->ClientTypes()[static_cast<std::size_t>(i)] == ClientType::Happy) {
                happy.push_back(i);
            }
        }
        // Fatal, because the next line indexes both entries.
        ASSERT_EQ(happy.size(), 2u) << "seed " << seed;
        const int gap = happy[1] - happy[0];
        // Places wrap round at ten clients. Starting at 2, the second Happy client lands on 6, a
        // gap of 4. Starting at 7, it lands on 11 - 10 = 1, and the sorted pair 1 and 7 has a gap
        // of 6.
        EXPECT_TRUE(gap == 4 || gap == 6) << "seed " << seed << ": " << happy[0] << ", " << happy[1];
    }
}

// The comparison includes the order: with a list given, the types are neither shuffled nor spread
// out.
TEST(ClientsGroupTypes, AnExplicitListIsTakenAsItIs) {
    ClientsFixture f(1, false);
    LevelConfig config({.ClientNum = 3, .Dishes = Dishes(3)});
    config.ClientTypesList = {ClientType::Tumblo, ClientType::Regular, ClientType::AnyDish};
    f.Start(std::move(config));
    EXPECT_EQ(f.group->ClientTypes(),
              (std::vector<ClientType>{ClientType::Tumblo, ClientType::Regular, ClientType::AnyDish}));
}

// Four Happy clients are asked for but only three places exist. The surplus one is logged and
// dropped, while the three that fit are still placed, leaving no regular client.
TEST(ClientsGroupTypes, SpecialClientsThatDoNotFitAreReported) {
    Engine::CapturingLogSink log;
    ClientsFixture f(1, false);
    auto types = EnumedArray<int, ClientType>::Create();
    types.SetValue(ClientType::Happy, 4);
    f.Start(LevelConfig({.ClientNum = 3, .ClientTypes = types, .Dishes = Dishes(3)}));
    EXPECT_TRUE(log.Contains("Cant add all clients"));
    EXPECT_EQ(std::count(f.group->ClientTypes().begin(), f.group->ClientTypes().end(), ClientType::Happy), 3);
}

// ----- scheduling -----

class SchedulingTest : public ::testing::Test {
protected:
    // Call it before the first frame after Start, since the first client arrives in that frame and
    // would otherwise go unrecorded. It only notes arrivals; a test that needs an order shown
    // calls ShowOrders itself.
    void Record() {
        ready = f.group->ClientReadyHandler.Subscribe([this](Client& client) {
            arrivals.push_back({&client, f.world.Time().TimeSinceStart()});
        });
    }
    // The same client pointer can occur in several arrivals, once for each time its position is
    // filled.
    struct Arrival {
        Client* client;
        double time;
    };
    ClientsFixture f{3, false};
    std::vector<Arrival> arrivals;
    // Declared last and therefore destroyed first, before the list and the group that its handler
    // uses.
    Engine::Subscription ready;
};

TEST_F(SchedulingTest, TheFirstClientComesAtOnceAndTheOthersTimeBetweenClientsApart) {
    Record();
    const double startedAt = f.world.Time().TimeSinceStart();
    f.Start(LevelConfig({.ClientNum = 3, .TimeBetweenClients = 4, .Dishes = Dishes(3)}));
    f.world.Frames(1);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].client, f.clients[0]);
    // The arrival falls on a frame and not exactly on the start time, hence a small bound instead
    // of equality.
    EXPECT_LT(arrivals[0].time - startedAt, 0.05);
    // Arrivals are due at about 0, 4 and 8 s, so ten seconds cover the last one.
    f.world.Advance(10.0);
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_EQ(arrivals[1].client, f.clients[1]);
    EXPECT_EQ(arrivals[2].client, f.clients[2]);
    EXPECT_NEAR(arrivals[1].time - arrivals[0].time, 4.0, 0.02);
    EXPECT_NEAR(arrivals[2].time - arrivals[1].time, 4.0, 0.02);
}

TEST_F(SchedulingTest, ATimeScaleOfZeroFreezesTheSchedule) {
    Record();
    f.Start(LevelConfig({.ClientNum = 3, .TimeBetweenClients = 4, .Dishes = Dishes(3)}));
    f.world.Frames(1);
    f.world.Time().SetTimeScale(0.0f);
    // Without the freeze, thirty seconds would bring both remaining clients, due 4 and 8 s after
    // the first.
    f.world.Advance(30.0);
    EXPECT_EQ(arrivals.size(), 1u);
    f.world.Time().SetTimeScale(1.0f);
    // Just over one interval after the thaw brings exactly one more client. The frozen time did
    // not count towards the wait, or both would have come.
    f.world.Advance(4.1);
    EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(SchedulingTest, APositionIsRefilledTimeBetweenClientsAfterItsClientLeaves) {
    Record();
    // Four clients for three positions, so the last one can only come once a position becomes
    // free.
    f.Start(LevelConfig({.ClientNum = 4, .TimeBetweenClients = 3, .Dishes = Dishes(4)}));
    f.world.Advance(7.0);  // three positions filled (at 0, 3 and 6 s)
    ASSERT_EQ(arrivals.size(), 3u);
    // The handler from Record leaves the order hidden, so it is shown here before the client can
    // be served.
    f.clients[1]->ShowOrders();
    const double servedAt = f.world.Time().TimeSinceStart();
    ClientsFixture::ServeAll(*f.clients[1]);
    f.world.Advance(4.0);
    ASSERT_EQ(arrivals.size(), 4u);
    // The fourth client takes the position just vacated, and its wait runs from the moment of
    // serving, not from the previous arrival at 6 s.
    EXPECT_EQ(arrivals[3].client, f.clients[1]);
    EXPECT_NEAR(arrivals[3].time - servedAt, 3.0, 0.02);
}

TEST_F(SchedulingTest, AfterAContinueTheFirstRefillIsAtOnce) {
    ClientsFixture g(2, false);
    for (auto& behaviour : g.behaviours) {
        // With 2 s of patience and 5 s between clients, the first leaves at about 2 s, and the
        // second comes at 5 s and leaves at about 7 s.
        behaviour = ClientBehaviour({.WaitingTime = 2.0f});
    }
    int allLeft = 0;
    auto left = g.group->AllClientsLeftHandler.Subscribe([&] { ++allLeft; });
    std::vector<double> times;
    auto sub = g.group->ClientReadyHandler.Subscribe([&](Client& client) {
        times.push_back(g.world.Time().TimeSinceStart());
        client.ShowOrders();  // the walker arrives at once
    });
    g.Start(
        LevelConfig({.ClientsForContinue = 2, .ClientNum = 2, .TimeBetweenClients = 5, .Dishes = Dishes(2)}));
    g.world.Advance(20.0);  // both come and run out of patience (and the refills they started find nobody)
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(g.group->ClientsLeft(), 0);
    EXPECT_EQ(allLeft, 1);

    const double continuedAt = g.world.Time().TimeSinceStart();
    // Restores the number of clients left and rewinds the client index, but brings nobody by
    // itself; the arrival follows in the next frame.
    g.group->AddClients(2);
    EXPECT_EQ(g.group->ClientsLeft(), 2);
    EXPECT_EQ(g.group->ClientIndex(), 0);
    g.world.Frames(1);
    ASSERT_EQ(times.size(), 3u);
    // A refill normally waits the full 5 s. The first one after a continue skips that wait, and
    // the next client keeps the usual distance.
    EXPECT_LT(times[2] - continuedAt, 0.05);
    g.world.Advance(5.1);
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[3] - times[2], 5.0, 0.02);
    g.world.Advance(5.0);  // they run out of patience too: the clients are over a second time
    EXPECT_EQ(allLeft, 2);
}

TEST_F(SchedulingTest, AContinueWithoutClientsToAddReportsTheClientsOverAgain) {
    for (auto& behaviour : f.behaviours) {
        behaviour = ClientBehaviour({.WaitingTime = 1.0f});
    }
    int allLeft = 0;
    auto left = f.group->AllClientsLeftHandler.Subscribe([&] { ++allLeft; });
    auto sub = f.group->ClientReadyHandler.Subscribe([](Client& client) { client.ShowOrders(); });
    f.Start(LevelConfig({.ClientsForContinue = 0, .ClientNum = 1, .Dishes = Dishes(1)}));
    f.world.Advance(3.0);
    ASSERT_EQ(allLeft, 1);
    // Nobody is added, so no client can leave and trigger the report. It has to come from the
    // continue itself, within two frames, or the level would wait for an end that never arrives.
    f.group->AddClients(0);
    f.world.Frames(2);
    EXPECT_EQ(allLeft, 2);
}

TEST_F(SchedulingTest, AContinueAfterTheDishesRanOutReshufflesAndStartsFromTheFirstDish) {
    ClientsFixture g(3, false, 5);
    for (auto& behaviour : g.behaviours) {
        behaviour = ClientBehaviour({.WaitingTime = 1.0f});
    }
    auto sub = g.group->ClientReadyHandler.Subscribe([](Client& client) { client.ShowOrders(); });
    // Nine different dishes for three clients means three each. Any change of order shows, and the
    // first round uses up the whole list.
    const std::vector<DishEnum> dishes{DishEnum::MainDish,    DishEnum::Drink,    DishEnum::SecondDish,
                                       DishEnum::MainDishUp1, DishEnum::DrinkUp1, DishEnum::SecondDishUp1,
                                       DishEnum::MainDishUp2, DishEnum::DrinkUp2, DishEnum::SecondDishUp2};
    g.Start(LevelConfig(
        {.ClientsForContinue = 3, .ClientNum = 3, .Dishes = dishes, .NotRandomizeOrdersCount = true}));
    EXPECT_EQ(g.group->Dishes(), dishes);  // not randomised at start
    g.world.Advance(5.0);
    ASSERT_EQ(g.group->ClientsLeft(), 0);

    g.group->AddClients(3);
    const auto reshuffled = g.group->Dishes();
    // The reshuffle changes only the order; the same nine dishes remain. That the order really
    // differs depends on the fixed seed, as a shuffle may also return its input.
    EXPECT_TRUE(std::is_permutation(reshuffled.begin(), reshuffled.end(), dishes.begin()));
    EXPECT_NE(reshuffled, dishes);
    g.world.Frames(1);
    // The first client again orders the first three dishes of the new sequence.
    EXPECT_EQ(g.clients[0]->Order(), (std::vector<DishEnum>{reshuffled[0], reshuffled[1], reshuffled[2]}));
}

// ----- choosing the receiver -----

class ReceiverTest : public ::testing::Test {
protected:
    // Puts an order of one main dish and 20 s of patience on each position by hand. No frame runs
    // here or in the tests below, so timers hold exactly what a test sets.
    void SetUp() override {
        f.Start(LevelConfig({.ClientNum = 3, .Dishes = Dishes(3)}));
        for (Client* client : f.clients) {
            client->ApplyBehaviour(ClientType::Regular, f.behaviours[0], 20.0f);
            client->AddOrder(DishEnum::MainDish);
            client->ShowOrders();
        }
    }
    ClientsFixture f{3, false};
};

TEST_F(ReceiverTest, TheDishGoesToTheClientWithTheLowestPatienceRatio) {
    f.clients[0]->SetTimer(15.0f);
    f.clients[1]->SetTimer(5.0f);
    f.clients[2]->SetTimer(10.0f);
    // With 20 s for each, the ratios are 0.75, 0.25 and 0.5, so the middle client is served first.
    // Once it is hidden, the one at 0.5 is next.
    EXPECT_EQ(f.group->GetClientForOrder(DishEnum::MainDish), f.clients[1]);
    // Nobody ordered a drink.
    EXPECT_EQ(f.group->GetClientForOrder(DishEnum::Drink), nullptr);
    // A hidden position (no client at the counter) is passed over.
    f.clients[1]->GetGameObject().SetActive(false);
    EXPECT_EQ(f.group->GetClientForOrder(DishEnum::MainDish), f.clients[2]);
}

TEST_F(ReceiverTest, ADishInFlightIsNoLongerWanted) {
    f.clients[1]->SetTimer(5.0f);
    Client* first = f.group->GetClientForOrder(DishEnum::MainDish);
    ASSERT_EQ(first, f.clients[1]);
    // Reserves the dish without delivering it: the order still counts as open, but the group stops
    // offering this client for it. Otherwise two dishes in flight could head for one order.
    first->StartTakingOrder(DishEnum::MainDish);
    EXPECT_EQ(first->OrdersCount(), 1);  // still waiting for it
    Client* second = f.group->GetClientForOrder(DishEnum::MainDish);
    ASSERT_NE(second, nullptr);
    // The other two clients were set up alike, so the test does not fix which of them is chosen.
    EXPECT_NE(second, first);
}

// ----- the cake -----

TEST_F(ReceiverTest, TheTumbloCakeSparesClientsAtATenthOfTheirPatience) {
    f.clients[0]->SetTimer(2.0f);  // exactly 10 %
    f.clients[1]->SetTimer(1.0f);  // 5 %
    f.clients[2]->SetTimer(12.0f);
    std::vector<Client*> hit;
    auto sub = f.events->ClientTakeTumbloCakeHandler.Subscribe([&](Client& c) { hit.push_back(&c); });
    // Only a client above the threshold is hit, so one at exactly 2 / 20 = 10 % is spared along
    // with the one at 5 %.
    EXPECT_TRUE(f.group->TryUseCake(TumbloComponent::MinimalWaitingProgress));
    ASSERT_EQ(hit, (std::vector<Client*>{f.clients[2]}));
    // A hit costs a third of the full patience, not of what remains: 12 - 20 / 3 is about 5.33 s.
    EXPECT_NEAR(f.clients[2]->Timer(), 12.0f - 20.0f / 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(f.clients[0]->Timer(), 2.0f);

    f.clients[2]->SetTimer(1.5f);
    // Now 1.5 / 20 = 7.5 %, so nobody can be hit. The call reports false and raises no further
    // event.
    EXPECT_FALSE(f.group->TryUseCake(TumbloComponent::MinimalWaitingProgress));
    EXPECT_EQ(hit.size(), 1u);
}

TEST_F(ReceiverTest, TheCakeBoosterAndTheHappyEffectRefillEveryone) {
    f.clients[0]->SetTimer(1.0f);
    f.clients[1]->SetTimer(3.0f);
    // Sets the timers back to the full 20 s, however much was left; ApplyHappyEffect below does
    // the same.
    f.group->UseCake();
    EXPECT_FLOAT_EQ(f.clients[0]->Timer(), 20.0f);
    EXPECT_FLOAT_EQ(f.clients[1]->Timer(), 20.0f);
    f.clients[2]->SetTimer(4.0f);
    f.group->ApplyHappyEffect();
    EXPECT_FLOAT_EQ(f.clients[2]->Timer(), 20.0f);
}

// ----- counters -----

TEST(ClientsGroupCounters, ServedAndUnservedClientsAreCountedOnce) {
    ClientsFixture f(2, false);
    f.behaviours[0] = ClientBehaviour({.WaitingTime = 3.0f});
    auto sub = f.group->ClientReadyHandler.Subscribe([](Client& client) { client.ShowOrders(); });
    int serviced = 0;
    int unserviced = 0;
    int left = 0;
    auto s1 = f.group->ClientServicedHandler.Subscribe([&](Client&) { ++serviced; });
    auto s2 = f.group->ClientUnservicedHandler.Subscribe([&](Client&) { ++unserviced; });
    auto s3 = f.group->ClientLeftHandler.Subscribe([&] { ++left; });
    // Three dishes for two clients, dealt unshuffled as 2 and 1, so the first client is sure to
    // have the two orders this scenario needs.
    f.Start(LevelConfig({.ClientNum = 2,
                         .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::Drink},
                         .NotRandomizeOrdersCount = true}));
    f.world.Frames(2);
    Client& patient = *f.clients[0];
    ASSERT_EQ(patient.OrdersCount(), 2);
    // One dish leaves for the client while it still wants the other; its patience runs out before the dish
    // lands.
    const DishEnum inFlight = patient.Order().front();
    patient.StartTakingOrder(inFlight);
    // Longer than the 3 s of patience, so both clients have left by now, the first with a dish
    // still on its way.
    f.world.Advance(3.5);
    EXPECT_EQ(unserviced, 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(f.group->ClientsLeft(), 0);
    // The late dish reaches nobody: the client is not served after it left.
    patient.Take(inFlight);
    // The departure was already counted as unserviced. Counting the late dish too would report the
    // client twice and take the number of clients left below zero.
    EXPECT_EQ(serviced, 0);
    EXPECT_EQ(f.group->ClientsServiced(), 0);
    EXPECT_EQ(f.group->ClientsLeft(), 0);
    EXPECT_EQ(f.group->DishesReceived(), 0);
    EXPECT_EQ(patient.OrdersCount(), 0);
}

}  // namespace
