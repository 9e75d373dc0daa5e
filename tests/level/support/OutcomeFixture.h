#pragma once
// A level scene for the money, combo, goal, outcome and booster tests, over the project-wide progress
// services:
//   project: BoostHandler, AssistEffectHandler (also bound as the cooking interfaces) beside the progress
//            services, analytics and ads
//   scene:   food menu, Level (restaurant 1, "truck"), LevelTime, ClientsGroup over N client positions (no
//            walkers: a position's client is served by the test), MoneyCounter, ComboHandler, the four goal
//            counters, WinLose, the win and lose windows, and the initialiser.
//
//   OutcomeFixture f;
//   f.boosters.bonusMoney.Activate(true);   // on the map, before the level
//   f.Build(LevelConfig({.ClientNum = 1, .LevelTarget = 1, .Dishes = {DishEnum::MainDish}}));
//   f.level->StartGame();
//   f.Serve(f.Position(0), DishEnum::MainDish);
//
// Menu and prices at food level 0: MainDish = {RawMainDish} costs 10, Drink = {Drink} costs 15, SecondDish =
// {SecondDish} costs 7. Every client type waits 20 s and tips 5. Without walkers, a client is at the counter
// as soon as its position receives it.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/Level.h"
#include "level/LevelInitializator.h"
#include "level/LevelTime.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/boosters/BaseBooster.h"
#include "level/boosters/BoostHandler.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenu.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"
#include "level/cooking/CookingEffects.h"
#include "level/outcome/ComboHandler.h"
#include "level/outcome/GoalCounter.h"
#include "level/outcome/LevelWindows.h"
#include "level/outcome/MoneyCounter.h"
#include "level/outcome/WinLose.h"
#include "level/support/ProgressFixture.h"
#include "services/analytics/AnalyticsController.h"

namespace OutcomeTest {

inline std::shared_ptr<const Zuzuvidi::UpgradeShopItem> PriceItem(const std::string& name,
                                                                  std::vector<int> prices) {
    Zuzuvidi::UpgradeShopItem::Init init;
    init.Name = name;
    init.Cost = Zuzuvidi::Optional<Zuzuvidi::Property>(Zuzuvidi::Property(std::move(prices)));
    return std::make_shared<const Zuzuvidi::UpgradeShopItem>(std::move(init));
}

inline std::shared_ptr<const Zuzuvidi::FoodMenuScriptable> MakeMenu() {
    using C = FoodComponentEnum;
    using Zuzuvidi::Dish;
    using Zuzuvidi::FoodComponent;
    auto dishes = Zuzuvidi::EnumedArray<Dish, DishEnum>::Create();
    dishes.SetValue(DishEnum::MainDish, Dish("MainDish", {C::RawMainDish}, "raw", "cooked", "burnt"));
    dishes.SetValue(DishEnum::Drink, Dish("Drink", {C::Drink}, "", "", ""));
    dishes.SetValue(DishEnum::SecondDish, Dish("SecondDish", {C::SecondDish}, "", "", ""));
    auto components = Zuzuvidi::EnumedArray<FoodComponent, FoodComponentEnum>::Create();
    components.SetValue(C::RawMainDish,
                        FoodComponent("RawMainDish", PriceItem("Burger", {10, 20, 30}), {}, {}));
    components.SetValue(C::Drink, FoodComponent("Drink", PriceItem("Soda", {15, 25, 35}), {}, {}));
    components.SetValue(C::SecondDish, FoodComponent("SecondDish", PriceItem("Fries", {7, 8, 9}), {}, {}));
    return std::make_shared<const Zuzuvidi::FoodMenuScriptable>(std::move(dishes), std::move(components));
}

// The four booster toggles of the briefing (on the map scene, which the level scene replaces).
struct BoosterToggles {
    Zuzuvidi::InstantCookingBooster* instantCooking = nullptr;
    Zuzuvidi::BurnProtectionBooster* burnProtection = nullptr;
    Zuzuvidi::BonusMoneyBooster* bonusMoney = nullptr;
    Zuzuvidi::AutoDeliveryBooster* autoDelivery = nullptr;
};

class OutcomeFixture {
public:
    explicit OutcomeFixture(std::uint64_t seed = 1) : progress(seed), menu(MakeMenu()) {
        using namespace Zuzuvidi;
        auto& project = world.World().ProjectContainer();
        auto& services = world.World().ProjectScene().CreateObject("Services");
        analytics = progress.analytics;
        boostHandler = &services.AddComponent<BoostHandler>();
        project.Bind(*boostHandler);
        project.Bind<ICookingBoosts>(*boostHandler);
        assistEffects = &services.AddComponent<AssistEffectHandler>();
        project.Bind(*assistEffects);
        project.Bind<ICookingAssist>(*assistEffects);
        project.Bind<IPatienceAssist>(*assistEffects);
        world.Frames(1);  // the project services start

        auto& map = world.Create("Briefing");
        boosters.instantCooking = &map.AddComponent<InstantCookingBooster>();
        boosters.burnProtection = &map.AddComponent<BurnProtectionBooster>();
        boosters.bonusMoney = &map.AddComponent<BonusMoneyBooster>();
        boosters.autoDelivery = &map.AddComponent<AutoDeliveryBooster>();
        for (auto& behaviour : behaviours) {
            behaviour = ClientBehaviour({.WaitingTime = 20.0f, .Tips = 5});
        }
    }

    // Builds the level scene for the configuration (level 0 of restaurant 1) and runs its first frame: the
    // level initialises (paused, time scale 0). `extra` adds scene objects before the build ends.
    template <typename Extra>
    void Build(Zuzuvidi::LevelConfig config, int positions, Extra&& extra) {
        using namespace Zuzuvidi;
        restaurant = std::make_unique<RestarauntConfig>(RestarauntConfig::Init{.RestNum = 1,
                                                                               .SceneName = "Level1",
                                                                               .FoodTruckName = "truck",
                                                                               .Levels = {config},
                                                                               .InfiniteLevels = {config}});
        auto& scene = world.Scene();
        auto& container = scene.GetContainer();
        scene.BeginBuild();
        container.Bind(menu);

        auto& levelObject = world.Create("Level");
        level = &levelObject.AddComponent<Level>();
        level->SetRestaurant(*restaurant);
        container.Bind(*level);

        group = &world.Create("Clients").AddComponent<ClientsGroup>();
        container.Bind(*group);
        container.Bind<ILevelClients>(*group);
        for (int type = 0; type < EnumCount<ClientType>; ++type) {
            group->SetClientBehaviour(static_cast<ClientType>(type),
                                      behaviours[static_cast<std::size_t>(type)]);
        }
        std::vector<Client*> clients;
        for (int i = 0; i < positions; ++i) {
            auto& object = world.Create("Client" + std::to_string(i));
            object.GetTransform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            clients.push_back(&object.AddComponent<Client>());
        }
        group->SetClients(clients);

        auto& ui = world.Create("GameUI");
        combo = &ui.AddComponent<ComboHandler>();
        combo->_comboTime = 3.0f;
        container.Bind(*combo);

        auto& counters = world.Create("Counters");
        money = &counters.AddComponent<MoneyCounter>();
        money->_tipsMultipliers = {0, 1, 3, 4, 5, 6};
        level->SetMoneyCounter(*money);
        level->SetGoalCounter(LevelGoals::Clients, counters.AddComponent<ClientGoalCounter>());
        level->SetGoalCounter(LevelGoals::Money, counters.AddComponent<MoneyGoalCounter>());
        level->SetGoalCounter(LevelGoals::Dishes, counters.AddComponent<DishGoalCounter>());
        likes = &counters.AddComponent<LikesGoalCounter>();
        level->SetGoalCounter(LevelGoals::Likes, *likes);

        auto& windows = world.Create("Windows");
        winWindow = &windows.AddComponent<RecordingWinWindow>();
        container.Bind<IWinWindow>(*winWindow);
        loseWindow = &windows.AddComponent<RecordingLoseWindow>();
        container.Bind<ILoseWindow>(*loseWindow);

        auto& clockObject = world.Create("Clock");
        clockObject.SetActive(false);  // the clock shows itself when the level has one
        clock = &clockObject.AddComponent<LevelTime>();

        auto& judgeObject = world.Create("WinLose");
        winLose = &judgeObject.AddComponent<WinLose>();

        extra();

        auto& initializator = world.Create("Init").AddComponent<LevelInitializator>();
        initializator.Add(*level);
        initializator.Add(*clock);
        initializator.Add(*group);
        initializator.Add(*combo);
        initializator.Add(*winLose);
        scene.EndBuild();

        winLoseSubscription =
            events.WinLoseHandler.Subscribe([this](bool isWin) { decisions.push_back(isWin); });
        if (arriveAtOnce) {
            // No walkers: a client shows its order as soon as its position has one.
            readySubscription =
                group->ClientReadyHandler.Subscribe([](Client& client) { client.ShowOrders(); });
        }
        world.Frames(1);
    }
    void Build(Zuzuvidi::LevelConfig config, int positions = 1) {
        Build(std::move(config), positions, [] {});
    }

    Zuzuvidi::Client& Position(int index) { return *group->Clients().at(static_cast<std::size_t>(index)); }

    // What a cooking slot does for a dish: reserve it at the receiver, then hand it over.
    static void Serve(Zuzuvidi::Client& client, DishEnum dish) {
        client.StartTakingOrder(dish);
        client.Take(dish);
    }
    // Serves every dish the client still wants, in order.
    static void ServeAll(Zuzuvidi::Client& client) {
        while (client.OrdersCount() > 0 && !client.Order().empty()) {
            Serve(client, client.Order().front());
        }
    }

    bool Finished() const { return level->State() == Zuzuvidi::LevelState::Finished; }

    ProgressFixture progress;
    TestWorld& world = progress.world;
    Zuzuvidi::LevelEvents& events = *progress.events;
    Zuzuvidi::LevelFlowEvents& flow = *progress.flow;
    Zuzuvidi::FoodMenu menu;
    std::vector<Zuzuvidi::ClientBehaviour> behaviours = std::vector<Zuzuvidi::ClientBehaviour>(5);
    Zuzuvidi::Analytics::AnalyticsController* analytics = nullptr;
    Zuzuvidi::BoostHandler* boostHandler = nullptr;
    Zuzuvidi::AssistEffectHandler* assistEffects = nullptr;
    BoosterToggles boosters;
    std::unique_ptr<Zuzuvidi::RestarauntConfig> restaurant;
    Zuzuvidi::Level* level = nullptr;
    Zuzuvidi::ClientsGroup* group = nullptr;
    Zuzuvidi::ComboHandler* combo = nullptr;
    Zuzuvidi::MoneyCounter* money = nullptr;
    Zuzuvidi::LikesGoalCounter* likes = nullptr;
    Zuzuvidi::RecordingWinWindow* winWindow = nullptr;
    Zuzuvidi::RecordingLoseWindow* loseWindow = nullptr;
    Zuzuvidi::LevelTime* clock = nullptr;
    Zuzuvidi::WinLose* winLose = nullptr;
    // Clients show their orders as soon as they are ready (set false when walkers bring them).
    bool arriveAtOnce = true;
    // WinLoseHandler, oldest first.
    std::vector<bool> decisions;
    Engine::Subscription winLoseSubscription;
    Engine::Subscription readySubscription;
};

}  // namespace OutcomeTest
