/*
 * Checks the Like icon inside a level built by OutcomeFixture: whether it stays on for the level's
 * goal, and how Hide and Show move and fade it. The icon is created in the callback given to
 * Build, then driven by frames or by direct calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "level/clients/Like.h"
#include "level/support/OutcomeFixture.h"

namespace {

using namespace Zuzuvidi;
using OutcomeTest::OutcomeFixture;

// Only the goal differs between the tests, since it decides whether the icon stays enabled.
LevelConfig LevelWithGoal(LevelGoals goal) {
    return LevelConfig({.ClientNum = 2,
                        .LevelTarget = 2,
                        .LevelGoal = goal,
                        .Dishes = {DishEnum::MainDish, DishEnum::Drink}});
}

TEST(Like, HiddenForGoodOutsideLikesLevels) {
    OutcomeFixture f;
    UI::Like* like = nullptr;
    Engine::GameObject* image = nullptr;
    f.Build(LevelWithGoal(LevelGoals::Clients), 2, [&] {
        auto& object = f.world.Create("Like");
        image = &f.world.Create("Image", &object);
        like = &object.AddComponent<UI::Like>();
        like->SetImage(&image->AddComponent<Engine::Image>());
    });
    // The icon switches itself off once the first frame has run.
    f.world.Frames(1);
    EXPECT_FALSE(like->Enabled());
    EXPECT_FALSE(image->ActiveSelf());
}

TEST(Like, ShowsAtItsPlaceAndFadesDownwardsWhenHidden) {
    OutcomeFixture f;
    UI::Like* like = nullptr;
    Engine::Image* image = nullptr;
    f.Build(LevelWithGoal(LevelGoals::Likes), 2, [&] {
        auto& object = f.world.Create("Like");
        object.GetTransform().SetLocalPosition({3.0f, 100.0f, 0.0f});
        like = &object.AddComponent<UI::Like>();
        image = &object.AddComponent<Engine::Image>();
        like->SetImage(image);
        like->SetHiddenColor(Engine::Color{1, 1, 1, 0});
    });
    f.level->StartGame();
    f.world.Frames(1);
    ASSERT_TRUE(like->Enabled());
    like->Hide();
    f.world.Advance(1.0);
    const auto halfway = like->GetTransform().LocalPosition();
    // Hide slides the icon 50 units down over about two seconds, from 100 to 50, so after one
    // second it is still in between.
    EXPECT_LT(halfway.y, 100.0f);
    EXPECT_GT(halfway.y, 50.0f);
    EXPECT_LT(like->CurrentColor().a, 1.0f);
    // Brings the total to 2.1 s, just past the end of the fade.
    f.world.Advance(1.1);
    EXPECT_EQ(like->GetTransform().LocalPosition(), Engine::Vector3(3.0f, 50.0f, 0.0f));
    EXPECT_FLOAT_EQ(like->CurrentColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.0f);

    like->Show();
    EXPECT_EQ(like->GetTransform().LocalPosition(), Engine::Vector3(3.0f, 100.0f, 0.0f));
    EXPECT_EQ(like->CurrentColor(), Engine::Color::White());
    // Show must cancel a running fade as well as reset the place, or later frames would drag the
    // icon down again.
    f.world.Advance(1.0);
    EXPECT_EQ(like->GetTransform().LocalPosition(), Engine::Vector3(3.0f, 100.0f, 0.0f))
        << "the fade was stopped";
}

TEST(Like, AClientShowingItsLikeBeforeTheIconStartedUsesTheAuthoredPlace) {
    OutcomeFixture f;
    UI::Like* like = nullptr;
    f.Build(LevelWithGoal(LevelGoals::Likes), 2, [&] {
        auto& object = f.world.Create("Like");
        object.SetActive(false);  // under a client position that is hidden until a client arrives
        object.GetTransform().SetLocalPosition({0.0f, 80.0f, 0.0f});
        like = &object.AddComponent<UI::Like>();
    });
    // No frame has run and the object is inactive, so both calls must find the authoured position
    // themselves. The end position is 80 - 50 = 30.
    like->Hide();
    like->Show();
    EXPECT_EQ(like->GetTransform().LocalPosition(), Engine::Vector3(0.0f, 80.0f, 0.0f));
    EXPECT_EQ(like->EndPos(), Engine::Vector3(0.0f, 30.0f, 0.0f));
}

}  // namespace
