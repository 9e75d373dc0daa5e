/*
 * Tests the order bubble of a client position: which slots and icons it shows, when it opens and
 * closes, and how much patience the client behind it gets. The fixture binds a small menu, a level
 * and saved food levels, then builds a ClientsFixture in the same world and takes its single
 * client and that client's OrderView. Most tests add orders and call ShowOrders directly. The
 * patience tests go through a ClientsGroup, because the extra waiting time is added there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/Level.h"
#include "level/boosters/AssistEffectHandler.h"
#include "level/clients/OrderView.h"
#include "level/clients/OrderViewSlot.h"
#include "level/config/FoodMenu.h"
#include "level/config/RestarauntConfig.h"
#include "level/support/ClientsFixture.h"
#include "level/support/ProgressFixture.h"

namespace {

using namespace Zuzuvidi;
using C = FoodComponentEnum;

// Icon names end in their index, so a test can read from the sprite which food level was used.
// Only the MainDish component gets bonus icons.
std::shared_ptr<const FoodMenuScriptable> MakeMenu() {
    auto dishes = EnumedArray<Dish, DishEnum>::Create();
    dishes.SetValue(DishEnum::MainDish, Dish("MainDish", {C::RawMainDish}, "", "", ""));
    dishes.SetValue(DishEnum::MainDishUp1, Dish("MainDishUp1", {C::MainDish, C::MainUp1}, "", "", ""));
    dishes.SetValue(DishEnum::Drink, Dish("Drink", {C::Drink}, "", "", ""));
    auto components = EnumedArray<FoodComponent, FoodComponentEnum>::Create();
    components.SetValue(C::RawMainDish, FoodComponent("RawMainDish", nullptr, {"raw_0", "raw_1"}, {}));
    components.SetValue(C::MainDish,
                        FoodComponent("MainDish", nullptr, {"main_0", "main_1", "main_2"},
                                      Optional<std::vector<std::string>>({"bonus_0", "bonus_1", "bonus_2"})));
    components.SetValue(C::MainUp1, FoodComponent("MainUp1", nullptr, {"up1_0", "up1_1"}, {}));
    components.SetValue(C::Drink, FoodComponent("Drink", nullptr, {"drink_0"}, {}));
    return std::make_shared<const FoodMenuScriptable>(std::move(dishes), std::move(components));
}

// One client position of restaurant 1 with the food menu and the player's food levels.
class OrderViewTest : public ::testing::Test {
protected:
    // The order of steps matters. Objects are injected when created, so the menu, the level and
    // the food levels are in place before the ClientsFixture builds the client and its view.
    OrderViewTest() : menu(MakeMenu()) {
        restaurant =
            std::make_unique<RestarauntConfig>(RestarauntConfig::Init{.RestNum = 1,
                                                                      .SceneName = "Level",
                                                                      .Levels = {LevelConfig()},
                                                                      .InfiniteLevels = {LevelConfig()}});
        progress.world.Bind(menu);
        auto& levelObject = progress.world.Create("Level");
        level = &levelObject.AddComponent<Level>();
        level->SetRestaurant(*restaurant);
        progress.world.Bind(*level);
        // Level 2 for the main dish and 1 for its topping: two different levels show that each
        // component is looked up by its own.
        progress.progress->SetFoodUpgradeLevel(1, C::MainDish, 2);
        progress.progress->SetFoodUpgradeLevel(1, C::MainUp1, 1);
        flow = std::make_unique<ClientsTest::ClientsFixture>(progress.world, 1, false);
        client = flow->clients[0];
        // The argument true includes inactive objects; the bubble starts hidden and would not be
        // found without it.
        view = client->GetGameObject().GetComponentInChildren<OrderView>(true);
        client->ApplyBehaviour(ClientType::Regular, flow->behaviours[0], 20.0f);
    }
    const OrderViewSlot& Slot(int i) const { return *view->Slots()[static_cast<std::size_t>(i)]; }

    // Declared first and so destroyed last, because the objects below live in its world.
    ProgressFixture progress;
    FoodMenu menu;
    std::unique_ptr<RestarauntConfig> restaurant;
    Level* level = nullptr;
    std::unique_ptr<ClientsTest::ClientsFixture> flow;
    Client* client = nullptr;
    OrderView* view = nullptr;
};

TEST_F(OrderViewTest, TheBubbleIsHiddenUntilItsClientArrives) {
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    client->AddOrder(DishEnum::MainDishUp1);
    client->AddOrder(DishEnum::Drink);
    // Adding orders alone must not open the bubble; only ShowOrders does.
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    client->ShowOrders();
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->State(), OrderViewState::Active);
    EXPECT_TRUE(Slot(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Slot(1).GetGameObject().ActiveSelf());
    // Two orders fill two slots, and the unused third one is hidden.
    EXPECT_FALSE(Slot(2).GetGameObject().ActiveSelf());
}

TEST_F(OrderViewTest, SlotsShowComponentIconsAtTheirFoodLevelWithTheBonusIcon) {
    client->AddOrder(DishEnum::MainDishUp1);
    client->AddOrder(DishEnum::Drink);
    client->ShowOrders();
    const auto& images = Slot(0).Images();
    EXPECT_TRUE(images[0].Shown);
    // Food level 2 selects the third icon and level 1 the second: main_2 and up1_1. The dish has
    // two components, so the third image stays off.
    EXPECT_EQ(images[0].Sprite, "main_2");
    EXPECT_EQ(images[1].Sprite, "up1_1");
    EXPECT_FALSE(images[2].Shown);
    EXPECT_TRUE(Slot(0).BonusImage().Shown);
    EXPECT_EQ(Slot(0).BonusImage().Sprite, "bonus_2");
    // One component: no bonus icon.
    EXPECT_EQ(Slot(1).Images()[0].Sprite, "drink_0");
    EXPECT_FALSE(Slot(1).BonusImage().Shown);
}

TEST_F(OrderViewTest, AnAnyDishClientShowsTheAnyDishSign) {
    client->ApplyBehaviour(ClientType::AnyDish, ClientBehaviour({.AnyOrder = true}), 20.0f);
    client->AddOrder(DishEnum::MainDish);
    client->ShowOrders();
    // The component icons give way to a single sign in the bonus image, although a concrete dish
    // was ordered.
    EXPECT_FALSE(Slot(0).Images()[0].Shown);
    EXPECT_TRUE(Slot(0).BonusImage().Shown);
    EXPECT_EQ(Slot(0).BonusImage().Sprite, "order/AnyOrder");
}

TEST_F(OrderViewTest, TheBubbleShrinksAsDishesArriveAndClosesAfterSuccess) {
    client->AddOrder(DishEnum::MainDishUp1);
    client->AddOrder(DishEnum::Drink);
    client->ShowOrders();
    ClientsTest::ClientsFixture::Serve(*client, DishEnum::Drink);
    // After the drink is served, the remaining dish still sits in slot 0 and the bubble is one
    // slot shorter.
    EXPECT_TRUE(Slot(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Slot(1).GetGameObject().ActiveSelf());
    EXPECT_EQ(Slot(0).Images()[1].Sprite, "up1_1");
    ClientsTest::ClientsFixture::Serve(*client, DishEnum::MainDishUp1);
    EXPECT_EQ(view->LastAnimation(), "Success");
    // The bubble stays open while the success animation plays and closes about a second later.
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    progress.world.Advance(1.05);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(OrderViewTest, AClientOutOfPatienceFailsAndTheNextOneIsNotHiddenByIt) {
    // Patience is cut to 2 s so that it runs out within the next time step.
    client->ApplyBehaviour(ClientType::Regular, flow->behaviours[0], 2.0f);
    client->AddOrder(DishEnum::Drink);
    client->ShowOrders();
    progress.world.Advance(2.1);
    EXPECT_EQ(view->State(), OrderViewState::Failed);
    EXPECT_EQ(view->LastAnimation(), "Fail");
    EXPECT_FALSE(Slot(0).GetGameObject().ActiveSelf());
    // The next client arrives before the failed bubble's close: the close no longer applies.
    client->ApplyBehaviour(ClientType::Regular, flow->behaviours[0], 20.0f);
    client->AddOrder(DishEnum::MainDish);
    client->ShowOrders();
    progress.world.Advance(2.0);
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->State(), OrderViewState::Active);
}

TEST_F(OrderViewTest, PatienceIncludesTheLevelsAddedWaitingTime) {
    auto sub = flow->group->ClientReadyHandler.Subscribe([](Client& c) { c.ShowOrders(); });
    flow->Start(LevelConfig({.ClientNum = 1, .AddWaitingTime = 5, .Dishes = {DishEnum::MainDish}}));
    progress.world.Frames(1);
    // The behaviour's 20 s plus the level's 5 s.
    EXPECT_FLOAT_EQ(client->WaitingTime(), 25.0f);
    EXPECT_EQ(client->Tips(), 1);
}

TEST_F(OrderViewTest, TheWaitingAssistantLengthensPatienceByItsFraction) {
    progress.progress->SetGlimbleAssist(GlimbleAssist::AddWaitingTime);
    progress.progress->AddAssistLevel(GlimbleAssist::AddWaitingTime);  // level 1
    // Created in the project scene and bound in the project container, not in the level's world
    // objects.
    auto& assistObject = progress.world.World().ProjectScene().CreateObject("Assist");
    auto& assist = assistObject.AddComponent<AssistEffectHandler>();
    assist.SetConfig(AssistantsConfig({AssistGrade(0.1f, 0, "", ""), AssistGrade(0.5f, 0, "", "")}, {}, {}));
    progress.world.World().ProjectContainer().Bind<IPatienceAssist>(assist);
    progress.world.Frames(1);
    // Assist level 1 picks the second grade, 0.5, and not the first, 0.1.
    ASSERT_FLOAT_EQ(assist.GetBonusWaitingTime(), 0.5f);

    // Injected when created: a scheduler built after the assistant is bound.
    auto& group = progress.world.Create("Clients2").AddComponent<ClientsGroup>();
    group.SetClientBehaviour(ClientType::Regular, flow->behaviours[0]);
    // The new group takes over the client of the existing flow. That flow is never started here,
    // so only one group schedules it.
    group.SetClients({client});
    auto sub = group.ClientReadyHandler.Subscribe([](Client& c) { c.ShowOrders(); });
    // Static, so the config stays alive for as long as the group could refer to it.
    static const LevelConfig config({.ClientNum = 1, .AddWaitingTime = 4, .Dishes = {DishEnum::MainDish}});
    group.Initialize(config);
    progress.world.Frames(1);
    // The level's seconds are added before the assistant's factor applies: (20 + 4) x 1.5 = 36.
    // The other order would give 20 x 1.5 + 4 = 34.
    EXPECT_FLOAT_EQ(client->WaitingTime(), (20.0f + 4.0f) * 1.5f);
}

}  // namespace
