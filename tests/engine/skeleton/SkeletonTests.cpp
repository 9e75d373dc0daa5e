/*
 * Loads skeleton data and checks what a skeleton shows: which sprites are in its slots, where its
 * bones are and when its animations complete. The data is shared and read-only, while the skin,
 * the animation's time and the slot changes belong to each Skeleton, which Update moves forward.
 * The component tests then run skeletons in a world and look at the resulting draw list, on a
 * canvas and through the camera. The remaining tests cover faults in the JSON, loading by name,
 * and poses that are read only on some frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/UiWorld.h"
#include "engine/render/SceneDrawing.h"
#include "engine/skeleton/SkeletonComponents.h"

using namespace Engine;

namespace {

const std::string DishFile = std::string(ZZ_TEST_FIXTURES) + "/skeleton/dish.json";

// Reads the file again on each call, so tests share no data. The message after EXPECT_TRUE is
// evaluated only on failure, which keeps front() from being called on an empty list.
std::shared_ptr<const SkeletonData> Dish() {
    ContentErrors errors;
    auto data = SkeletonData::Load(DishFile, errors);
    EXPECT_TRUE(errors.Empty()) << errors.All().front().ToString();
    return data;
}

// Lists the pieces in drawing order; a slot that shows nothing has no piece, so the list can be
// shorter than the slots.
std::vector<std::string> Sprites(const Skeleton& skeleton) {
    std::vector<std::string> sprites;
    for (const auto& piece : skeleton.Pieces()) {
        sprites.push_back(piece.sprite);
    }
    return sprites;
}

TEST(Skeleton, TheFixtureLoadsWithItsSlotsSkinsAndAnimations) {
    auto data = Dish();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Name(), "dish");
    EXPECT_EQ(data->Slots().size(), 4u);
    EXPECT_NE(data->FindSkin("Burger/Grade2"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("cooked")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("empty")->duration, 0.0f);  // from its last key
    Skeleton skeleton(data);
    // Slots whose attachment only a grade skin provides show nothing with the default skin alone.
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"dish/plate", "dish/lid"}));
}

TEST(Skeleton, ACombinedSkinAppliesEveryPart) {
    Skeleton skeleton(Dish());
    Skin combined("my new skin");
    // The order is part of the test: with Burger/Grade2 added before Burger/Grade1, the plate
    // would carry burger_1.
    for (const char* name : {"Burger/Grade1", "Cheese/Grade1", "Burger/Grade2"}) {
        combined.AddSkin(*skeleton.Data().FindSkin(name));
    }
    skeleton.SetSkin(combined);
    skeleton.SetSlotsToSetupPose();
    skeleton.Update(0);
    // A later skin replaces an earlier one for the same slot; the default skin fills the rest.
    EXPECT_EQ(Sprites(skeleton),
              (std::vector<std::string>{"dish/plate", "dish/burger_2", "dish/cheese_1", "dish/lid"}));
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "my new skin");

    // Clearing empties the slot but leaves the skin alone, so setting the slots up again below
    // finds the cheese once more.
    skeleton.ClearAttachment("Cheese");
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"dish/plate", "dish/burger_2", "dish/lid"}));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Sprites(skeleton).size(), 4u);
}

TEST(Skeleton, AMissingSkinOrAnimationIsReportedAndSkipped) {
    // The sink has to exist before the calls that fail, since it captures only what is logged
    // while it is there.
    CapturingLogSink log;
    Skeleton skeleton(Dish());
    // A valid skin and animation come first, so that the failed calls have something they could
    // wrongly replace.
    ASSERT_TRUE(skeleton.SetSkin("Burger/Grade1"));
    ASSERT_TRUE(skeleton.SetAnimation(0, "raw", true));

    EXPECT_FALSE(skeleton.SetSkin("Burger/Grade9"));
    EXPECT_FALSE(skeleton.SetAnimation(0, "dance", false));
    EXPECT_FALSE(skeleton.ClearAttachment("Fries"));
    EXPECT_TRUE(log.Contains("skin \"Burger/Grade9\" not found in dish"));
    EXPECT_TRUE(log.Contains("animation \"dance\" not found in dish"));
    EXPECT_TRUE(log.Contains("slot \"Fries\" not found"));
    EXPECT_EQ(log.Entries().front().level, LogLevel::Warning);
    // What it had stays.
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "Burger/Grade1");
    EXPECT_EQ(skeleton.CurrentAnimationName(), "raw");
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"dish/plate", "dish/burger_1", "dish/lid"}));
}

TEST(Skeleton, AOnceAnimationCompletesOncePerPlayAndHoldsItsLastPose) {
    Skeleton skeleton(Dish());
    std::vector<std::string> completed;
    auto subscription =
        skeleton.Complete.Subscribe([&](const std::string& name) { completed.push_back(name); });
    const int lid = skeleton.Data().FindBone("lid");
    skeleton.SetAnimation(0, "cooked", false);
    skeleton.Update(0.5f);
    EXPECT_NEAR(skeleton.LocalBone(lid).position.y, 1.0f, 1e-5);  // setup 0.5 + half of the 0 → 1 key
    EXPECT_TRUE(completed.empty());
    // Ten steps of 0.2 go on to 2.5 seconds in all. The end at 1.0 is passed once, and the steps
    // after it must not report it again.
    for (int i = 0; i < 10; ++i) {
        skeleton.Update(0.2f);
    }
    EXPECT_EQ(completed, (std::vector<std::string>{"cooked"}));
    EXPECT_TRUE(skeleton.IsComplete());
    EXPECT_NEAR(skeleton.LocalBone(lid).position.y, 1.5f, 1e-5);

    skeleton.SetAnimation(0, "cooked", false);  // played again: completes again, once
    // The first step jumps well past the end and completes the new play; the second finds it
    // already complete, so the total is 2.
    skeleton.Update(2.0f);
    skeleton.Update(2.0f);
    EXPECT_EQ(completed.size(), 2u);

    // A looping animation completes at the end of every loop; keyed colours interpolate.
    completed.clear();
    skeleton.SetAnimation(0, "raw", true);
    skeleton.Update(0.25f);
    // Half of the half-second loop has passed, so the lid's keyed alpha is halfway.
    EXPECT_NEAR(skeleton.SlotColor(skeleton.Data().FindSlot("lid")).a, 0.5f, 1e-5);
    // One step from 0.25 to 1.25 passes the loop ends at 0.5 and 1.0, and each of them must be
    // reported although there was a single update.
    skeleton.Update(1.0f);
    EXPECT_EQ(completed.size(), 2u);

    // Keyed attachments: "empty" clears the lid.
    skeleton.SetAnimation(0, "empty", false);
    // A step of zero is enough, because the key that clears the lid is at time 0 of an animation
    // with no length.
    skeleton.Update(0);
    EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"dish/plate"}));
}

// Frame by frame, a loop completes on the very frame its time reaches each loop's end, and a loop set again
// in the middle counts its loops from there.
TEST(Skeleton, ALoopCompletesOnTheFrameEachLoopEnds) {
    Skeleton skeleton(Dish());
    std::vector<int> completedAt;
    // Declared outside the loop because the handler reads it to note the frame on which a
    // completion arrives.
    int frame = 0;
    auto subscription =
        skeleton.Complete.Subscribe([&](const std::string&) { completedAt.push_back(frame); });
    skeleton.SetAnimation(0, "raw", true);  // half a second a loop
    for (frame = 1; frame <= 130; ++frame) {
        skeleton.Update(1.0f / 64.0f);  // exact in binary: a loop ends on every 32nd frame
        // Frame 80 is 16 frames into the third loop, which would have ended at 96. Starting over
        // moves the end to 80 + 32 = 112, and the one after it, 144, lies beyond the last frame.
        if (frame == 80) {
            skeleton.SetAnimation(0, "raw", true);
        }
    }
    EXPECT_EQ(completedAt, (std::vector<int>{32, 64, 112}));
}

TEST(Skeleton, AHandlerMayStartTheNextAnimationFromTheCompletion) {
    Skeleton skeleton(Dish());
    int completions = 0;
    auto subscription = skeleton.Complete.Subscribe([&](const std::string& name) {
        ++completions;
        // Only the first animation's end starts the next one, so a completion of "raw" would be
        // counted without restarting it.
        if (name == "cooked") {
            skeleton.SetAnimation(0, "raw", true);
        }
    });
    skeleton.SetAnimation(0, "cooked", false);
    // The step ends exactly on the last key, and the handler changes the animation while Update is
    // still running. The new animation must survive the rest of that update and begin at time 0,
    // with no completion of its own.
    skeleton.Update(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(skeleton.CurrentAnimationName(), "raw");
    EXPECT_FLOAT_EQ(skeleton.TrackTime(), 0.0f);
}

TEST(SkeletonGraphic, AUiSkeletonOnRealTimeMovesAtTimeScaleZero) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& realTime = ui.MakeRect("Flying", canvas.GetGameObject(), {960, 540}, {100, 100})
                         .GetGameObject()
                         .AddComponent<SkeletonGraphic>();
    auto& gameTime = ui.MakeRect("Plate", canvas.GetGameObject(), {200, 540}, {100, 100})
                         .GetGameObject()
                         .AddComponent<SkeletonGraphic>();
    // Both play the same animation from the same start, so the clock each one follows is their
    // only difference.
    for (SkeletonGraphic* graphic : {&realTime, &gameTime}) {
        graphic->SetSkeletonData(Dish());
        graphic->GetSkeleton().SetAnimation(0, "cooked", false);
    }
    realTime.SetUseUnscaledTime(true);
    int completions = 0;
    auto subscription = realTime.AnimationComplete.Subscribe([&](const std::string&) { ++completions; });
    // From here on game time stands still while real time goes on.
    ui.world.Time().SetTimeScale(0.0f);

    ui.world.Advance(0.5);
    const int lid = realTime.GetSkeleton().Data().FindBone("lid");
    // After half a second of real time the lid is at 0.5 + 0.5 = 1.0, while the one on game time
    // stays at its setup height of 0.5.
    EXPECT_NEAR(realTime.GetSkeleton().LocalBone(lid).position.y, 1.0f, 1e-3);
    EXPECT_NEAR(gameTime.GetSkeleton().LocalBone(lid).position.y, 0.5f, 1e-6);
    // This brings real time to 1.1 seconds, past the animation's end at 1.0.
    ui.world.Advance(0.6);
    EXPECT_EQ(completions, 1);

    // Drawn at its pivot: skeleton units × 100 canvas units; the lid is 0.5 + 1 units up when done.
    DrawList list;
    CollectDrawList(ui.world.World(), {1920, 1080}, list);
    std::vector<DrawImage> images;
    for (const auto& command : list.Commands()) {
        // std::get throws for any other kind of command, so this also checks that skeletons are
        // drawn as images only.
        images.push_back(std::get<DrawImage>(command));
    }
    // Two skeletons with a plate and a lid each. Flying was made first, so its lid is at index 1.
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[1].sprite, "dish/lid");
    EXPECT_NEAR(images[1].rect.Center().x, 960, 1e-3);
    // The canvas's y grows downwards, so 1.5 units up at 100 each are subtracted from the middle
    // at 540.
    EXPECT_NEAR(images[1].rect.Center().y, 540 - 150, 1e-3);
    EXPECT_NEAR(images[1].rect.width, 80, 1e-3);
}

TEST(SkeletonAnimation, AWorldSkeletonIsDrawnThroughTheCameraAndFlips) {
    UiWorld ui;
    ui.MakeCamera();
    auto& object = ui.world.Create("Walker");
    object.GetTransform().SetLocalPosition({1, 0, 0});
    auto& walker = object.AddComponent<SkeletonAnimation>();
    walker.SetSkeletonData(Dish());
    walker.GetSkeleton().SetSkin("Cheese/Grade1");
    walker.SetFlipX(true);
    DrawList list;
    CollectDrawList(ui.world.World(), {1920, 1080}, list);
    // Nothing has been advanced, so this is the setup pose: the plate, the cheese from the chosen
    // skin and the lid.
    ASSERT_EQ(list.Size(), 3u);
    const auto& plate = std::get<DrawImage>(list.Commands()[0]);
    // The walker is one unit right of the camera, which is 108 pixels from the middle of a screen
    // 1080 high.
    EXPECT_NEAR(plate.rect.Center().x, 960 + 108, 1e-3);
    EXPECT_NEAR(plate.rect.width, 108, 1e-3);
    // The flip is a flag on the image and the width stays positive, so code reading the rectangle
    // needs no special case for flipped pieces.
    EXPECT_TRUE(plate.flipX);
    const auto& cheese = std::get<DrawImage>(list.Commands()[1]);
    EXPECT_EQ(cheese.sprite, "dish/cheese_1");
    EXPECT_NEAR(cheese.rect.Center().y, 540 - 0.2 * 108, 1e-3);
}

TEST(SkeletonData, FaultsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each JSON text has one fault, and the expected text gives the path to the field with its
    // index. In the rotate case it is the second key, at 0.5 after 1, that is named as out of
    // order. Parents must be listed before their children, hence the wording about an earlier
    // bone.
    const std::vector<Case> cases = {
        {R"({"bones":[{"name":"a","parent":"b"}]})",
         "[bad.json] bones[0].parent: no earlier bone named \"b\""},
        {R"({"slots":[{"name":"s","bone":"arm"}]})", "[bad.json] slots[0].bone: no bone named \"arm\""},
        {R"({"slots":[{"name":"s","color":"red"}]})", "slots[0].color: expected a colour as \"RRGGBBAA\""},
        {R"({"skins":{"default":{"hat":{}}}})", "skins.default.hat: no slot named \"hat\""},
        {R"({"slots":[{"name":"s"}],"skins":{"default":{"s":{"a":{"width":1}}}}})",
         "skins.default.s.a.sprite: missing"},
        {R"({"animations":{"go":{"bones":{"root":{"rotate":[{"time":1},{"time":0.5}]}}}}})",
         "animations.go.bones.root.rotate[1].time: keys must be in time order"},
        {R"({"bones": 3})", "bones: expected an array, found an integer"},
        {R"({"bones": [)", "malformed JSON"},
    };
    for (const auto& c : cases) {
        ContentErrors errors("Skeleton");
        // Any fault gives no data at all, never a partly filled skeleton.
        EXPECT_EQ(SkeletonData::Parse(c.json, "bad.json", errors), nullptr) << c.json;
        // Stops the test here if nothing was reported, since front() below needs at least one
        // error.
        ASSERT_FALSE(errors.Empty()) << c.json;
        EXPECT_NE(errors.All().front().ToString().find(c.error), std::string::npos)
            << errors.All().front().ToString();
    }
}

TEST(SkeletonLibrary, LoadsByNameOnceAndRefusesNamesOutsideItsFolder) {
    CapturingLogSink log;
    SkeletonLibrary library(std::string(ZZ_TEST_FIXTURES) + "/skeleton");
    auto first = library.Get("dish");
    ASSERT_NE(first, nullptr);
    // Equal pointers show that the second call returned the data already loaded instead of reading
    // the file again.
    EXPECT_EQ(library.Get("dish"), first);
    // This path leads back to the very file that was just loaded, so it is refused for leaving the
    // folder and not for a missing file.
    EXPECT_EQ(library.Get("../skeleton/dish"), nullptr);
    EXPECT_EQ(library.Get("missing"), nullptr);
    EXPECT_TRUE(log.Contains("Skeleton: [missing.json]: cannot be read"));
}

}  // namespace

// A blinking lid: its attachment is keyed from 0.3 on only, so a loop's first frames keep what the last loop
// left (the lid) while a move keyed from 0 goes on under it.
const char* BlinkingLid = R"({
  "name": "blink",
  "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "y": 0.5}],
  "slots": [{"name": "lid", "bone": "lid", "attachment": "lid"}],
  "skins": {"default": {"lid": {"lid": {"sprite": "dish/lid", "width": 1, "height": 1},
                                "open": {"sprite": "dish/open", "width": 1, "height": 1}}}},
  "animations": {"blink": {"duration": 1.0,
    "slots": {"lid": {"attachment": [{"time": 0.3, "name": "open"}, {"time": 0.6, "name": "lid"}]}},
    "bones": {"lid": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
})";

// The pose is applied when it is read, not every frame; whatever frames were skipped, a read sees what
// reading after every frame sees, including a change made to a slot between frames.
TEST(Skeleton, APoseReadNowAndThenEqualsOneReadEveryFrame) {
    ContentErrors errors;
    auto data = SkeletonData::Parse(BlinkingLid, "blink.json", errors);
    ASSERT_NE(data, nullptr) << errors.All().front().ToString();
    // Both skeletons share one set of data, so the test also fails if one's state were kept there.
    Skeleton everyFrame(data);
    Skeleton nowAndThen(data);
    for (Skeleton* skeleton : {&everyFrame, &nowAndThen}) {
        skeleton->SetAnimation("blink", true);
    }
    const int lid = data->FindBone("lid");
    // Frame 4 shows "open"; frame 12 is early in the next loop, which still shows the "lid" keyed at 0.6
    // of the loop before. Frame 45 clears the slot while it shows "open".
    const std::vector<int> reads = {4, 12, 25, 33, 45, 47, 52, 58};
    const std::map<int, std::vector<std::string>> fixtureShows = {
        {4, {"dish/open"}}, {12, {"dish/lid"}}, {45, {}}};
    for (int frame = 1; frame <= 60; ++frame) {
        for (Skeleton* skeleton : {&everyFrame, &nowAndThen}) {
            skeleton->Update(0.1f);
            // The change comes after the update, on a frame whose pose the second skeleton has not
            // applied since frame 33. It has to catch up on the skipped keys without letting them
            // undo the cleared slot.
            if (frame == 45) {
                skeleton->SetAttachment("lid", "");
            }
        }
        const auto expected = Sprites(everyFrame);
        // Fixed expectations for a few frames, so that the two skeletons can't pass by being wrong
        // in the same way.
        if (const auto shown = fixtureShows.find(frame); shown != fixtureShows.end()) {
            EXPECT_EQ(expected, shown->second) << "frame " << frame;
        }
        // Read outside the condition below, because reading on every frame is what makes this
        // skeleton the reference.
        const float expectedAngle = everyFrame.LocalBone(lid).rotation;
        if (std::find(reads.begin(), reads.end(), frame) != reads.end()) {
            EXPECT_EQ(Sprites(nowAndThen), expected) << "frame " << frame;
            // Exact equality is meant: both were given the same steps, so skipping reads must not
            // change even the rounding.
            EXPECT_EQ(nowAndThen.LocalBone(lid).rotation, expectedAngle) << "frame " << frame;
        }
    }
}
