#pragma once
// A kitchen for the cooking and dish tests: a small food menu, switchable boosters and assistant bonus, a
// level of restaurant 1 and the progress services (for station upgrades), all bound in the scene. Slots come
// with a dish view and a flight; clients are positions with an order, waiting at the counter.
//
// Menu (a table builds on the base passed from the stove): MainDish = {RawMainDish}; MainDishUp1 =
// {RawMainDish, MainUp1}; MainDishUp1Dec1 = {RawMainDish, MainUp1, MainDec1}; MainDishUp3 = {RawMainDish,
// MainDec1}; Drink = {Drink}.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/clients/Client.h"
#include "level/clients/ClientBehaviour.h"
#include "level/clients/ClientsGroup.h"
#include "level/config/FoodMenu.h"
#include "level/config/FoodMenuScriptable.h"
#include "level/config/RestarauntConfig.h"
#include "level/cooking/CookingEffects.h"
#include "level/cooking/FoodSlot.h"
#include "level/dish/DishView.h"
#include "level/dish/FlyComponent.h"
#include "level/support/ProgressFixture.h"

struct FakeCookingBoosts : Zuzuvidi::ICookingBoosts {
    bool instant = false;
    bool protection = false;
    bool IsInstantCooking() const override { return instant; }
    bool IsBurningProtection() const override { return protection; }
};

struct FakeCookingAssist : Zuzuvidi::ICookingAssist {
    float bonus = 0.0f;
    float GetBonusCookingTime() const override { return bonus; }
};

inline std::shared_ptr<const Zuzuvidi::FoodMenuScriptable> MakeKitchenMenu() {
    using C = FoodComponentEnum;
    auto dishes = Zuzuvidi::EnumedArray<Zuzuvidi::Dish, DishEnum>::Create();
    dishes.SetValue(DishEnum::MainDish,
                    Zuzuvidi::Dish("MainDish", {C::RawMainDish}, "raw", "cooked", "burnt"));
    dishes.SetValue(DishEnum::MainDishUp1,
                    Zuzuvidi::Dish("MainDishUp1", {C::RawMainDish, C::MainUp1}, "", "", ""));
    dishes.SetValue(DishEnum::MainDishUp1Dec1,
                    Zuzuvidi::Dish("MainDishUp1Dec1", {C::RawMainDish, C::MainUp1, C::MainDec1}, "", "", ""));
    // Decorated before its topping: lets the same dish be built in two orders.
    dishes.SetValue(DishEnum::MainDishUp3,
                    Zuzuvidi::Dish("MainDishDec1", {C::RawMainDish, C::MainDec1}, "", "", ""));
    dishes.SetValue(DishEnum::Drink, Zuzuvidi::Dish("Drink", {C::Drink}, "", "", ""));
    auto components = Zuzuvidi::EnumedArray<Zuzuvidi::FoodComponent, FoodComponentEnum>::Create();
    components.SetValue(C::MainUp1,
                        Zuzuvidi::FoodComponent("MainUp1", nullptr, {"up1_0", "up1_1", "up1_2"}, {}));
    components.SetValue(C::Drink,
                        Zuzuvidi::FoodComponent("Drink", nullptr, {"drink_0", "drink_1", "drink_2"}, {}));
    return std::make_shared<const Zuzuvidi::FoodMenuScriptable>(std::move(dishes), std::move(components));
}

struct SlotSettings {
    std::vector<DishEnum> dishes{DishEnum::MainDish};
    float cookTime = 10.0f;
    float burnTime = 5.0f;
    bool burnable = false;
};

class KitchenFixture {
public:
    KitchenFixture() : menu(MakeKitchenMenu()), restaurant(Zuzuvidi::RestarauntConfig::Init{.RestNum = 1}) {
        auto& container = world.Container();
        container.Bind(menu);
        container.Bind<Zuzuvidi::ICookingBoosts>(boosts);
        container.Bind<Zuzuvidi::ICookingAssist>(assist);
        auto& levelObject = world.Create("Level");
        level = &levelObject.AddComponent<Zuzuvidi::Level>();
        level->SetRestaurant(restaurant);
        container.Bind(*level);
        clients = &world.Create("Clients").AddComponent<Zuzuvidi::ClientsGroup>();
        container.Bind(*clients);
    }

    // A slot with a dish view and a flight of `flight` seconds, at `position`.
    Zuzuvidi::FoodSlot& MakeSlot(const std::string& name, SlotSettings settings = {},
                                 Engine::Vector3 position = {0, 0, 0}, float flight = 3.0f) {
        auto& object = world.Create(name);
        object.GetTransform().SetPosition(position);
        auto& slot = object.AddComponent<Zuzuvidi::FoodSlot>();
        auto& view = object.AddComponent<Zuzuvidi::DishView>();
        view._rawState = "raw";
        view._cookedState = "cooked";
        view._burntState = "burnt";
        view._emptyState = "empty";
        view._sendState = "send";
        auto& fly = object.AddComponent<Zuzuvidi::FlyComponent>();
        fly._duration = flight;
        slot.AcceptableDishes = settings.dishes;
        slot._cookTime = settings.cookTime;
        slot._burnTime = settings.burnTime;
        slot._isBurnable = settings.burnable;
        slot._dishView = &view;
        return slot;
    }

    // The dish view MakeSlot gave the slot.
    static Zuzuvidi::DishView& ViewOf(const Zuzuvidi::FoodSlot& slot) {
        return *slot.GetGameObject().GetComponent<Zuzuvidi::DishView>();
    }

    // A client position at `position` that waits for `order`, with plenty of patience.
    Zuzuvidi::Client& MakeClient(const std::string& name, std::initializer_list<DishEnum> order,
                                 Engine::Vector3 position = {10, 0, 0}) {
        auto& object = world.Create(name);
        object.GetTransform().SetPosition(position);
        auto& client = object.AddComponent<Zuzuvidi::Client>();
        client.ApplyBehaviour(Zuzuvidi::ClientType::Regular, behaviour, 100.0f);
        for (DishEnum dish : order) {
            client.AddOrder(dish);
        }
        client.ShowOrders();
        positions.push_back(&client);
        clients->SetClients(positions);
        return client;
    }

    // Puts components into a slot, failing the test when one is refused.
    static void Fill(Zuzuvidi::FoodSlot& slot, std::initializer_list<FoodComponentEnum> components) {
        for (FoodComponentEnum component : components) {
            ASSERT_TRUE(slot.Add(component, false)) << "refused component " << Zuzuvidi::ToIndex(component);
        }
    }

    ProgressFixture progress;
    TestWorld& world = progress.world;
    Zuzuvidi::LevelEvents& events = *progress.events;
    Zuzuvidi::FoodMenu menu;
    FakeCookingBoosts boosts;
    FakeCookingAssist assist;
    Zuzuvidi::RestarauntConfig restaurant;
    Zuzuvidi::ClientBehaviour behaviour;
    Zuzuvidi::Level* level = nullptr;
    Zuzuvidi::ClientsGroup* clients = nullptr;
    std::vector<Zuzuvidi::Client*> positions;
};
