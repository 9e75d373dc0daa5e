/*
 * Checks how QuestObserver turns what happens in a level into progress of today's daily quest,
 * which is kept in the preference store under CurrentProgressKey. Each observer test binds a pool
 * with one quest per type and the level's window events, and stores a chain, before it creates the
 * observer. It then cooks at a real stove, plays a level through OutcomeFixture or raises events
 * by hand, and reads the counter back from the store. The store is thus both the input and the
 * output, and no test asks the observer itself for anything.
 */
#include "meta/quests/QuestObserver.h"

#include <gtest/gtest.h>

#include "level/cooking/FoodSlot.h"
#include "level/support/KitchenFixture.h"
#include "level/support/OutcomeFixture.h"
#include "meta/quests/QuestChain.h"
#include "meta/windows/LevelWindowEvents.h"

using namespace Zuzuvidi;
using C = FoodComponentEnum;
namespace Keys = Zuzuvidi::QuestKeys;

namespace {

// One quest of every type, so a chain of seven copies of index T makes today's quest of type T.
QuestList OnePerType() {
    QuestList pool;
    // StoreChainOf uses ToIndex(type) as a position in this list, so the pool has to hold one
    // quest per type in the order of the enum.
    for (const QuestType type : AllValues<QuestType>()) {
        DailyQuestConfig quest;
        quest.questType = type;
        // Well above the largest progress checked here, 120, so a quest doesn't reach its goal
        // while its count is being tested.
        quest.goal = 1000;
        pool.quests.push_back(quest);
    }
    return pool;
}

// Puts the same index on all days of the chain, so today's quest has this type whichever day of
// the chain is the current one.
void StoreChainOf(Engine::PreferenceStore& store, QuestType type) {
    const int index = ToIndex(type);
    store.SetString(Keys::ActiveDailyQuests, JoinQuestChain(std::vector<int>(QuestChainDays, index)));
    // Zero finished quests keeps the chain open, and zero progress lets the tests compare with
    // absolute numbers. The berries test also relies on this reset when it swaps chains halfway.
    store.SetInt(Keys::CompleteInARow, 0);
    store.SetInt(Keys::CurrentProgressKey, 0);
}

TEST(QuestDishes, DishNamesDecideTheQuestType) {
    EXPECT_EQ(DishQuestType(DishEnum::MainDishUp2Dec1), QuestType::MakeFirstDish);
    EXPECT_EQ(DishQuestType(DishEnum::RawMainDish), QuestType::MakeFirstDish);
    EXPECT_EQ(DishQuestType(DishEnum::SecondDishUp1), QuestType::MakeSecondDish);
    EXPECT_EQ(DishQuestType(DishEnum::DrinkUp3), QuestType::MakeDrink);
}

// A dish counts when it reaches a client; a burnt one or one thrown away never does.
TEST(QuestObserverKitchen, OnlyDishesThatReachAClientCount) {
    KitchenFixture kitchen;
    const QuestList pool = OnePerType();
    auto& project = kitchen.world.World().ProjectContainer();
    project.Bind<const QuestList>(pool);
    project.BindNew<UI::LevelWindowEvents>();
    project.Bind(kitchen.world.World().ProjectScene().CreateObject("Boosts").AddComponent<BoostHandler>());
    StoreChainOf(kitchen.progress.store, QuestType::MakeFirstDish);
    // Cooked after 1 second and burnt 2 seconds later, at 3 in all. The waits below follow from
    // this: 3.2 seconds gives a burnt dish, 1.1 a cooked one.
    FoodSlot& stove = kitchen.MakeSlot("Stove", {.cookTime = 1.0f, .burnTime = 2.0f, .burnable = true});
    // The order holds a single main dish, so once it has been served another burger has no taker.
    kitchen.MakeClient("Client", {DishEnum::MainDish, DishEnum::Drink});
    // Created after the pool, the window events and the chain are in place, because the observer
    // works from them.
    kitchen.world.Create("Quests").AddComponent<QuestObserver>();
    // The group hears of dishes reaching its clients once it is initialised for a level.
    const LevelConfig config(
        {.ClientNum = 1, .LevelTarget = 1, .Dishes = {DishEnum::MainDish, DishEnum::Drink}});
    kitchen.clients->Initialize(config);
    kitchen.world.Frames(1);
    const auto progress = [&] { return kitchen.progress.store.GetInt(Keys::CurrentProgressKey); };

    // Burnt, then thrown away.
    KitchenFixture::Fill(stove, {C::RawMainDish});
    kitchen.world.Advance(3.2);
    ASSERT_TRUE(stove.IsBurnt());
    stove.MoveToTrash();
    // Waits just past the trash delay, so that the slot is empty again before the next Fill.
    kitchen.world.Advance(FoodSlot::TrashDelay + 0.1);
    EXPECT_EQ(progress(), 0);

    // Sent to the client who ordered it: counts once it arrives.
    KitchenFixture::Fill(stove, {C::RawMainDish});
    kitchen.world.Advance(1.1);
    ASSERT_TRUE(stove.TrySend(false));
    // A dish that has been sent is still on its way. The wait covers the trip, as the count goes
    // up on arrival and not on sending.
    kitchen.world.Advance(3.5);
    EXPECT_EQ(progress(), 1);

    // Cooked and thrown away: nobody wants a second burger.
    KitchenFixture::Fill(stove, {C::RawMainDish});
    kitchen.world.Advance(1.1);
    stove.MoveToTrash();
    kitchen.world.Advance(FoodSlot::TrashDelay + 0.1);
    EXPECT_EQ(progress(), 1);
}

// Plays levels in a fresh OutcomeFixture each time, so that one level's events can't reach the
// next. The pool is declared before the fixture and is therefore destroyed after it, which keeps
// the bound list alive as long as the world that uses it.
class QuestObserverLevel : public ::testing::Test {
protected:
    // Level 0 of restaurant 1 with two clients of one burger each and a target of one client, and a chain
    // whose quest today is of the type given.
    OutcomeTest::OutcomeFixture& Play(QuestType type) {
        // Destroys the world of an earlier call. References returned by that call and the old
        // windows pointer are dead from here on, which is why windows is set again below.
        f.emplace();
        f->world.World().ProjectContainer().Bind<const QuestList>(pool);
        windows = &f->world.World().ProjectContainer().BindNew<UI::LevelWindowEvents>();
        StoreChainOf(f->progress.store, type);
        // The callback creates the observer during Build, so it exists before StartGame and hears
        // the attempt from its beginning.
        f->Build(LevelConfig({.ClientNum = 2,
                              .LevelTarget = 1,
                              .LevelGoal = LevelGoals::Clients,
                              .Dishes = {DishEnum::MainDish, DishEnum::MainDish}}),
                 2, [this] { f->world.Create("Quests").AddComponent<QuestObserver>(); });
        f->level->StartGame();
        f->world.Advance(0.1);
        return *f;
    }
    // Reads the store anew at each call, so it shows the count of the current fixture.
    int Progress() const { return f->progress.store.GetInt(Keys::CurrentProgressKey); }

    QuestList pool = OnePerType();
    std::optional<OutcomeTest::OutcomeFixture> f;
    UI::LevelWindowEvents* windows = nullptr;
};

// Crosses three ways of winning with four quest types, twelve levels in all. A win adds 1 unless
// the type is listed in notCounted: with a burnt dish, CompleteLevelsWithoutBurning stays at 0
// while CompleteLevelsWithoutLosing reaches 1.
TEST_F(QuestObserverLevel, AWonLevelCountsForTheQuestsItsAttemptStayedCleanOf) {
    using T = QuestType;
    struct Case {
        const char* what;
        std::function<void(OutcomeTest::OutcomeFixture&)> during;
        std::vector<T> notCounted;
    };
    const auto serveBoth = [](OutcomeTest::OutcomeFixture& f) {
        OutcomeTest::OutcomeFixture::ServeAll(f.Position(0));
        OutcomeTest::OutcomeFixture::ServeAll(f.Position(1));
    };
    const Case cases[] = {
        {"a clean win", serveBoth, {}},
        {"a client left unserved",
         [](OutcomeTest::OutcomeFixture& f) {
             OutcomeTest::OutcomeFixture::ServeAll(f.Position(0));
             // The target is one client, so the level is still won although the second client
             // leaves unserved.
             f.world.Advance(25.0);  // the other one runs out of patience
         },
         {T::CompleteLevelsWithoutUpsetting}},
        {"a dish burnt",
         [&](OutcomeTest::OutcomeFixture& f) {
             // The burn is reported straight through the event, with a slot made for the purpose.
             // Both clients are served afterwards, so the burn is the only difference from the
             // clean win.
             f.events.BurntHandler(f.world.Create("Stove").AddComponent<FoodSlot>());
             serveBoth(f);
         },
         {T::CompleteLevelsWithoutBurning}},
    };
    for (const auto& c : cases) {
        for (const T type : {T::CompleteLevelsWithoutLosing, T::CompleteLevelsWithoutBurning,
                             T::CompleteLevelsWithoutBoosters, T::CompleteLevelsWithoutUpsetting}) {
            auto& level = Play(type);
            c.during(level);
            level.world.Advance(5.0);
            // Exactly one decision, and a win. Without this check a count of 0 could simply mean
            // that the level was never won.
            ASSERT_EQ(level.decisions, std::vector<bool>{true}) << c.what;
            const bool counted =
                std::find(c.notCounted.begin(), c.notCounted.end(), type) == c.notCounted.end();
            EXPECT_EQ(Progress(), counted ? 1 : 0) << c.what << ": " << EnumToString(type);
        }
    }
}

// Repeats the steps of Play by hand, because the booster has to be switched on between storing the
// chain and building the level.
TEST_F(QuestObserverLevel, APreGameBoosterSpoilsOnlyTheQuestWithoutBoosters) {
    for (const QuestType type :
         {QuestType::CompleteLevelsWithoutBoosters, QuestType::CompleteLevelsWithoutLosing}) {
        f.emplace();
        f->world.World().ProjectContainer().Bind<const QuestList>(pool);
        windows = &f->world.World().ProjectContainer().BindNew<UI::LevelWindowEvents>();
        StoreChainOf(f->progress.store, type);
        // One booster in stock, so that there is something to activate.
        f->progress.store.SetInt("InstantCookingCount", 1);
        f->boosters.instantCooking->Activate(true);
        f->Build(LevelConfig({.ClientNum = 1, .LevelTarget = 1, .Dishes = {DishEnum::MainDish}}), 1,
                 [this] { f->world.Create("Quests").AddComponent<QuestObserver>(); });
        f->level->StartGame();
        f->world.Advance(0.1);
        OutcomeTest::OutcomeFixture::ServeAll(f->Position(0));
        f->world.Advance(5.0);
        ASSERT_EQ(f->decisions, std::vector<bool>{true});
        EXPECT_EQ(Progress(), type == QuestType::CompleteLevelsWithoutBoosters ? 0 : 1) << EnumToString(type);
    }
}

// The loss stays with the attempt: both clients are served after it, and the quest still gets
// nothing.
TEST_F(QuestObserverLevel, ALossBeforeAWinSpoilsTheQuestWithoutLosing) {
    auto& level = Play(QuestType::CompleteLevelsWithoutLosing);
    level.events.WinLoseHandler(false);  // the lose window, then a continue
    OutcomeTest::OutcomeFixture::ServeAll(level.Position(0));
    OutcomeTest::OutcomeFixture::ServeAll(level.Position(1));
    level.world.Advance(5.0);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(QuestObserverLevel, BerriesCountOnlyForAnEarnBerriesQuestAndAFinishedChainCountsNothing) {
    auto& level = Play(QuestType::EarnBerries);
    // Berries add their amount and not 1 per event, so 120 berries give a progress of 120.
    windows->OnBerriesIncomeHandler(120);
    EXPECT_EQ(Progress(), 120);
    // As many finished quests as the chain has days means the chain is done, so the next 50
    // berries leave 120 as it was.
    level.progress.store.SetInt(Keys::CompleteInARow, QuestChainDays);
    windows->OnBerriesIncomeHandler(50);
    EXPECT_EQ(Progress(), 120);
    // The chain is swapped under the running observer and progress goes back to 0. Had the
    // observer kept the earlier quest type, the 50 berries would show up here.
    StoreChainOf(level.progress.store, QuestType::MakeDrink);
    windows->OnBerriesIncomeHandler(50);
    EXPECT_EQ(Progress(), 0);
}

}  // namespace
