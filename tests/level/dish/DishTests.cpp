/*
 * Checks how a dish looks, sounds and travels, from the arc formula to the flying copy, the view's
 * animations and the cooking loop shared by a group of slots. Tests that need a slot take it from
 * a kitchen fixture, wire up its parts and run a frame so that the components start. Filling the
 * slot then begins the cooking; with a cook time of 0 the dish is ready at once, so the cooked
 * look can be checked without moving time. Sending hands the dish from its view to the flying
 * copy.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/skeleton/SkeletonData.h"
#include "level/boosters/AutoDeliverySlot.h"
#include "level/dish/DishSound.h"
#include "level/dish/FlyingDish.h"
#include "level/dish/FoodAnimator.h"
#include "level/dish/FoodGroupSound.h"
#include "level/dish/MovingPatterns.h"
#include "level/outcome/WinLose.h"
#include "level/support/KitchenFixture.h"

using namespace Zuzuvidi;
using C = FoodComponentEnum;

namespace {

TEST(MovingPatternsTest, ArcPeaksAtItsHeightHalfway) {
    const Engine::Vector3 start{0, 0, 0};
    const Engine::Vector3 end{200, 100, 0};
    struct Case {
        float t;
        Engine::Vector3 expected;
    };
    for (const Case c : {Case{0.0f, {0, 0, 0}}, Case{0.5f, {100, 50 + 400, 0}},
                         Case{0.25f, {50, 25 + 300, 0}}, Case{1.0f, {200, 100, 0}}}) {
        const Engine::Vector3 point = MovingPatterns::Parabola(start, end, 400.0f, c.t);
        EXPECT_NEAR(point.x, c.expected.x, 1e-3f) << c.t;
        EXPECT_NEAR(point.y, c.expected.y, 1e-3f) << c.t;
    }
}

class DishTest : public ::testing::Test {
protected:
    KitchenFixture kitchen;
    // A shortcut into the kitchen. It is initialised from that member, so it has to stay declared
    // after it.
    TestWorld& world = kitchen.world;
};

// The copy is `_height` × 100 above the straight line halfway through, and the flight takes `_duration`
// whatever the distance.
TEST_F(DishTest, FlightFollowsTheArcForItsDuration) {
    // One distance is ten times the other, yet the same times are checked for both. Each round
    // gets its own kitchen so that no copy or clock carries over.
    for (const float distance : {100.0f, 1000.0f}) {
        KitchenFixture local;
        // The last argument is the flight time of 2 s. That puts the top of the arc at 1 s, keeps
        // the copy in the air at 1.9 s and has it landed at 2.1 s.
        FoodSlot& slot = local.MakeSlot("Stove", {.cookTime = 0.0f}, {0, 0, 0}, 2.0f);
        auto& fly = *slot.GetGameObject().GetComponent<FlyComponent>();
        fly._height = 3.0f;
        local.world.Frames(1);
        bool landed = false;
        fly.FlyToPlate(
            {distance, 0, 0}, [&] { landed = true; }, false);
        Engine::GameObject& copy = *fly._flyingCopy;
        EXPECT_TRUE(copy.ActiveSelf());
        local.world.Advance(1.0);
        // The position moves in frame steps, so the tolerance grows with the distance, at one
        // percent of it.
        EXPECT_NEAR(copy.GetTransform().Position().x, distance / 2, distance * 0.01f);
        EXPECT_NEAR(copy.GetTransform().Position().y, 300.0f, 1.0f);
        local.world.Advance(0.9);
        EXPECT_FALSE(landed) << distance;
        local.world.Advance(0.2);
        EXPECT_TRUE(landed) << distance;
        EXPECT_FALSE(copy.ActiveSelf());
    }
}

TEST_F(DishTest, CopyTakesTheLookOfTheDishAndTheAutoDeliveryTrail) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    auto& fly = *slot.GetGameObject().GetComponent<FlyComponent>();
    auto& copy = world.Create("Copy");
    auto& trail = copy.AddComponent<AutoDeliveryFX>();
    auto& particle = world.Create("Particle", &copy);
    trail.SetParticle(&particle);
    // The test supplies its own copy, with a trail on it, before the first frame.
    fly._flyingCopy = &copy;
    // The send needs someone waiting for this dish, or TrySend would have no client to deliver to.
    kitchen.MakeClient("Client", {DishEnum::MainDish});
    world.Frames(1);
    EXPECT_FALSE(trail.ParticleActive());
    KitchenFixture::Fill(slot, {C::RawMainDish});
    // Passing true marks this as an automatic delivery, which is what turns the trail on. The copy
    // also takes over the cooked animation that the slot was showing.
    ASSERT_TRUE(slot.TrySend(true));
    EXPECT_EQ(fly.FlyingAnimation(), "cooked");
    EXPECT_TRUE(trail.ParticleActive());
    // By now the flight is over, and both the trail and the copy have to be off so that the copy
    // can be used for the next dish.
    world.Advance(3.1);
    EXPECT_FALSE(trail.ParticleActive());
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(DishTest, CookedLookAndSoundFollowTheDishEntry) {
    FoodSlot& slot =
        kitchen.MakeSlot("Stove", {.dishes = {DishEnum::MainDish, DishEnum::Drink}, .cookTime = 0});
    DishView& view = KitchenFixture::ViewOf(slot);
    auto& sound = slot.GetGameObject().AddComponent<DishSound>();
    auto& source = slot.GetGameObject().AddComponent<Engine::AudioSource>();
    source.SetClip("ding");
    view._dishSound = &sound;
    view._skinSwitcher = true;
    // Only the drink has an entry of its own, so the main dish exercises the fallback and the
    // drink the specific look.
    view._animations = {{DishEnum::Drink, "drink_cooked"}};
    world.Frames(1);

    // No entry: the plain cooked look, no sound.
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_EQ(view.CurrentAnimation(), "cooked");
    EXPECT_EQ(sound.PlayCount(), 0);
    // Empties the slot so that the second Fill starts a new dish.
    slot.MoveToTrash();

    // Its own look and its sound once, until the view is hidden or sends.
    KitchenFixture::Fill(slot, {C::Drink});
    EXPECT_EQ(view.CurrentAnimation(), "drink_cooked");
    EXPECT_EQ(view.CurrentSkin(), "Drink");
    // Fill has already shown this look and played the sound, so this call is a repeat and the
    // count must stay at 1.
    view.ShowCooked(slot.GetDish(), DishEnum::Drink);
    EXPECT_EQ(sound.PlayCount(), 1);
    EXPECT_TRUE(source.IsPlaying());
    view.Hide();
    view.ShowCooked(slot.GetDish(), DishEnum::Drink);
    EXPECT_EQ(sound.PlayCount(), 2);
}

TEST_F(DishTest, SendLookUsesTheSendSkinOrTheEmptyLook) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    DishView& view = KitchenFixture::ViewOf(slot);
    view._sendSkin = "plate";
    world.Frames(1);
    // The view is called directly, with no callback, so only its look is under test and no client
    // is needed.
    view.Send({1, 0, 0}, {}, false, false, false);
    EXPECT_EQ(view.CurrentAnimation(), "send");
    EXPECT_EQ(view.CurrentSkin(), "plate");
    EXPECT_EQ(view.SetupPoseResets(), 1);
    // Without a send animation the view falls back to its empty look.
    view._sendState.clear();
    view.Send({1, 0, 0}, {}, false, false, false);
    EXPECT_EQ(view.CurrentAnimation(), "empty");
}

// The callback belongs to a single send and runs for each of the two. The event's listeners are
// dropped after the first firing, so the second send leaves that count at 1, and whoever wants to
// hear it again has to subscribe again.
TEST_F(DishTest, AnimationEndedFiresOnceThenDropsItsListeners) {
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 0.0f});
    DishView& view = KitchenFixture::ViewOf(slot);
    world.Frames(1);
    int ended = 0;
    int callbacks = 0;
    auto sub = view.OnAnimationEndedEvent.Subscribe([&] { ++ended; });
    view.Send(
        {1, 0, 0}, [&] { ++callbacks; }, false, true, false);  // instant, not to a client: at once
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ended, 1);
    view.Send(
        {1, 0, 0}, [&] { ++callbacks; }, false, true, false);
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(ended, 1);
}

class FoodGroupSoundTest : public DishTest {
protected:
    // The loop and the slots are set before the test runs its first frame. The sound gets plain
    // pointers to slots that the kitchen made, and the audio source is kept in the fixture so that
    // tests can compare the component's view with what is really playing.
    FoodGroupSound& MakeSound(std::vector<FoodSlot*> slots) {
        auto& object = world.Create("Sizzle");
        auto& sound = object.AddComponent<FoodGroupSound>();
        loop = &object.AddComponent<Engine::AudioSource>();
        loop->SetClip("sizzle");
        loop->SetLoop(true);
        sound._cookingSound = loop;
        sound._slots = std::move(slots);
        return sound;
    }
    Engine::AudioSource* loop = nullptr;
};

// At 1.1 s the quick slot is done while the slow one has 1.9 s to go, so the loop continues. At
// 3.1 s both are ready and it stops.
TEST_F(FoodGroupSoundTest, StopsOnlyWhenNoSlotOfTheGroupCooks) {
    FoodSlot& quick = kitchen.MakeSlot("Quick", {.cookTime = 1.0f});
    FoodSlot& slow = kitchen.MakeSlot("Slow", {.cookTime = 3.0f});
    FoodGroupSound& sound = MakeSound({&quick, &slow});
    world.Frames(1);
    EXPECT_FALSE(sound.IsPlaying());
    KitchenFixture::Fill(quick, {C::RawMainDish});
    KitchenFixture::Fill(slow, {C::RawMainDish});
    EXPECT_TRUE(sound.IsAudible());
    EXPECT_TRUE(loop->IsPlaying());
    world.Advance(1.1);
    EXPECT_TRUE(quick.IsReady());
    EXPECT_TRUE(sound.IsPlaying());
    world.Advance(2.0);
    EXPECT_TRUE(slow.IsReady());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(FoodGroupSoundTest, PausesWithTheLevelAndWhenTheLevelIsJudged) {
    // The level needs a restaurant with at least one config before it can be initialised, started
    // and paused.
    RestarauntConfig restaurant(
        RestarauntConfig::Init{.Levels = {LevelConfig()}, .InfiniteLevels = {LevelConfig()}});
    kitchen.level->SetRestaurant(restaurant);
    kitchen.level->Initialize();
    kitchen.level->StartGame();
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 5.0f});
    FoodGroupSound& sound = MakeSound({&slot});
    world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    ASSERT_TRUE(sound.IsAudible());

    kitchen.level->Pause();
    // A paused loop still counts as playing, because a slot is still cooking; it just can't be
    // heard. IsAudible is therefore the check for sound that is really running.
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(sound.IsPaused());
    EXPECT_TRUE(loop->IsPaused());
    world.Advance(10.0);  // frozen: the dish does not finish
    EXPECT_TRUE(slot.IsCooking());
    kitchen.level->UnPause();
    EXPECT_TRUE(sound.IsAudible());
    EXPECT_TRUE(loop->IsPlaying());

    // The verdict alone silences the loop, without a call to Pause, and continuing the level
    // brings it back while the dish is still cooking.
    kitchen.events.WinLoseHandler.Invoke(false);
    EXPECT_TRUE(sound.IsPaused());
    kitchen.progress.flow->LevelContinueHandler.Invoke();
    EXPECT_TRUE(sound.IsAudible());
}

TEST_F(FoodGroupSoundTest, ReportsAMissingLoop) {
    // The sink has to exist before the first frame, since the missing loop is reported when the
    // component starts. Cooking afterwards must work without a loop and simply stay silent.
    Engine::CapturingLogSink log;
    FoodSlot& slot = kitchen.MakeSlot("Stove");
    FoodGroupSound& sound = MakeSound({&slot});
    sound._cookingSound = nullptr;
    world.Frames(1);
    EXPECT_TRUE(log.Contains("_cookingSound in null"));
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(DishTest, FlyingDishShowsComponentIconsAtTheirFoodLevel) {
    // The icon name ends in the food's level: this component is stored at 2 and gives "up1_2",
    // while the drink has no stored level and gives "drink_0".
    kitchen.progress.progress->SetFoodUpgradeLevel(1, C::MainUp1, 2);
    auto& plate = world.Create("Plate").AddComponent<FlyingDish>();
    // There is one image more than there are components, to show that the spare one is hidden.
    plate._images.resize(3);
    plate.SetComponents({C::Drink, C::MainUp1});
    EXPECT_EQ(plate._images[0].Sprite, "drink_0");
    EXPECT_EQ(plate._images[1].Sprite, "up1_2");
    EXPECT_TRUE(plate._images[1].Shown);
    EXPECT_FALSE(plate._images[2].Shown);
}

// At 2 units a second the 4 units take 2 s, so the food is halfway after 1 s and has arrived at
// 2.1 s. Arrival is accepted within a small distance, hence the tolerance of the last position
// check.
TEST_F(DishTest, FoodAnimatorMovesAtItsSpeedUntilItArrives) {
    auto& animator = world.Create("Animator").AddComponent<FoodAnimator>();
    animator._speed = 2.0f;
    auto& food = world.Create("Food");
    animator.AnimateTrajectory(food, {0, 0, 0}, {4, 0, 0});
    world.Advance(1.0);
    EXPECT_NEAR(food.GetTransform().Position().x, 2.0f, 0.05f);
    EXPECT_TRUE(animator.IsMoving(food));
    world.Advance(1.1);
    EXPECT_NEAR(food.GetTransform().Position().x, 4.0f, FoodAnimator::ArrivalDistance);
    EXPECT_FALSE(animator.IsMoving(food));
}

}  // namespace

namespace {

// The looks play once on track 0 of the dish's skeleton; the send skin resets the slots to their setup pose.
TEST(DishViewSkeletonTest, LooksPlayOnTheSkeleton) {
    KitchenFixture kitchen;
    Engine::ContentErrors errors("Skeleton");
    // The smallest skeleton that serves: one animation for each look the view asks for, and the
    // skin used when sending. Errors found while parsing are put into the failure message.
    auto data = Engine::SkeletonData::Parse(
        R"({"bones":[{"name":"root"}],"slots":[{"name":"dish","bone":"root"}],
            "skins":{"default":{},"plate":{}},
            "animations":{"raw":{"duration":1},"cooked":{"duration":1},"send":{"duration":1}}})",
        "dish.json", errors);
    ASSERT_NE(data, nullptr) << (errors.Empty() ? "" : errors.All().front().ToString());
    FoodSlot& slot = kitchen.MakeSlot("Stove", {.cookTime = 1.0f});
    // The skeleton is a child of the slot and gets its data before the first frame, so it is in
    // place when the view starts.
    auto& skeleton =
        kitchen.world.Create("Skeleton", &slot.GetGameObject()).AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(data);
    KitchenFixture::ViewOf(slot)._sendSkin = "plate";
    kitchen.MakeClient("Client", {DishEnum::MainDish});
    kitchen.world.Frames(1);
    KitchenFixture::Fill(slot, {C::RawMainDish});
    EXPECT_EQ(skeleton.GetSkeleton().CurrentAnimationName(), "raw");
    EXPECT_FALSE(skeleton.GetSkeleton().Looping());
    // The cook time is 1 s, so this is just enough to go from the raw look to the cooked one.
    kitchen.world.Advance(1.1);
    EXPECT_EQ(skeleton.GetSkeleton().CurrentAnimationName(), "cooked");
    slot.TrySend(false);
    EXPECT_EQ(skeleton.GetSkeleton().CurrentAnimationName(), "send");
    ASSERT_NE(skeleton.GetSkeleton().CurrentSkin(), nullptr);
}

}  // namespace
