/*
 * Checks the components that turn stored upgrade and lock data into what a kitchen shows: timers,
 * shelves, skins, actions, flashes and hidden sources. The world tests share one path: write
 * grades or a level number through the progress services, build an object with the component, then
 * run frames or fire a level event and read the result back from the object. Component fields are
 * filled before the first frame runs, since that is when the components act on them. The two plain
 * text helpers, for timer text and skin names, are called directly without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/support/ProgressFixture.h"
#include "meta/upgrades/DeliveryTimer.h"
#include "meta/upgrades/LevelUpgradesPresetController.h"
#include "meta/upgrades/SkeletonSkinByUpgrade.h"
#include "meta/upgrades/UpgradeEffect.h"
#include "meta/upgrades/UpgradeGradeComponents.h"

using namespace Zuzuvidi;

namespace {

// Sets only the name and the upgrade type, leaving the other fields of the item at their defaults;
// the components here need no more than the type to look up a bought level.
std::shared_ptr<const UpgradeShopItem> Station(UpgradeEnum station) {
    UpgradeShopItem::Init init;
    init.Name = std::string(EnumName(station));
    init.UpgradeType = Optional<UpgradeEnum>(station);
    return std::make_shared<const UpgradeShopItem>(std::move(init));
}

// A level of restaurant 1 (its second level locks the cheese) over the progress services.
class UpgradeComponents : public ::testing::Test {
protected:
    UpgradeComponents()
        : restaurant(RestarauntConfig::Init{
              .RestNum = 1,
              .Levels = {LevelConfig({.ClientNum = 1, .Dishes = {DishEnum::MainDish}}),
                         LevelConfig({.ClientNum = 1,
                                      .Dishes = {DishEnum::MainDish},
                                      .LockedComponents = {FoodComponentEnum::MainUp1}})}}) {
        // The world owns the level and the fixture keeps a plain pointer to it. The restaurant
        // must be set before a test calls Initialize on the level.
        level = &world().Create("Level").AddComponent<Level>();
        level->SetRestaurant(restaurant);
        world().Container().Bind(*level);
    }
    TestWorld& world() { return fixture.world; }
    ProgressManager& progress() { return *fixture.progress; }

    // Declared first because world() and progress() read through it, and the constructor body
    // already calls world().
    ProgressFixture fixture;
    RestarauntConfig restaurant;
    Level* level = nullptr;
};

// The note started 10.7 seconds ago and takes 60, so 49.3 are left and GetSecondsLeft cuts that to
// 49. The timer adds one second and starts at 50, which makes up for the fraction cut off: the
// action can't run before the delivery has really arrived.
TEST_F(UpgradeComponents, TheDeliveryTimerStartsOneSecondAboveWhatIsLeftAndRunsItsActionOnce) {
    const Profile::DeliveryNote note("Grill1", fixture.clock.Now() - Engine::TimeSpan::FromSeconds(10.7), 60);
    ASSERT_EQ(note.GetSecondsLeft(fixture.clock), 49);

    auto& object = world().Create("Timer");
    auto& label = object.AddComponent<Engine::Text>();
    auto& timer = object.AddComponent<DeliveryTimer>();
    timer._textField = &label;
    int ran = 0;
    timer.SetTimer(static_cast<float>(note.GetSecondsLeft(fixture.clock)), [&] { ++ran; });
    EXPECT_EQ(label.GetText(), "00:00:50");

    // 50 - 44.5 leaves 5.5 seconds, shown as 05. Five more leave 0.5, so the action hasn't run
    // yet; the next second crosses zero, runs it, empties the label and disables the timer.
    world().Advance(44.5);
    EXPECT_EQ(label.GetText(), "00:00:05");
    world().Advance(5.0);
    EXPECT_EQ(ran, 0);
    world().Advance(1.0);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(label.GetText(), "");
    EXPECT_FALSE(timer.Enabled());
    world().Advance(1.0);
    EXPECT_EQ(ran, 1);
}

// Hours are not wrapped at a day: 90061 is 86400 + 3600 + 61, shown as 25:01:01. For 599.6 the
// 59.6 seconds left over from nine minutes stay at 59, because rounding them up would print a 60.
TEST(DeliveryTimerText, HoursMinutesAndRoundedSeconds) {
    EXPECT_EQ(DeliveryTimer::Format(5400.0f), "01:30:00");
    EXPECT_EQ(DeliveryTimer::Format(90061.0f), "25:01:01");
    EXPECT_EQ(DeliveryTimer::Format(0.0f), "00:00:00");
    EXPECT_EQ(DeliveryTimer::Format(599.6f), "00:09:59") << "never :60";
}

TEST_F(UpgradeComponents, CheckCountUpgradeShowsOneObjectMorePerLevel) {
    auto& holder = world().Create("Shelves");
    auto& check = holder.AddComponent<CheckCountUpgrade>();
    check._upgradeItem = Station(UpgradeEnum::MainTable);
    std::vector<Engine::GameObject*> shelves;
    for (int i = 0; i < 4; ++i) {
        shelves.push_back(&world().Create("Shelf" + std::to_string(i), &holder));
    }
    check.objects = shelves;
    // Level n shows n + 1 objects, so level 1 shows the first two of the four shelves and hides
    // the rest.
    progress().SetUpgradeLevel(1, UpgradeEnum::MainTable, 1);
    world().Frames(1);
    EXPECT_TRUE(shelves[0]->ActiveSelf());
    EXPECT_TRUE(shelves[1]->ActiveSelf());
    EXPECT_FALSE(shelves[2]->ActiveSelf());
    EXPECT_FALSE(shelves[3]->ActiveSelf());
}

// With an empty prefix the slash is dropped too, giving Grade3 and not /Grade3.
TEST(SkeletonSkinNames, GradeNumbersUnderAnOptionalPrefix) {
    EXPECT_EQ(SkeletonSkinByUpgrade::SkinName("", 3), "Grade3");
    EXPECT_EQ(SkeletonSkinByUpgrade::SkinName("Van", 3), "Van/Grade3");
    EXPECT_EQ(SkeletonSkinByUpgrade::SkinName("Truck", 1), "Truck/Grade1");
}

TEST_F(UpgradeComponents, ASkeletonWearsTheSkinOfItsStationLevel) {
    Engine::ContentErrors errors;
    auto data = Engine::SkeletonData::Load(std::string(ZZ_TEST_FIXTURES) + "/skeleton/dish.json", errors);
    ASSERT_TRUE(data) << errors.ToString();
    auto& object = world().Create("Burger");
    auto& skinner = object.AddComponent<SkeletonSkinByUpgrade>();
    skinner._skinPrefix = "Burger";
    skinner._upgradeItem = Optional<UpgradeEnum>(UpgradeEnum::MainDishStove);
    // The skeleton sits on a child, so the skinner has to find it below its own object.
    auto& child = world().Create("Skeleton", &object);
    child.AddComponent<Engine::SkeletonAnimation>().SetSkeletonData(data);
    // Skin numbers start at 1 and levels at 0, so level 1 wears Grade2.
    progress().SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 1);
    world().Frames(1);
    ASSERT_NE(skinner.CurrentSkin(), nullptr);
    EXPECT_EQ(skinner.CurrentSkin()->Name(), "Burger/Grade2");
    // No frame runs after this change: GetSkin looks the level up again on each call, and returns
    // null when the data has no skin of that name.
    progress().SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 2);
    EXPECT_EQ(skinner.GetSkin(), nullptr) << "the fixture has no Burger/Grade3";
}

// The level is used directly as an index into the actions, with no offset. Of three actions, grade
// 2 runs the last, grade 0 the first, and grade 3 is past the end, so ran keeps its -1.
TEST_F(UpgradeComponents, ActionByGradeRunsTheActionOfTheLevelIfThereIsOne) {
    for (auto [grade, expected] : {std::pair{2, 2}, std::pair{3, -1}, std::pair{0, 0}}) {
        SCOPED_TRACE(grade);
        auto& object = world().Create("Looks");
        auto& action = object.AddComponent<ActionByGrade>();
        action._foodComponent = Optional<FoodComponentEnum>(FoodComponentEnum::MainUp1);
        int ran = -1;
        for (int i = 0; i < 3; ++i) {
            action._gradeEvents.push_back([&ran, i] { ran = i; });
        }
        progress().SetFoodUpgradeLevel(1, FoodComponentEnum::MainUp1, grade);
        world().Frames(1);
        // The action waits for this event; the frame before it gives the component time to start
        // listening.
        fixture.flow->LevelInitializeHandler.Invoke();
        EXPECT_EQ(ran, expected);
        // The actions hold a reference to this pass's ran, so the object has to be gone before the
        // next pass fires the event again.
        world().Scene().Destroy(object);
        world().Frames(1);
    }
}

TEST_F(UpgradeComponents, AForcedGradeReplacesTheBoughtOneEvenWhenLower) {
    auto item = Station(UpgradeEnum::MainDishStove);
    progress().SetUpgradeLevel(1, UpgradeEnum::MainDishStove, 2);
    fixture.store.SetInt("LevelNum1", 3);
    // Counted after the setup writes, so any growth comes from the controller saving the forced
    // grade.
    const int savesBefore = fixture.store.SaveCount();
    // Set up asleep, as the scene builder does, and woken with the scene.
    auto& object = world().Create("Presets");
    object.SetActive(false);
    auto& controller = object.AddComponent<LevelUpgradesPresetController>();
    // Presets are keyed by level number. The player is at 3, so the grade must become 0; a result
    // of 1 would mean the preset of level 5 was used, and 2 that the bought grade was kept.
    controller.presets[3].ForcedUpgrades.push_back({item, 0});
    controller.presets[5].ForcedUpgrades.push_back({item, 1});
    object.SetActive(true);
    EXPECT_EQ(controller.LevelNum(), 3);
    EXPECT_EQ(progress().GetUpgradeLevel(1, UpgradeEnum::MainDishStove), 0);
    EXPECT_GT(fixture.store.SaveCount(), savesBefore);
    EXPECT_FALSE(controller.ApplyPreset(4)) << "no preset: the kitchen stays as bought";
    // Without a preset nothing is written, so the 0 forced by level 3 is still there.
    EXPECT_EQ(progress().GetUpgradeLevel(1, UpgradeEnum::MainDishStove), 0);
}

TEST_F(UpgradeComponents, TheFlashPlaysOnceInTheFirstLevelAfterAnUpgrade) {
    for (bool upgraded : {true, false}) {
        SCOPED_TRACE(upgraded);
        auto item = Station(UpgradeEnum::DrinkMachine);
        // Records the current levels as already seen; the flash compares against this record. In
        // the second pass the level is still 1 from the first, but the record now holds it too, so
        // nothing flashes.
        progress().WriteLastUpgrades();
        if (upgraded) {
            progress().SetUpgradeLevel(1, UpgradeEnum::DrinkMachine, 1);
        }
        auto& object = world().Create("DrinkMachine");
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        auto& flash = object.AddComponent<UpgradeEffect>();
        flash._upgradeItem = item;
        flash._renderer = &renderer;
        // The fill rises and falls again within the run, so the peak over 60 frames is kept
        // instead of a value at one moment.
        float brightest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            world().Frames(1);
            brightest = std::max(brightest, renderer.FillPhase());
        }
        EXPECT_EQ(brightest > 0.5f, upgraded);
        world().Advance(2.0);
        EXPECT_FALSE(flash.IsUpgraded());
        EXPECT_EQ(renderer.FillPhase(), 0.0f);
        world().Scene().Destroy(object);
        world().Frames(1);
    }
}

TEST_F(UpgradeComponents, ObjectLockerHidesTheSourceOfALockedComponent) {
    auto& cheese = world().Create("CheeseSource");
    cheese.AddComponent<ObjectLocker>()._foodComponent = FoodComponentEnum::MainUp1;
    auto& patty = world().Create("PattySource");
    patty.AddComponent<ObjectLocker>()._foodComponent = FoodComponentEnum::RawMainDish;
    // Level numbers count from 0, so 1 selects the second level, the one that locks MainUp1.
    fixture.store.SetInt("LevelNum1", 1);
    world().Frames(1);
    level->Initialize();
    EXPECT_FALSE(cheese.ActiveSelf());
    EXPECT_TRUE(patty.ActiveSelf());
}

}  // namespace
