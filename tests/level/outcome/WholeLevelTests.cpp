// A whole level played headless: a bot taps the food sources and the cooking slots through the engine's input
// (screen points through the main camera onto the kitchen's touch areas), the clients (standing at the
// counter at once, or brought by walkers) are served, paid and counted, and the judge ends the level.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "level/cooking/ClickableFoodSlot.h"
#include "level/cooking/ClickableFoodSource.h"
#include "level/cooking/ComponentSource.h"
#include "level/cooking/FoodSlot.h"
#include "level/support/ClientsFixture.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// One cooking place with its food source: a tap on the source puts the component in, a tap on the slot sends
// the dish.
struct Station {
    DishEnum dish;
    FoodSlot* slot = nullptr;
    ComponentSource* source = nullptr;
    Engine::Vector3 slotPosition;
    Engine::Vector3 sourcePosition;
};

class LevelBot {
public:
    LevelBot(OutcomeFixture& f, Engine::Input& input, std::vector<Station>& stations)
        : _f(f), _input(input), _stations(stations) {}

    // Looks at the kitchen and the counter, and taps what a player would: ready dishes that someone waits
    // for, and the source of a dish that is wanted but not yet in its slot. Never the same place twice within
    // 0.5 s.
    void Think() {
        for (auto& station : _stations) {
            if (station.slot->IsReady() && Wanted(station.dish) > 0) {
                Tap(station.slotPosition);
            } else if (station.slot->isEmpty() && Wanted(station.dish) > InSlots(station.dish)) {
                Tap(station.sourcePosition);
            }
        }
    }
    int Taps() const { return _taps; }

private:
    int Wanted(DishEnum dish) const {
        int count = 0;
        for (const Client* client : _f.group->Clients()) {
            if (client->IsWaiting()) {
                count += static_cast<int>(std::count(client->Order().begin(), client->Order().end(), dish));
            }
        }
        return count;
    }
    int InSlots(DishEnum dish) const {
        int count = 0;
        for (const auto& station : _stations) {
            count += station.dish == dish && !station.slot->isEmpty() ? 1 : 0;
        }
        return count;
    }
    void Tap(Engine::Vector3 world) {
        auto* camera = Engine::Camera::Main(_f.world.World());
        _input.InjectTap(camera->WorldToScreenPoint(world));
        ++_taps;
    }

    OutcomeFixture& _f;
    Engine::Input& _input;
    std::vector<Station>& _stations;
    int _taps = 0;
};

// What a run ends with.
struct Figures {
    int money = 0;
    int shownMoney = 0;
    int clientsServiced = 0;
    int dishesReceived = 0;
    int goalCount = 0;
    int likes = 0;
    int levelNum = 0;
    std::vector<bool> decisions;
    long long decidedFrame = 0;
    int taps = 0;
    std::vector<std::string> analytics;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
    return out << "{money " << f.money << ", shown " << f.shownMoney << ", served " << f.clientsServiced
               << ", dishes " << f.dishesReceived << ", goal " << f.goalCount << ", likes " << f.likes
               << ", levelNum " << f.levelNum << ", decisions " << f.decisions.size() << ", frame "
               << f.decidedFrame << ", taps " << f.taps << "}";
}

// Clients either stand at the counter as soon as their position has them, or are brought by walkers from the
// object pool (walking in from x = -10 or 20 at 10 units/s, with their order bubbles).
enum class Arrival { AtOnce, Walkers };

// The walkers, their spawner and the order bubbles of the positions.
void AddWalkers(OutcomeFixture& f) {
    using namespace ClientsTest;
    std::vector<Pool::PoolGroup> groups;
    groups.emplace_back("Walkers",
                        std::vector<Pool::Pool>{Pool::Pool(WalkerPrefab("Walker0", ZuzuvidIkin::Regular), 2),
                                                Pool::Pool(WalkerPrefab("Walker1", ZuzuvidIkin::Regular1), 2),
                                                Pool::Pool(HappyPrefab(), 1)});
    f.world.Bind(f.world.Create("Pool").AddComponent<Pool::ObjectPooler>(std::move(groups)));
    for (Client* client : f.group->Clients()) {
        auto& bubble = f.world.Create("Order", &client->GetGameObject());
        std::vector<OrderViewSlot*> slots;
        for (int s = 0; s < 3; ++s) {
            slots.push_back(
                &f.world.Create("Slot" + std::to_string(s), &bubble).AddComponent<OrderViewSlot>());
        }
        bubble.AddComponent<OrderView>(0.5f, 0.5f).SetSlots(slots);
    }
    std::vector<Engine::Transform*> points;
    for (float x : {-10.0f, 20.0f}) {
        auto& point = f.world.Create("Spawn");
        point.GetTransform().SetPosition({x, 3.0f, 0.0f});
        points.push_back(&point.GetTransform());
    }
    auto& spawner = f.world.Create("Spawner").AddComponent<ClientSpawner>();
    spawner.SetSpawnPoints(points);
    spawner.SetRegularTemplates({{WalkerPrefab("Walker0", ZuzuvidIkin::Regular), ZuzuvidIkin::Regular},
                                 {WalkerPrefab("Walker1", ZuzuvidIkin::Regular1), ZuzuvidIkin::Regular1}});
    spawner.SetTypeTemplate(ClientType::Happy, HappyPrefab());
}

Figures PlayLevel(std::uint64_t seed, const LevelConfig& config, int positions, LevelGoals countedGoal,
                  Arrival arrival = Arrival::AtOnce) {
    Engine::Screen screen(1920, 1080);
    Engine::Input input(screen);
    OutcomeFixture f(seed);
    auto& project = f.world.World().ProjectContainer();
    project.Bind(screen);
    project.Bind(input);
    f.world.World().AddFrameSystem(input);

    std::vector<Station> stations = {
        {DishEnum::MainDish, nullptr, nullptr, {-4.0f, 0.0f, 0.0f}, {-4.0f, -3.0f, 0.0f}},
        {DishEnum::Drink, nullptr, nullptr, {4.0f, 0.0f, 0.0f}, {4.0f, -3.0f, 0.0f}},
    };
    f.arriveAtOnce = arrival == Arrival::AtOnce;
    f.Build(config, positions, [&] {
        if (arrival == Arrival::Walkers) {
            AddWalkers(f);
        }
        auto& cameraObject = f.world.Create("Camera");
        cameraObject.AddComponent<Engine::Camera>().SetOrthographicSize(5.0f);
        for (auto& station : stations) {
            const bool grill = station.dish == DishEnum::MainDish;
            auto& slotObject = f.world.Create(grill ? "Grill" : "SodaMachine");
            slotObject.GetTransform().SetPosition(station.slotPosition);
            station.slot = &slotObject.AddComponent<FoodSlot>();
            station.slot->AcceptableDishes = {station.dish};
            station.slot->_cookTime = grill ? 2.0f : 1.0f;
            station.slot->_burnTime = 30.0f;
            station.slot->_isBurnable = grill;
            slotObject.AddComponent<Engine::TouchArea>().SetRectangle({2.0f, 2.0f});
            slotObject.AddComponent<ClickableFoodSlot>();

            auto& sourceObject = f.world.Create(grill ? "Buns" : "Sodas");
            sourceObject.GetTransform().SetPosition(station.sourcePosition);
            station.source = &sourceObject.AddComponent<ComponentSource>();
            station.source->_foodSlot = station.slot;
            station.source->_foodComponent =
                grill ? FoodComponentEnum::RawMainDish : FoodComponentEnum::Drink;
            sourceObject.AddComponent<Engine::TouchArea>().SetRectangle({2.0f, 2.0f});
            sourceObject.AddComponent<ClickableFoodSource>();
        }
    });
    f.combo->_comboTime = 60.0f;  // every delivery of this short level counts towards the combo

    LevelBot bot(f, input, stations);
    f.level->StartGame();
    Figures figures;
    for (int frame = 0; frame < 60 * 120 && f.decisions.empty(); ++frame) {
        if (frame % 36 == 0) {  // every 0.6 s
            bot.Think();
        }
        f.world.Frames(1);
        if (f.Finished() && figures.decidedFrame == 0) {
            figures.decidedFrame = f.world.Time().FrameCount();
        }
    }
    f.world.World().RemoveFrameSystem(input);

    figures.money = f.level->Money();
    figures.shownMoney = f.winWindow->ShownMoney();
    figures.clientsServiced = f.group->ClientsServiced();
    figures.dishesReceived = f.group->DishesReceived();
    figures.goalCount = f.winLose->CurrentGoalCount();
    figures.likes = countedGoal == LevelGoals::Likes ? f.likes->Likes() : 0;
    figures.levelNum = f.progress.progress->GetLevelNum(1);
    figures.decisions = f.decisions;
    figures.taps = bot.Taps();
    for (const auto& event : f.analytics->Sent()) {
        figures.analytics.push_back(event.backend + ":" + event.name);
    }
    return figures;
}

// One position, so the three clients come one after another and the dishes arrive in client order.
//   client 0: MainDish + Drink   deliveries 1, 2   10 + 15 + tip 5 + combo bonus [2] 3 = 33
//   client 1: MainDish + MainDish deliveries 3, 4   10 + 10 + tip 5 + combo bonus [4] 5 = 30
//   client 2: Drink               delivery 5        15      + tip 5 + combo bonus [5] 6 = 26
// Each client is served within half its 20 s, so every one tips: 89 in all.
LevelConfig ThreeClients(LevelGoals goal, int target) {
    return LevelConfig({.ClientNum = 3,
                        .TimeBetweenClients = 1,
                        .LevelTime = 90.0f,
                        .LevelTarget = target,
                        .LevelGoal = goal,
                        .LevelBonusGoal = LevelBonusGoals::NoBurntFood,
                        .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::MainDish,
                                   DishEnum::MainDish, DishEnum::Drink},
                        .NotRandomizeOrdersCount = true});
}

class WholeLevelArrivals : public ::testing::TestWithParam<Arrival> {};

TEST_P(WholeLevelArrivals, ABotServingEveryClientWinsWithTheMoneyAHandCalculationPredicts) {
    const Figures figures =
        PlayLevel(7, ThreeClients(LevelGoals::Clients, 3), 1, LevelGoals::Clients, GetParam());
    EXPECT_EQ(figures.decisions, std::vector<bool>{true}) << figures;
    EXPECT_EQ(figures.money, 89);
    EXPECT_EQ(figures.shownMoney, 89) << "the win window sees the level's money";
    EXPECT_EQ(figures.clientsServiced, 3);
    EXPECT_EQ(figures.dishesReceived, 5);
    EXPECT_EQ(figures.goalCount, 3);
    EXPECT_EQ(figures.levelNum, 1);
    EXPECT_EQ(figures.taps, 10) << "one tap on a source and one on a slot per dish";
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeLevelArrivals, ::testing::Values(Arrival::AtOnce, Arrival::Walkers),
                         [](const auto& info) {
                             return info.param == Arrival::AtOnce ? "AtOnce" : "Walkers";
                         });

TEST(WholeLevel, TheMoneyGoalCountsTheSameMoney) {
    const Figures figures = PlayLevel(7, ThreeClients(LevelGoals::Money, 89), 1, LevelGoals::Money);
    EXPECT_EQ(figures.decisions, std::vector<bool>{true}) << figures;
    EXPECT_EQ(figures.goalCount, 89);
}

TEST(WholeLevel, OneCoinShortOfTheMoneyTargetLoses) {
    const Figures figures = PlayLevel(7, ThreeClients(LevelGoals::Money, 90), 1, LevelGoals::Money);
    EXPECT_EQ(figures.decisions, std::vector<bool>{false}) << figures;
    EXPECT_EQ(figures.levelNum, 0);
}

// Shuffled dishes and per-client counts, two positions, a Happy client: the seed decides everything.
LevelConfig ShuffledLevel() {
    auto types = EnumedArray<int, ClientType>::Create();
    types.SetValue(ClientType::Happy, 1);
    return LevelConfig({.ClientNum = 6,
                        .ClientTypes = types,
                        .TimeBetweenClients = 2,
                        .LevelTarget = 3,
                        .LevelGoal = LevelGoals::Likes,
                        .Dishes = {DishEnum::MainDish, DishEnum::Drink, DishEnum::MainDish, DishEnum::Drink,
                                   DishEnum::MainDish, DishEnum::Drink, DishEnum::MainDish,
                                   DishEnum::MainDish, DishEnum::Drink, DishEnum::Drink},
                        .Randomize = true});
}

TEST(WholeLevel, TheSameSeedPlaysTheSameLevel) {
    const Figures first = PlayLevel(42, ShuffledLevel(), 2, LevelGoals::Likes, Arrival::Walkers);
    const Figures second = PlayLevel(42, ShuffledLevel(), 2, LevelGoals::Likes, Arrival::Walkers);
    EXPECT_EQ(first, second) << first << " vs " << second;
    EXPECT_EQ(first.clientsServiced, 6) << first;
    EXPECT_EQ(first.dishesReceived, 10);
    ASSERT_EQ(first.decisions.size(), 1u);
    // Bills alone are 5 × 10 + 5 × 15; tips only add.
    EXPECT_GE(first.money, 125);
}

}  // namespace
