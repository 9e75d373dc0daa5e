// The client flow with walkers: walkers come from the pool and walk in, the bubble opens on arrival, walkers
// react and leave, the Happy and Tumblo clients act, the clients-left label, and whole levels run to their
// end.

#include <gtest/gtest.h>

#include <set>

#include "level/Level.h"
#include "level/LevelInitializator.h"
#include "level/clients/ClientsCountView.h"
#include "level/config/RestarauntConfig.h"
#include "level/support/ClientsFixture.h"
#include "level/support/ProgressFixture.h"

namespace {

using namespace Zuzuvidi;
using ClientsTest::ClientsFixture;

using ClientsTest::Dishes;

// Follows one walker through its whole cycle, with time steps placed around the delays: up to 2 s
// to walk in, 1.5 s of reaction once the order is complete, then the walk out and 2 s more before
// the object is handed back. Changing a delay or the walking speed shifts what each step below
// sees.
TEST(ClientFlow, AWalkerBringsTheClientAndTakesItAwayAgain) {
    ClientsFixture f(1);
    f.Start(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}));
    Client& client = *f.clients[0];
    f.world.Frames(1);
    Glimble* walker = f.spawner->WalkerOf(client);
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_TRUE(walker->Animator().GetBool("IsWalking"));
    // Patience does not run and nobody can be served before the walker arrives; the bubble is closed, and the
    // position itself stays active (its client keeps its own state).
    auto* view = client.GetGameObject().GetComponentInChildren<OrderView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_TRUE(client.GetGameObject().ActiveSelf());
    // This is still before arrival, since even the shorter walk of 10 units takes a full second.
    f.world.Advance(0.5);
    EXPECT_FLOAT_EQ(client.Progress(), 1.0f);
    EXPECT_EQ(f.group->GetClientForOrder(DishEnum::MainDish), nullptr);

    int came = 0;
    // Subscribed while the walker is still on its way. Comparing addresses means that only this
    // walker's arrival is counted.
    auto sub = f.events->ClientCameHandler.Subscribe([&](Glimble& g) { came += &g == walker ? 1 : 0; });
    f.world.Advance(2.0);  // 10 or 20 units at 10 units/s
    EXPECT_EQ(came, 1);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_TRUE(client.IsWaiting());
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    // Arrival lifts the walker from its walking order, which starts at -3 and goes down, to -1, in
    // front of those still coming in.
    EXPECT_EQ(walker->DrawingOrder(), -1);
    EXPECT_EQ(view->State(), OrderViewState::Active);
    EXPECT_EQ(view->LastAnimation(), "Open");
    // One dish was ordered, so the first slot shows and the second stays hidden.
    EXPECT_TRUE(view->Slots()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->Slots()[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.group->GetClientForOrder(DishEnum::MainDish), &client);

    ClientsFixture::Serve(client, DishEnum::MainDish);
    EXPECT_EQ(walker->Animator().Triggers.back(), "AllOrders");
    EXPECT_EQ(view->LastAnimation(), "Success");
    f.world.Advance(1.0);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());  // the bubble closed after its delay
    EXPECT_FALSE(walker->IsServiced());
    f.world.Advance(0.6);  // the 1.5 s reaction is over: it walks off
    EXPECT_TRUE(walker->IsServiced());
    EXPECT_TRUE(walker->IsWalking());
    // This step has to end after the walk out but less than 2 s after it, otherwise the object
    // would already be inactive when it is checked.
    f.world.Advance(3.0);  // at the exit
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_TRUE(walker->GetGameObject().ActiveSelf());
    f.world.Advance(2.1);  // 2 s later it is back in the pool
    EXPECT_FALSE(walker->GetGameObject().ActiveSelf());
    // Being inactive is not enough: the pool must also have taken the object back, and its look
    // must no longer be counted as in use.
    EXPECT_FALSE(f.pooler->IsHandedOut(walker->GetGameObject()));
    EXPECT_EQ(f.spawner->SkinCount(walker->Skin()), 0);
}

// The walk in takes at most 2 s and patience lasts 3 s, so the client gives up after about 5 s at
// the latest and the 6 s step covers it.
TEST(ClientFlow, AClientOutOfPatienceLeavesUpset) {
    ClientsFixture f(1);
    f.behaviours[0] = ClientBehaviour({.WaitingTime = 3.0f});
    f.Start(LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}));
    f.world.Frames(1);
    // The pointer is fetched early because WalkerOf answers null for this client by the end of the
    // test, while the walker's last trigger still has to be read.
    Glimble* walker = f.spawner->WalkerOf(*f.clients[0]);
    ASSERT_NE(walker, nullptr);
    f.world.Advance(6.0);
    EXPECT_EQ(walker->Animator().Triggers.back(), "NoOrders");
    auto* view = f.clients[0]->GetGameObject().GetComponentInChildren<OrderView>(true);
    EXPECT_EQ(view->State(), OrderViewState::Failed);
    EXPECT_EQ(view->LastAnimation(), "Fail");
    EXPECT_EQ(f.spawner->WalkerOf(*f.clients[0]), nullptr);
}

TEST(ClientFlow, WalkersAvoidLooksInUseAndLaterOnesAreDrawnBehind) {
    ClientsFixture f(3);
    f.Start(LevelConfig({.ClientNum = 3, .Dishes = Dishes(3)}));
    // Five frames are far less than the shortest walk, so all three walkers are still coming in
    // and hold their looks and walking orders at the same time.
    f.world.Frames(5);
    std::set<ZuzuvidIkin> looks;
    std::vector<int> orders;
    for (Client* client : f.clients) {
        Glimble* walker = f.spawner->WalkerOf(*client);
        ASSERT_NE(walker, nullptr);
        looks.insert(walker->Skin());
        orders.push_back(walker->WalkingOrder());
    }
    // A set drops duplicates, so three entries mean that no two walkers share a look.
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(orders, (std::vector<int>{-3, -4, -5}));
}

// The first client's timer is below 15 s when the Happy walker is still on its way. Without a
// refill it would be below 12 s after the next 3 s, so a value above 17.5 s can only come from a
// refill shortly before the check.
TEST(ClientFlow, TheHappyClientRefillsEveryonesPatienceOnArrival) {
    ClientsFixture f(2);
    LevelConfig config({.ClientNum = 2, .TimeBetweenClients = 8, .Dishes = Dishes(2)});
    // The list fixes the type of each client in order of appearance, so the Happy client is known
    // to be the second one.
    config.ClientTypesList = {ClientType::Regular, ClientType::Happy};
    f.Start(std::move(config));
    f.world.Advance(9.0);  // the first client waits, the Happy one is on its way
    Client& first = *f.clients[0];
    ASSERT_TRUE(first.IsWaiting());
    const float before = first.Timer();
    EXPECT_LT(before, 15.0f);
    f.world.Advance(3.0);  // the Happy walker arrives
    EXPECT_EQ(f.clients[1]->Type(), ClientType::Happy);
    ASSERT_TRUE(f.clients[1]->IsWaiting());
    EXPECT_GT(first.Timer(), 17.5f);
    // The effect belongs to the walker's object, not to the client's, and has to play once for the
    // arrival.
    auto* happy = f.spawner->WalkerOf(*f.clients[1])->GetGameObject().GetComponent<HappyComponent>();
    EXPECT_EQ(happy->EffectPlays(), 1);
}

TEST(ClientFlow, TheTumbloCakeHitsAnotherWaitingClient) {
    ClientsFixture f(2);
    LevelConfig config({.ClientNum = 2, .Dishes = Dishes(2)});
    config.ClientTypesList = {ClientType::Tumblo, ClientType::Regular};
    f.Start(std::move(config));
    f.world.Advance(3.0);
    Client& tumblo = *f.clients[0];
    Client& other = *f.clients[1];
    ASSERT_TRUE(tumblo.IsWaiting());
    ASSERT_TRUE(other.IsWaiting());
    // Both walkers are looked up before serving, because the Tumblo walker is back in the pool by
    // the time the results are checked.
    Glimble* walker = f.spawner->WalkerOf(tumblo);
    auto* cakeThrower = walker->GetGameObject().GetComponent<TumbloComponent>();
    Glimble* otherWalker = f.spawner->WalkerOf(other);

    ClientsFixture::Serve(tumblo, DishEnum::MainDish);
    const float before = other.Timer();
    f.world.Advance(1.6);  // the Tumblo walker's reaction is over: the cake flies
    // The other client loses 1.6 s of ordinary waiting plus a third of its 20 s patience, about
    // 6.67 s, so roughly 8.27 s in total. The tolerance absorbs the rounding to whole frames.
    EXPECT_NEAR(other.Timer(), before - 1.6f - 20.0f / 3.0f, 0.05f);
    EXPECT_EQ(otherWalker->Animator().Triggers.back(), "Cake");
    // A cake that hits somebody is not counted as dropped; the next test covers the opposite case.
    EXPECT_EQ(cakeThrower->DroppedCakes(), 0);
    // The Tumblo walker goes back to the pool at once.
    EXPECT_FALSE(walker->GetGameObject().ActiveSelf());
}

TEST(ClientFlow, ATumbloCakeWithNobodyToHitFalls) {
    ClientsFixture f(1);
    LevelConfig config({.ClientNum = 1, .Dishes = Dishes(1)});
    // The only client is the thrower itself, and it is no longer waiting once served, so the cake
    // has no target.
    config.ClientTypesList = {ClientType::Tumblo};
    f.Start(std::move(config));
    f.world.Advance(2.5);
    Client& tumblo = *f.clients[0];
    ASSERT_TRUE(tumblo.IsWaiting());
    auto* thrower = f.spawner->WalkerOf(tumblo)->GetGameObject().GetComponent<TumbloComponent>();
    ClientsFixture::Serve(tumblo, DishEnum::MainDish);
    f.world.Advance(1.6);
    EXPECT_EQ(thrower->DroppedCakes(), 1);
    ASSERT_TRUE(f.pooler->HasPool("Cake"));
    // The cake is still falling, so its pool exists but has nothing queued. After another 1.1 s
    // the cake has been returned and the queue holds one.
    EXPECT_EQ(f.pooler->QueuedCount("Cake"), 0);
    f.world.Advance(1.1);
    EXPECT_EQ(f.pooler->QueuedCount("Cake"), 1);
}

// ----- the clients-left label -----

struct CountViewCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Zero stands for a level without a clock.
    float levelTime;
    bool shown;
};

class ClientsCountViewTest : public ::testing::TestWithParam<CountViewCase> {};

TEST_P(ClientsCountViewTest, IsShownOnlyInLevelsWithoutAClock) {
    ClientsFixture f(2, false);
    // The orders are opened as soon as a client is ready, so it can be served two frames later
    // without waiting for a walk.
    auto sub = f.group->ClientReadyHandler.Subscribe([](Client& client) { client.ShowOrders(); });
    auto& labelObject = f.world.Create("ClientsLeft");
    // Starting inactive makes the shown case meaningful: the label can only be active afterwards
    // if something switched it on.
    labelObject.SetActive(false);
    auto& label = labelObject.AddComponent<ClientsCountView>();
    auto& counter = f.world.Create("Counter").AddComponent<ClientsCounter>();
    std::vector<int> announced;
    // Listening starts before the level does, so the single expected value also shows that the
    // initial count of 3 is not announced, only the change to 2 after one client is served.
    auto changes = f.events->ClientsChangeHandler.Subscribe([&](int n) { announced.push_back(n); });
    f.Start(LevelConfig({.ClientNum = 3, .LevelTime = GetParam().levelTime, .Dishes = Dishes(3)}));
    label.Initialize();
    counter.Initialize();
    EXPECT_EQ(labelObject.ActiveSelf(), GetParam().shown);
    f.world.Frames(2);
    ClientsFixture::Serve(*f.clients[0], DishEnum::MainDish);
    EXPECT_EQ(announced, (std::vector<int>{2}));
    // In a level with a clock the change is still announced, but the hidden label keeps its text
    // empty.
    EXPECT_EQ(label.Text(), GetParam().shown ? "2" : "");
}

INSTANTIATE_TEST_SUITE_P(ClockOrNot, ClientsCountViewTest,
                         ::testing::Values(CountViewCase{"NoClock", 0.0f, true},
                                           CountViewCase{"Clock", 90.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- whole levels -----

// A level scene over the progress services: the level, the client flow and the initialiser, with a bot that
// serves the clients of some positions after a short wait and lets the others run out of patience.
class LevelRunTest : public ::testing::Test {
protected:
    // Builds the scene in dependency order: restaurant, level, client flow on the same world, then
    // the initialiser. The one config is copied into both level lists of the restaurant. The
    // counters are subscribed before the first frame runs, so nothing fired during it is missed.
    void Build(LevelConfig config, int positions) {
        restaurant = std::make_unique<RestarauntConfig>(RestarauntConfig::Init{
            .RestNum = 1, .SceneName = "Level", .Levels = {config}, .InfiniteLevels = {config}});
        auto& levelObject = progress.world.Create("Level");
        level = &levelObject.AddComponent<Level>();
        level->SetRestaurant(*restaurant);
        progress.world.Bind(*level);
        flow = std::make_unique<ClientsFixture>(progress.world, positions);
        auto& init = progress.world.Create("Init").AddComponent<LevelInitializator>();
        // The level is added ahead of the client group, which ends up pointing at the level's own
        // config.
        init.Add(*level);
        init.Add(*flow->group);
        allLeftSub = flow->group->AllClientsLeftHandler.Subscribe([this] { ++allLeft; });
        servicedSub = flow->group->ClientServicedHandler.Subscribe([this](Client&) { ++serviced; });
        leftSub = flow->group->ClientLeftHandler.Subscribe([this] { ++leftUnserved; });
        progress.world.Frames(1);
    }
    // Serves waiting clients at the given positions once they have waited `after` seconds.
    void Play(double seconds, std::set<int> servedPositions, float after) {
        // A second is 60 frames, so 600 s is at most 36000 steps; the loop stops sooner once all
        // clients have left.
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames && allLeft == 0; ++i) {
            for (int p : servedPositions) {
                Client& client = *flow->clients[static_cast<std::size_t>(p)];
                // The time waited is the full patience minus what remains, for example 20 - 18 = 2
                // s. Since a dish refills the patience, the wait starts again for each dish. The
                // check for an empty order protects the call to front().
                if (client.IsWaiting() && client.WaitingTime() - client.Timer() >= after &&
                    !client.Order().empty()) {
                    ClientsFixture::Serve(client, client.Order().front());
                }
            }
            progress.world.Frames(1);
        }
    }

    // Members are destroyed in reverse order, so the subscriptions go first, then the flow, and
    // the world they all live in goes last. Keep this order when adding members.
    ProgressFixture progress;
    std::unique_ptr<RestarauntConfig> restaurant;
    // Points at the component inside the level's object; the fixture does not own it.
    Level* level = nullptr;
    std::unique_ptr<ClientsFixture> flow;
    int allLeft = 0;
    int serviced = 0;
    int leftUnserved = 0;
    Engine::Subscription allLeftSub;
    Engine::Subscription servicedSub;
    Engine::Subscription leftSub;
};

TEST_F(LevelRunTest, TenClientsRunToTheEndAndTheCountersAddUp) {
    auto types = EnumedArray<int, ClientType>::Create();
    types.SetValue(ClientType::Happy, 1);
    types.SetValue(ClientType::Tumblo, 2);
    types.SetValue(ClientType::AnyDish, 1);
    // There are 15 dishes for 10 clients, so some clients order more than one. The same 15 is used
    // in the final sum.
    Build(
        LevelConfig({.Name = "ten",
                     .ClientNum = 10,
                     .ClientTypes = types,
                     .TimeBetweenClients = 3,
                     .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::MainDish, DishEnum::SecondDish,
                                DishEnum::Drink, DishEnum::MainDish, DishEnum::Drink, DishEnum::MainDish,
                                DishEnum::SecondDish, DishEnum::Drink, DishEnum::MainDish, DishEnum::Drink,
                                DishEnum::MainDish, DishEnum::MainDish, DishEnum::Drink},
                     .Randomize = true}),
        3);
    ASSERT_EQ(flow->group->Config(), &level->Config());
    // The start screen: time stands still, only the first client has its order.
    progress.world.Advance(10.0);
    // With 3 s between clients, 10 s of running time would have brought more of them, so an index
    // of 1 shows that the clock was stopped.
    EXPECT_EQ(flow->group->ClientIndex(), 1);
    level->StartGame();
    // Position 2 is never served, which is why some clients must leave unserved, while positions 0
    // and 1 provide the served ones.
    Play(600.0, {0, 1}, 2.0f);

    EXPECT_EQ(allLeft, 1);
    EXPECT_EQ(flow->group->ClientsLeft(), 0);
    EXPECT_EQ(flow->group->ClientIndex(), 10);
    EXPECT_EQ(flow->group->ClientsServiced(), serviced);
    EXPECT_GT(serviced, 0);
    EXPECT_GT(leftUnserved, 0);
    // Each client must end in exactly one of the two counters; a client counted twice or not at
    // all breaks the sum.
    EXPECT_EQ(serviced + leftUnserved, 10) << serviced << " served, " << leftUnserved << " left";
    EXPECT_EQ(flow->group->DishesReceived() + flow->group->DishesLeft(), 15);
    // Once over, it stays over.
    progress.world.Advance(30.0);
    EXPECT_EQ(allLeft, 1);
}

TEST_F(LevelRunTest, ASeedReproducesALevel) {
    // Captures nothing and builds its own world, so two runs share no state and the seed is the
    // only input.
    auto run = [](std::uint64_t seed) {
        ProgressFixture progress(seed);
        ClientsFixture flow(progress.world, 3);
        auto types = EnumedArray<int, ClientType>::Create();
        types.SetValue(ClientType::Happy, 2);
        flow.Start(LevelConfig(
            {.ClientNum = 8,
             .ClientTypes = types,
             .TimeBetweenClients = 2,
             .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::SecondDish, DishEnum::MainDish,
                        DishEnum::Drink, DishEnum::SecondDish, DishEnum::MainDish, DishEnum::Drink,
                        DishEnum::SecondDish, DishEnum::MainDish},
             .Randomize = true}));
        std::vector<std::tuple<int, int, int>> trace;  // frame, position, look
        // Records when and where each client became ready and the look of its walker, with -1 for
        // no walker. Comparing this together with the dishes catches a difference in timing,
        // placement, look or order.
        auto sub = flow.group->ClientReadyHandler.Subscribe([&](Client& client) {
            Glimble* walker = flow.spawner->WalkerOf(client);
            trace.emplace_back(static_cast<int>(progress.world.Time().FrameCount()),
                               static_cast<int>(client.GetTransform().Position().x),
                               walker ? ToIndex(walker->Skin()) : -1);
        });
        // Nobody is served, so the clients leave by running out of patience and free their
        // positions for the next ones.
        progress.world.Advance(120.0);
        return std::make_pair(trace, flow.group->Dishes());
    };
    EXPECT_EQ(run(11), run(11));
}

}  // namespace
