// The client components drive the engine's views when their objects carry them: the walker's animator and
// sorting order, the bubble's animator states, the patience bar's image and the clients-left text.

#include <gtest/gtest.h>

#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/LevelEvents.h"
#include "level/clients/ClientsCountView.h"
#include "level/support/ClientsFixture.h"

namespace {

using namespace Zuzuvidi;
using ClientsTest::ClientsFixture;

// Declares the parameters that a walker sets, by the exact names and types it uses. There is one
// state and no transition, as the tests read the parameters and not the state.
std::shared_ptr<const Engine::AnimatorController> WalkerController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("IsWalking", Engine::AnimatorParameterType::Bool)
        .AddParameter("Waiting", Engine::AnimatorParameterType::Float)
        .AddParameter("AllOrders", Engine::AnimatorParameterType::Trigger)
        .AddParameter("NoOrders", Engine::AnimatorParameterType::Trigger)
        .AddParameter("TakeOrder", Engine::AnimatorParameterType::Trigger)
        .AddParameter("Cake", Engine::AnimatorParameterType::Trigger)
        .AddState("Idle");
    return controller;
}

// The state names must match the animation names the bubble plays: Open, Success and Fail.
std::shared_ptr<const Engine::AnimatorController> BubbleController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Open").AddState("Success").AddState("Fail");
    return controller;
}

// Runs a walker by hand, without starting a level, so the client is given its behaviour and dishes
// directly. The animator and the renderer sit on the walker's own object, and their values are
// compared with what the walker should have passed on.
TEST(ClientViews, TheWalkerDrivesItsAnimatorAndSortingOrder) {
    ClientsFixture f(1, false);
    auto& objectPool = *f.pooler;
    const Pool::Prefab animated("AnimatedWalker",
                                [](Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
                                    auto& object = scene.CreateObject("AnimatedWalker", parent);
                                    // The second argument is the walking speed in units per
                                    // second.
                                    object.AddComponent<Glimble>(ZuzuvidIkin::Regular, 10.0f);
                                    object.AddComponent<Engine::Animator>().SetController(WalkerController());
                                    object.AddComponent<Engine::SpriteRenderer>();
                                    return object;
                                });
    Engine::GameObject* object = objectPool.SpawnFromPool(animated, {-10, 0, 0}, 0.0f);
    ASSERT_NE(object, nullptr);
    auto& walker = *object->GetComponent<Glimble>();
    auto& animator = *object->GetComponent<Engine::Animator>();
    auto& renderer = *object->GetComponent<Engine::SpriteRenderer>();
    Client& client = *f.clients[0];
    client.ApplyBehaviour(ClientType::Regular, f.behaviours[0], 20.0f);
    client.AddOrder(DishEnum::MainDish);
    client.AddOrder(DishEnum::Drink);

    // Comes after the prefab has added every component, so the animator and the renderer are
    // already there to be found.
    walker.Initialize();
    walker.StartWalk(client);
    walker.SetOrder(-3);
    EXPECT_TRUE(animator.GetBool("IsWalking"));
    EXPECT_EQ(renderer.SortingOrder(), -3);
    // The walk starts at x = -10 and is over within 1.1 s, at which point the sorting order
    // changes from the -3 set above to -1.
    f.world.Advance(1.1);
    EXPECT_FALSE(animator.GetBool("IsWalking"));
    EXPECT_EQ(renderer.SortingOrder(), -1);
    EXPECT_FLOAT_EQ(animator.GetFloat("Waiting"), client.Progress());
    // One of two dishes is served, so the walker reacts with TakeOrder; AllOrders belongs to the
    // last dish.
    ClientsFixture::Serve(client, DishEnum::Drink);
    EXPECT_TRUE(animator.IsTriggerSet("TakeOrder"));
    f.world.Frames(1);
    // Serving refilled the patience to 1.0, so one frame of waiting is enough to bring the value
    // just below it and show that it is updated as time runs.
    EXPECT_LT(animator.GetFloat("Waiting"), 1.0f);
}

TEST(ClientViews, TheBubblePlaysItsStatesOnItsAnimator) {
    ClientsFixture f(0, false);  // the services a bubble reads
    TestWorld& world = f.world;
    auto& object = world.Create("Client");
    auto& client = object.AddComponent<Client>();
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(BubbleController());
    // The view shares the client's object and is added before the orders are shown, so it is there
    // to react when they are.
    auto& view = object.AddComponent<OrderView>(0.5f, 0.5f);
    (void)view;
    client.ApplyBehaviour(ClientType::Regular, ClientBehaviour(), 20.0f);
    client.AddOrder(DishEnum::MainDish);
    client.ShowOrders();
    // No frame runs in this test, so the state has to change within the call itself and not in a
    // later update.
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    client.StartTakingOrder(DishEnum::MainDish);
    client.Take(DishEnum::MainDish);
    // The only dish has been taken, which completes the order and leads to Success.
    EXPECT_EQ(animator.CurrentStateName(), "Success");
}

TEST(ClientViews, ThePatienceBarFillsAndColoursItsImage) {
    TestWorld world;
    world.Container().BindNew<LevelEvents>();
    auto& object = world.Create("Client");
    auto& client = object.AddComponent<Client>();
    client.ApplyBehaviour(ClientType::Regular, ClientBehaviour(), 10.0f);
    client.AddOrder(DishEnum::MainDish);
    client.ShowOrders();
    auto& barObject = world.Create("Bar", &object);
    barObject.AddComponent<ClientTimeBar>(std::vector<std::string>{"bar/green", "bar/yellow", "bar/red"},
                                          std::vector<float>{0.6f, 0.3f, 0.0f});
    // The image sits on a child of the bar and is added after it, so the bar has to cope with an
    // image that was not there when it was created.
    auto& image = world.Create("Fill", &barObject).AddComponent<Engine::Image>();
    world.Advance(5.0);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.02f);
    // Half of the 10 s patience is left, and 0.5 lies between the thresholds 0.3 and 0.6, which
    // selects the second sprite.
    EXPECT_EQ(image.Sprite(), "bar/yellow");
}

TEST(ClientViews, TheClientsLeftLabelWritesItsText) {
    ClientsFixture f(1, false);
    auto& labelObject = f.world.Create("ClientsLeft");
    auto& label = labelObject.AddComponent<ClientsCountView>();
    auto& text = f.world.Create("Text", &labelObject).AddComponent<Engine::Text>();
    // The parentheses make a vector of four equal dishes, one for each client.
    f.Start(LevelConfig({.ClientNum = 4, .Dishes = std::vector<DishEnum>(4, DishEnum::MainDish)}));
    label.Initialize();
    // No client has been served and no frame has run, so the text comes from Initialize and shows
    // the full count.
    EXPECT_EQ(text.GetText(), "4");
}

}  // namespace
