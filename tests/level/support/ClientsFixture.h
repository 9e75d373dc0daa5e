#pragma once
// A minimal client flow for the client tests (over the progress services, an empty menu and an uninitialised
// level of restaurant 1, unless the world given has them): an object pool, a ClientsGroup over N client
// positions (each with its order bubble of three slots, a like icon and a patience bar), and optionally a
// ClientSpawner with two spawn points, three regular walker looks and Happy and Tumblo walkers (the Tumblo
// one drops a pooled cake).
//
//   ClientsFixture f(3);
//   f.Start(LevelConfig({.ClientNum = 5, .TimeBetweenClients = 4, .Dishes = {...}}));
//   f.world.Advance(2.0);
//
// Positions stand at x = 2 × index; walkers appear at x = −10 or x = 20 and walk at 10 units/s.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientSpawner.h"
#include "level/clients/ClientTimeBar.h"
#include "level/clients/ClientsGroup.h"
#include "level/clients/Glimble.h"
#include "level/clients/HappyComponent.h"
#include "level/clients/OrderView.h"
#include "level/clients/OrderViewSlot.h"
#include "level/clients/TumbloCake.h"
#include "level/clients/TumbloComponent.h"
#include "level/config/FoodMenu.h"
#include "level/config/LevelConfig.h"
#include "level/config/RestarauntConfig.h"
#include "level/support/ProgressFixture.h"
#include "services/pool/ObjectPooler.h"
#include "support/TestWorld.h"

namespace ClientsTest {

inline constexpr float WalkerSpeed = 10.0f;

// A level's dish list of `count` main dishes.
inline std::vector<DishEnum> Dishes(int count) {
    return std::vector<DishEnum>(static_cast<std::size_t>(count), DishEnum::MainDish);
}

inline Zuzuvidi::Pool::Prefab WalkerPrefab(const std::string& name, Zuzuvidi::ZuzuvidIkin skin) {
    return Zuzuvidi::Pool::Prefab(
        name, [name, skin](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = scene.CreateObject(name, parent);
            object.AddComponent<Zuzuvidi::Glimble>(skin, WalkerSpeed);
            return object;
        });
}

inline Zuzuvidi::Pool::Prefab CakePrefab() {
    return Zuzuvidi::Pool::Prefab(
        "Cake", [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = scene.CreateObject("Cake", parent);
            object.AddComponent<Zuzuvidi::TumbloCake>("fall");
            return object;
        });
}

inline Zuzuvidi::Pool::Prefab HappyPrefab() {
    return Zuzuvidi::Pool::Prefab(
        "HappyWalker", [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = scene.CreateObject("HappyWalker", parent);
            object.AddComponent<Zuzuvidi::Glimble>(Zuzuvidi::ZuzuvidIkin::Regular, WalkerSpeed);
            object.AddComponent<Zuzuvidi::HappyComponent>();
            return object;
        });
}

inline Zuzuvidi::Pool::Prefab TumbloPrefab() {
    return Zuzuvidi::Pool::Prefab(
        "TumbloWalker", [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
            auto& object = scene.CreateObject("TumbloWalker", parent);
            object.AddComponent<Zuzuvidi::Glimble>(Zuzuvidi::ZuzuvidIkin::Regular, WalkerSpeed);
            object.AddComponent<Zuzuvidi::TumbloComponent>(CakePrefab());
            return object;
        });
}

class ClientsFixture {
public:
    explicit ClientsFixture(int positions, bool withSpawner = true, std::uint64_t seed = 1)
        : _ownProgress(std::make_unique<ProgressFixture>(seed)), world(_ownProgress->world) {
        Build(positions, withSpawner);
    }
    // Builds the client flow in a world that has more in it (a level, the progress services).
    ClientsFixture(TestWorld& scene, int positions, bool withSpawner = true) : world(scene) {
        Build(positions, withSpawner);
    }

    void Build(int positions, bool withSpawner) {
        using namespace Zuzuvidi;
        // A world shared with a level already has the scene's events.
        events = world.Container().TryGet<LevelEvents>();
        if (events == nullptr) {
            events = &world.Container().BindNew<LevelEvents>();
        }
        // The order bubbles read the menu, the food levels and the restaurant: an empty menu and a level of
        // restaurant 1 that is never initialised, unless the world has its own.
        auto& container = world.Container();
        if (container.TryGet<FoodMenu>() == nullptr) {
            container.Bind(menu);
        }
        if (container.TryGet<Level>() == nullptr) {
            auto& level = world.Create("Level").AddComponent<Level>();
            level.SetRestaurant(restaurant);
            container.Bind(level);
        }
        // Built like a scene: the pool and the group are bound before their users are injected.
        world.Scene().BeginBuild();
        auto& poolObject = world.Create("Pool");
        std::vector<Pool::PoolGroup> groups;
        groups.emplace_back(
            "Walkers",
            std::vector<Pool::Pool>{Pool::Pool(WalkerPrefab("Walker0", Zuzuvidi::ZuzuvidIkin::Regular), 2),
                                    Pool::Pool(WalkerPrefab("Walker1", Zuzuvidi::ZuzuvidIkin::Regular1), 2),
                                    Pool::Pool(WalkerPrefab("Walker2", Zuzuvidi::ZuzuvidIkin::Regular2), 2),
                                    Pool::Pool(HappyPrefab(), 1), Pool::Pool(TumbloPrefab(), 1)});
        pooler = &poolObject.AddComponent<Pool::ObjectPooler>(std::move(groups));
        world.Bind(*pooler);

        group = &world.Create("Clients").AddComponent<ClientsGroup>();
        world.Bind(*group);
        for (int type = 0; type < EnumCount<ClientType>; ++type) {
            group->SetClientBehaviour(static_cast<ClientType>(type),
                                      behaviours[static_cast<std::size_t>(type)]);
        }
        for (int i = 0; i < positions; ++i) {
            auto& object = world.Create("Client" + std::to_string(i));
            object.GetTransform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto& client = object.AddComponent<Client>();
            auto& bar = world.Create("TimeBar", &object);
            bar.AddComponent<ClientTimeBar>(std::vector<std::string>{"green", "yellow", "red"},
                                            std::vector<float>{0.6f, 0.3f, 0.0f});
            auto& bubble = world.Create("Order", &object);
            std::vector<OrderViewSlot*> slots;
            for (int s = 0; s < 3; ++s) {
                slots.push_back(
                    &world.Create("Slot" + std::to_string(s), &bubble).AddComponent<OrderViewSlot>());
            }
            auto& view = bubble.AddComponent<OrderView>(1.0f, 1.0f);
            view.SetSlots(slots);
            clients.push_back(&client);
        }
        group->SetClients(clients);

        if (withSpawner) {
            for (float x : {-10.0f, 20.0f}) {
                auto& point = world.Create("Spawn");
                point.GetTransform().SetPosition({x, 0.0f, 0.0f});
                spawnPoints.push_back(&point.GetTransform());
            }
            spawner = &world.Create("Spawner").AddComponent<ClientSpawner>();
            spawner->SetSpawnPoints(spawnPoints);
            spawner->SetRegularTemplates(
                {{WalkerPrefab("Walker0", Zuzuvidi::ZuzuvidIkin::Regular), Zuzuvidi::ZuzuvidIkin::Regular},
                 {WalkerPrefab("Walker1", Zuzuvidi::ZuzuvidIkin::Regular1), Zuzuvidi::ZuzuvidIkin::Regular1},
                 {WalkerPrefab("Walker2", Zuzuvidi::ZuzuvidIkin::Regular2),
                  Zuzuvidi::ZuzuvidIkin::Regular2}});
            spawner->SetTypeTemplate(ClientType::Happy, HappyPrefab());
            spawner->SetTypeTemplate(ClientType::Tumblo, TumbloPrefab());
        }
        world.Scene().EndBuild();
        world.Frames(1);  // Starts: the spawner subscribes
    }

    // Initialises the scheduler with the configuration (kept by the fixture).
    void Start(Zuzuvidi::LevelConfig levelConfig) {
        config = std::make_unique<Zuzuvidi::LevelConfig>(std::move(levelConfig));
        group->Initialize(*config);
    }

    // What a cooking slot does for a dish: reserve it at the receiver, then hand it over.
    static void Serve(Zuzuvidi::Client& client, DishEnum dish) {
        client.StartTakingOrder(dish);
        client.Take(dish);
    }
    // Serves every dish the client still wants.
    static void ServeAll(Zuzuvidi::Client& client) {
        while (client.OrdersCount() > 0 && !client.Order().empty()) {
            Serve(client, client.Order().front());
        }
    }

    Zuzuvidi::ClientBehaviour& Behaviour(Zuzuvidi::ClientType type) {
        return behaviours[static_cast<std::size_t>(Zuzuvidi::ToIndex(type))];
    }

private:
    std::unique_ptr<ProgressFixture> _ownProgress;
    Zuzuvidi::FoodMenu menu;
    Zuzuvidi::RestarauntConfig restaurant{Zuzuvidi::RestarauntConfig::Init{.RestNum = 1}};

public:
    TestWorld& world;
    // One behaviour per type, 20 s of patience each (tests may change them before Start).
    std::vector<Zuzuvidi::ClientBehaviour> behaviours{
        Zuzuvidi::ClientBehaviour({.WaitingTime = 20.0f, .Tips = 1}),
        Zuzuvidi::ClientBehaviour({.WaitingTime = 20.0f, .Tips = 2}),
        Zuzuvidi::ClientBehaviour({.WaitingTime = 20.0f, .Tips = 3}),
        Zuzuvidi::ClientBehaviour({.WaitingTime = 20.0f, .Tips = 4, .AnyOrder = true}),
        Zuzuvidi::ClientBehaviour({.WaitingTime = 20.0f, .Tips = 5})};
    Zuzuvidi::LevelEvents* events = nullptr;
    Zuzuvidi::Pool::ObjectPooler* pooler = nullptr;
    Zuzuvidi::ClientsGroup* group = nullptr;
    Zuzuvidi::ClientSpawner* spawner = nullptr;
    std::vector<Zuzuvidi::Client*> clients;
    std::vector<Engine::Transform*> spawnPoints;
    std::unique_ptr<Zuzuvidi::LevelConfig> config;
};

}  // namespace ClientsTest
