/*
 * Checks the tutorials that run inside levels by tapping their on-screen buttons and reading back
 * the controller, the time scale, the stored record and the analytics sent. TutorialWalk supplies
 * the sessions, and its StartLevel gives the controller of the level it has just started. A second
 * StartLevel on the same session replaces the scene but keeps the progress, which is how the tests
 * check that a finished tutorial stays finished. Two tests go further: one steps through every
 * shipped level tutorial looking for missing targets, the other lets bots play the first level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/Level.h"
#include "meta/tutorial/TutorialController.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/tutorial/TutorialWalk.h"
#include "services/analytics/AnalyticsController.h"
#include "services/localization/LocalizationManager.h"
#include "support/ErrorLines.h"

namespace {

using namespace Zuzuvidi;

// It returns void because ASSERT macros can only leave a void function. A failed one ends the tap,
// not the calling test.
void Tap(GameSession& session, const std::string& path) {
    auto* object = Bot::FindSceneObject(session.World(), path);
    ASSERT_NE(object, nullptr) << path;
    const auto point = Bot::ScreenPointOf(session.World(), *object);
    ASSERT_TRUE(point.has_value()) << path;
    ASSERT_TRUE(session.Input().InjectTap(*point)) << path;
    // Gives the game time to act on the tap before the caller checks the result.
    session.Advance(0.1);
}

constexpr const char* NextButton = "TutorialUI/Tutorial/TextParent/Panel/Next";
constexpr const char* SkipButton = "TutorialUI/Tutorial/Skip";

// Looks at the whole parent chain, so a part under a hidden panel counts as not shown even if it
// is active itself.
bool TutorialShown(GameSession& session, const std::string& path) {
    auto* object = Bot::FindSceneObject(session.World(), path);
    return object != nullptr && object->ActiveInHierarchy();
}

// The time scale goes from 0 at the welcome line to 1 at the next step: the clients could not
// arrive while the clock stood still.
TEST(LevelTutorial, ANewPlayerMeetsTheFirstLevelsTutorialWithTimeStoppedAndTheSkipButtonShown) {
    auto session = TutorialWalk::NewSession();
    auto& tutorial = TutorialWalk::StartLevel(*session);
    ASSERT_TRUE(tutorial.IsRunning());
    EXPECT_EQ(tutorial.CurrentConfig()->Name(), "FirstBurger");
    EXPECT_EQ(tutorial.CurrentIndex(), 0);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(TutorialShown(*session, NextButton));
    EXPECT_TRUE(TutorialShown(*session, SkipButton));
    EXPECT_TRUE(tutorial.ShadingImage->IsActiveAndEnabled());
    EXPECT_EQ(tutorial._textPanel->ShownText(), session->Localization().GetString("tutor_r1_l1_welcome"));

    // The next button moves on to waiting for the first client, with the clock running.
    Tap(*session, NextButton);
    EXPECT_EQ(tutorial.CurrentIndex(), 1);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(TutorialShown(*session, "TutorialUI/Tutorial/TextParent"));
}

// The time scale is checked at 0 first, so the later 1 proves that skipping restored it. Left at
// 0, the level would stay frozen with no prompt to release it.
TEST(LevelTutorial, SkippingRecordsTheTutorialAndRestoresTimeScaleOne) {
    auto session = TutorialWalk::NewSession();
    auto& tutorial = TutorialWalk::StartLevel(*session);
    ASSERT_EQ(session->World().GetTime().TimeScale(), 0.0f);
    Tap(*session, SkipButton);
    EXPECT_TRUE(tutorial.IsCompleted());
    EXPECT_EQ(session->Store().GetInt("Tutor1_1", 0), 1);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
    // The skip button is in the list too, as it must vanish along with the prompt it dismisses.
    for (const char* part : {"TutorialUI/Tutorial/TextParent", "TutorialUI/Tutorial/Circle",
                             "TutorialUI/Tutorial/Blocker", SkipButton}) {
        EXPECT_FALSE(TutorialShown(*session, part)) << part;
    }
    EXPECT_FALSE(tutorial.ShadingImage->IsActiveAndEnabled());
}

TEST(LevelTutorial, ACompletedTutorialNeverStartsAgainAfterTheSceneReloads) {
    // Leaving mid-way counts as done too: the scene goes away with the tutorial at its first step.
    for (const bool skip : {true, false}) {
        // Each round needs its own session, or the record left by the skipped round would keep the
        // tutorial of the second from starting.
        auto session = TutorialWalk::NewSession();
        auto& first = TutorialWalk::StartLevel(*session);
        ASSERT_TRUE(first.IsRunning());
        if (skip) {
            Tap(*session, SkipButton);
        }
        // The first controller belonged to the scene now replaced, so from here on only the new
        // one is read.
        auto& again = TutorialWalk::StartLevel(*session);
        EXPECT_FALSE(again.IsRunning()) << (skip ? "skipped" : "left");
        EXPECT_TRUE(again.IsCompleted());
        EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
        EXPECT_FALSE(TutorialShown(*session, "TutorialUI/Tutorial/TextParent"));
    }
}

// The game-analytics start of the tutorial's level text, as finishing it sends: how many were sent.
int TutorialProgressions(GameSession& session, const std::string& tutorialText) {
    int count = 0;
    for (const auto& event : session.GetAnalytics().Sent()) {
        if (event.name == "progression:start" && event.Field("progression3") == tutorialText) {
            ++count;
        }
    }
    return count;
}

// The second StartLevel tears down a scene whose tutorial was already skipped, and a repeated
// report from there would make the count 2.
TEST(LevelTutorial, FinishingReportsTheTutorialOnceAsTheLevelsTutorialProgression) {
    auto session = TutorialWalk::NewSession();
    session->GetAnalytics().Initialize();  // the player has answered the privacy window
    TutorialWalk::StartLevel(*session);
    Tap(*session, SkipButton);
    TutorialWalk::StartLevel(*session);  // and the scene going away does not report it again
    EXPECT_EQ(TutorialProgressions(*session, "tutorial01"), 1);
}

using ::Testing::ErrorLines;

TEST(LevelTutorial, EveryShippedLevelTutorialFindsWhatItPointsAtInItsScene) {
    Engine::ContentErrors contentErrors;
    const auto content = GameContent::LoadShared({}, contentErrors);
    ASSERT_TRUE(content) << contentErrors.ToString();
    for (const auto& data : content->Tutorials().levels) {
        SCOPED_TRACE(data.name);
        auto session = TutorialWalk::NewSessionAt(data.restNum, data.levelNum);
        // Created after the session, so the lines checked below come from starting the level and
        // walking its steps.
        ErrorLines errors;
        auto& tutorial = TutorialWalk::StartLevel(*session);
        ASSERT_TRUE(tutorial.IsRunning());
        // Forces at most one move for each step in the data: a tutorial of four steps gets up to
        // four, the last of which ends it. The running check stops the loop early if the tutorial
        // finishes sooner.
        for (std::size_t i = 0; i < data.steps.size() && tutorial.IsRunning(); ++i) {
            auto* step = tutorial.CurrentStep();
            ASSERT_NE(step, nullptr);
            // A step with no pointer shape frames nothing and needs no target; any other shape
            // must have found its object in the scene.
            EXPECT_TRUE(step->PointerShape == Tutorial::TutorPointerShape::None ||
                        step->TargetObject != nullptr)
                << "step " << i << " frames nothing";
            tutorial.ForceNextStep();
        }
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
        EXPECT_TRUE(tutorial.IsCompleted());
    }
}

// Each profile gets a fresh session, since a recorded tutorial would not start for the second bot.
// A win alone is not enough: the stored record and the single report show that the tutorial was
// completed on the way.
TEST(LevelTutorial, TheBotWinsTheFirstLevelFollowingItsTutorial) {
    for (const char* profile : {"good", "casual"}) {
        auto session = TutorialWalk::NewSession();
        session->GetAnalytics().Initialize();
        Bot::LevelBot bot(*Bot::ProfileNamed(profile), 3);
        session->Start();
        const auto result = Bot::PlayLevel(*session, bot, {});
        EXPECT_EQ(result.outcome, Bot::RunOutcome::Win) << profile << ": " << result.error;
        // The tutorial stops the clock and blocks the kitchen until its prompts are followed, so a bot that
        // did not follow them would never have served a client.
        EXPECT_EQ(session->Store().GetInt("Tutor1_1", 0), 1);
        EXPECT_EQ(TutorialProgressions(*session, "tutorial01"), 1);
    }
}

}  // namespace
