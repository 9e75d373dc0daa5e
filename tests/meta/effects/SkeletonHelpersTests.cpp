// The skeletal helpers: a dish's skins by the player's grades (a missing grade skin leaves the others
// showing), hidden slots, a UI skeleton that animates while the game is paused, and toggles that join the
// group above them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Toggle.h"
#include "level/Level.h"
#include "level/config/Dish.h"
#include "level/support/ProgressFixture.h"
#include "meta/effects/SkeletonHelpers.h"
#include "meta/effects/SkeletonSkinSwitcher.h"
#include "services/ui/CustomToggle.h"

namespace {

using namespace Zuzuvidi;

// A burger of patty and cheese: the patty's slot has grades 1 and 2, the cheese's only grade 1; the bun is
// in the default skin.
constexpr const char* BurgerSkeleton = R"({
  "name": "burger",
  "slots": [
    {"name": "bun", "attachment": "bun"},
    {"name": "RawMainDish", "attachment": "RawMainDish"},
    {"name": "MainUp1", "attachment": "MainUp1"}
  ],
  "skins": {
    "default": {"bun": {"bun": {"sprite": "dish/bun"}}},
    "RawMainDish/Grade1": {"RawMainDish": {"RawMainDish": {"sprite": "dish/patty_1"}}},
    "RawMainDish/Grade2": {"RawMainDish": {"RawMainDish": {"sprite": "dish/patty_2"}}},
    "MainUp1/Grade1": {"MainUp1": {"MainUp1": {"sprite": "dish/cheese_1"}}}
  },
  "animations": {"pop": {"duration": 0.5}}
})";

// EXPECT is used because the ASSERT macros return without a value and so can't stand in a function
// that returns one. The parse errors are printed if the text above is broken.
std::shared_ptr<const Engine::SkeletonData> Burger() {
    Engine::ContentErrors errors;
    auto data = Engine::SkeletonData::Parse(BurgerSkeleton, "burger.json", errors);
    EXPECT_TRUE(data) << errors.ToString();
    return data;
}

// Gives the sprite a slot really draws once the current skin has been applied, or "nothing" when
// the slot has no attachment to draw. The tests compare these names instead of looking at pixels.
std::string Shows(const Engine::Skeleton& skeleton, const char* slot) {
    const auto* attachment = skeleton.ResolvedAttachment(skeleton.Data().FindSlot(slot));
    return attachment == nullptr ? "nothing" : attachment->sprite;
}

// Puts a level of restaurant 1 into the world's container, the restaurant number under which the
// tests store their food grades. The constructor's body runs after all members are ready, so the
// world and the restaurant can both be used there.
class SkeletonHelpers : public ::testing::Test {
protected:
    SkeletonHelpers()
        : restaurant(RestarauntConfig::Init{.RestNum = 1,
                                            .Levels = {LevelConfig({.Dishes = {DishEnum::MainDish}})}}) {
        auto& level = world().Create("Level").AddComponent<Level>();
        level.SetRestaurant(restaurant);
        world().Container().Bind(level);
    }
    TestWorld& world() { return fixture.world; }

    ProgressFixture fixture;
    RestarauntConfig restaurant;
    Engine::CapturingLogSink log;
    // The two components share their names with slots of the skeleton and with the first half of
    // its skin names. The bun isn't listed, as it comes from the default skin.
    const Dish burger{"Burger", {FoodComponentEnum::RawMainDish, FoodComponentEnum::MainUp1}, "", "", ""};
};

// Stored grades count from 0 and skin names from 1: level 2 asks for "Grade3", which the skeleton
// lacks, and level 0 for "Grade1". The world and the UI switcher go through the same steps and
// must agree.
TEST_F(SkeletonHelpers, AMissingGradeSkinStillShowsTheOthers) {
    // The first component's grade has no art.
    fixture.progress->SetFoodUpgradeLevel(1, FoodComponentEnum::RawMainDish, 2);  // Grade3: not drawn
    fixture.progress->SetFoodUpgradeLevel(1, FoodComponentEnum::MainUp1, 0);      // Grade1

    auto& worldDish = world().Create("Dish");
    auto& worldSwitcher = worldDish.AddComponent<SkeletonSkinSwitcher>();
    // The skeleton sits on a child of the object with the switcher, so the switcher has to search
    // below itself.
    auto& body = world().Create("Body", &worldDish).AddComponent<Engine::SkeletonAnimation>();
    body.SetSkeletonData(Burger());
    auto& uiDish = world().Create("FlyingDish");
    auto& uiSwitcher = uiDish.AddComponent<SkeletonSkinUISwitcher>();
    auto& graphic = world().Create("Graphic", &uiDish).AddComponent<Engine::SkeletonGraphic>();
    graphic.SetSkeletonData(Burger());
    // Lets the components start before they are asked to show the dish.
    world().Frames(1);

    worldSwitcher.Show(burger);
    uiSwitcher.Show(burger);
    for (const Engine::Skeleton* skeleton : {&body.GetSkeleton(), &graphic.GetSkeleton()}) {
        EXPECT_EQ(Shows(*skeleton, "RawMainDish"), "nothing");
        EXPECT_EQ(Shows(*skeleton, "MainUp1"), "dish/cheese_1");
        EXPECT_EQ(Shows(*skeleton, "bun"), "dish/bun");
        // An assertion, because the next line would follow a null pointer.
        ASSERT_NE(skeleton->CurrentSkin(), nullptr);
        EXPECT_EQ(skeleton->CurrentSkin()->Name(), "my new skin");
    }
    // One message from each switcher: a missing skin is logged, but doesn't stop the rest of the
    // dish.
    EXPECT_EQ(log.Count("Skin \"RawMainDish/Grade3\" not found!"), 2);

    // At a grade the art has, the patty shows too.
    fixture.progress->SetFoodUpgradeLevel(1, FoodComponentEnum::RawMainDish, 1);
    // Showing the dish again must pick up the new grade: level 1 is "Grade2", so the second patty
    // appears and the cheese stays.
    worldSwitcher.Show(burger);
    EXPECT_EQ(Shows(body.GetSkeleton(), "RawMainDish"), "dish/patty_2");
    EXPECT_EQ(Shows(body.GetSkeleton(), "MainUp1"), "dish/cheese_1");
}

// Two kinds of missing data are treated differently: a switcher with no skeleton logs the object's
// name, while a slot name the skeleton doesn't have is passed over silently.
TEST_F(SkeletonHelpers, ASwitcherWithoutASkeletonSaysSoAndAnUnknownSlotIsSkipped) {
    auto& empty = world().Create("NoSkeleton");
    auto& switcher = empty.AddComponent<SkeletonSkinSwitcher>();
    world().Frames(1);
    switcher.Show(burger);
    EXPECT_TRUE(log.Contains("SkeletonSkinSwitcher: no skeleton under NoSkeleton"));

    auto& object = world().Create("Icon");
    auto& graphic = object.AddComponent<Engine::SkeletonGraphic>();
    graphic.SetSkeletonData(Burger());
    auto& slots = object.AddComponent<SkeletonSlotSwitcher>();
    slots._animation = &graphic;
    // "bun" is a slot of the burger and "lid" is not. The slots are hidden in the frame that
    // follows, without a call from the test.
    slots._slotNames = {"bun", "lid"};
    world().Frames(1);
    EXPECT_EQ(Shows(graphic.GetSkeleton(), "bun"), "nothing");
    EXPECT_FALSE(log.Contains("lid"));
}

TEST_F(SkeletonHelpers, TheUpdaterAnimatesWhileTheGameIsPausedAndReportsEachEnd) {
    auto& object = world().Create("Reward");
    auto& graphic = object.AddComponent<Engine::SkeletonGraphic>();
    graphic.SetSkeletonData(Burger());
    auto& updater = object.AddComponent<SkeletonUpdater>();
    // Makes the updater report one end at start, before any animation has been set. The count
    // therefore stands at 1 when "pop" begins.
    updater._invokeOnStart = true;
    int ends = 0;
    auto counting = updater.AnimationCompleteEvent.Subscribe([&] { ++ends; });
    world().Time().SetTimeScale(0.0f);
    world().Frames(1);
    EXPECT_EQ(ends, 1) << "once at start";

    graphic.GetSkeleton().SetAnimation(0, "pop", false);
    world().Advance(0.25);
    // Time scale is 0, so a skeleton on game time would stay at 0. If the updater's step were
    // added twice, it would stand at 0.5.
    EXPECT_NEAR(graphic.GetSkeleton().TrackTime(), 0.25f, 0.02f) << "not twice as fast, not stopped";
    // 0.25 + 0.3 = 0.55 passes the 0.5 s length of "pop", which brings the second end.
    world().Advance(0.3);
    EXPECT_EQ(ends, 2);
}

// Records every value it is told, so that both the number and the order of the changes can be
// checked.
class CountingToggle : public CustomToggle {
public:
    void ToggleValueChanged(bool value) override { changes.push_back(value); }
    std::vector<bool> changes;
};

// The group is two levels up, on the list, with a row in between, so looking only at the direct
// parent would miss it.
TEST_F(SkeletonHelpers, CustomTogglesJoinTheGroupAboveThemAndHearTheirChanges) {
    auto& list = world().Create("List");
    auto& group = list.AddComponent<Engine::ToggleGroup>();
    auto& row = world().Create("Row", &list);
    std::vector<CountingToggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        auto& object = world().Create("Toggle" + std::to_string(i), &row);
        // The engine's toggle is added first, so it is already there when the custom one is added
        // beside it.
        object.AddComponent<Engine::Toggle>();
        toggles.push_back(&object.AddComponent<CountingToggle>());
    }
    // No frame has run yet in this test, so joining can't be left to a later start.
    ASSERT_EQ(toggles[0]->GetToggle()->Group(), &group);
    toggles[0]->GetToggle()->SetIsOn(true);
    toggles[1]->GetToggle()->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->GetToggle()->IsOn()) << "radio buttons";
    // The first toggle was never switched off directly: the false comes from the group when the
    // second one was turned on, and it has to be heard like any other change.
    EXPECT_EQ(toggles[0]->changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(toggles[1]->changes, (std::vector<bool>{true}));
}

}  // namespace
