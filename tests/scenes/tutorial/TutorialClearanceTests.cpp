/*
 * Replays every level and map tutorial in real sessions, one screen size at a time, and compares
 * plain screen rectangles step by step. ShownScreenRect turns an object into a rectangle, or into
 * nothing when it is not showing, so checks on a hidden part are skipped instead of failing.
 * HighlightedRects and MustStaySeen gather what has to stay free, and the tests hold the panel and
 * the skip button against those lists. The rectangles are read anew at each step, because both the
 * parts and their targets may have moved since the last one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/display/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/tutorial/TutorialCircle.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "scenes/GameContent.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/tutorial/TutorialWalk.h"

// At every step of every shipped tutorial, on phone, tablet and desktop screens, the dialog panel and the
// skip button leave what the step highlights uncovered, keep off each other, and stay on screen; in a level
// they also leave the waiting clients' order bubbles and the pause button in sight.

namespace {

using namespace Zuzuvidi;
using Tutorial::TutorialController;
using TutorialWalk::ScreenSize;

// A 16:9 landscape screen, a 20:9 one, the same 20:9 screen turned upright, and a 4:3 one. Each
// tutorial is played from a fresh session on each of them, so one more size adds a full pass to
// all three tests.
const std::vector<ScreenSize> TutorialScreens{{1280, 720}, {2400, 1080}, {1080, 2400}, {1024, 768}};

std::string DescribeRect(const Engine::Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + "]";
}

// The comparisons are strict, so rectangles that only touch do not overlap: with a at x 0 and 100
// wide and b at x 100, the test 100 < 100 fails and the answer is false.
bool RectsOverlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges count as inside, so a part ending exactly at 1280 on a 1280 wide screen passes. There is
// no tolerance: a part starting at x -0.5 fails.
bool RectOnScreen(const Engine::Rect& r, ScreenSize screen) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.width) &&
           r.y + r.height <= static_cast<float>(screen.height);
}

// Gives nothing for a null object, for one hidden by itself or by a parent, and for one without a
// RectTransform. Callers can therefore pass optional parts straight in.
std::optional<Engine::Rect> ShownScreenRect(const Engine::GameObject* object) {
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<Engine::RectTransform>();
    return rect != nullptr ? std::optional(rect->ScreenRect()) : std::nullopt;
}

// What the current step highlights: the frame, and the framed object's own rectangle when it is a UI one.
std::vector<Engine::Rect> HighlightedRects(const TutorialController& tutorial) {
    std::vector<Engine::Rect> rects;
    // A step without a visible circle highlights nothing and returns an empty list. A rectangle
    // here also proves that Circle is not null, which the Target() call below relies on.
    const auto frame =
        ShownScreenRect(tutorial.Circle != nullptr ? &tutorial.Circle->GetGameObject() : nullptr);
    if (!frame) {
        return rects;
    }
    rects.push_back(*frame);
    // A target without a RectTransform, or no target at all, adds nothing, and then the frame
    // alone stands for it. The list thus holds at most two rectangles.
    if (const auto target = ShownScreenRect(tutorial.Circle->Target())) {
        rects.push_back(*target);
    }
    return rects;
}

// Uses EXPECT checks throughout, so one bad step reports all its overlaps and the walk goes on to
// the next step. The trace names the screen and step in each failure.
void ExpectPartsClear(const TutorialController& tutorial, ScreenSize screen, const std::string& where) {
    SCOPED_TRACE(where);
    const auto panel =
        ShownScreenRect(tutorial._textPanel != nullptr ? &tutorial._textPanel->GetGameObject() : nullptr);
    const auto skip =
        ShownScreenRect(tutorial.skipButton != nullptr ? &tutorial.skipButton->GetGameObject() : nullptr);
    for (const auto& target : HighlightedRects(tutorial)) {
        if (panel) {
            EXPECT_FALSE(RectsOverlap(*panel, target))
                << "the panel " << DescribeRect(*panel) << " covers " << DescribeRect(target);
        }
        if (skip) {
            EXPECT_FALSE(RectsOverlap(*skip, target))
                << "skip " << DescribeRect(*skip) << " covers " << DescribeRect(target);
        }
    }
    // Outside the loop on purpose: a step that highlights nothing still has to keep the two parts
    // apart and on screen.
    if (panel && skip) {
        EXPECT_FALSE(RectsOverlap(*panel, *skip))
            << "skip " << DescribeRect(*skip) << " on the panel " << DescribeRect(*panel);
    }
    if (panel) {
        EXPECT_TRUE(RectOnScreen(*panel, screen)) << "the panel " << DescribeRect(*panel);
    }
    if (skip) {
        EXPECT_TRUE(RectOnScreen(*skip, screen)) << "skip " << DescribeRect(*skip);
    }
}

// Builds the label for a failure, such as "1080x2400 step 4".
std::string ScreenAndStep(ScreenSize screen, int step) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + " step " +
           std::to_string(step);
}

TEST(TutorialClearance, EveryLevelTutorialStepLeavesItsTargetUncoveredOnEveryScreen) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().levels) {
        SCOPED_TRACE(data.name);
        for (const auto screen : TutorialScreens) {
            auto session = TutorialWalk::NewSessionAt(data.restNum, data.levelNum, screen);
            auto& tutorial = TutorialWalk::StartLevel(*session);
            ASSERT_TRUE(tutorial.IsRunning());
            // Steps are forced, so no step waits for a dish or a client. The index is read before
            // ForceNextStep, which keeps the label on the step just checked. The loop has no cap
            // and ends when the last forced step stops the tutorial.
            while (tutorial.IsRunning()) {
                session->Advance(0.05);  // a frame for the frame and the parts to settle
                ExpectPartsClear(tutorial, screen, ScreenAndStep(screen, tutorial.CurrentIndex()));
                tutorial.ForceNextStep();
            }
        }
    }
}

// What the player must keep seeing while a level's tutorial talks, as this frame draws it: the order
// bubbles (with their likes and patience bars) of the clients waiting, and the pause button.
std::vector<std::pair<std::string, Engine::Rect>> MustStaySeen(GameSession& session, ScreenSize screen) {
    std::vector<std::pair<std::string, Engine::Rect>> seen;
    Engine::DrawList list;
    const Engine::Vector2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // Reads the draw commands of the current frame, so a bubble that is not drawn now adds
    // nothing, and several clients add one entry per image.
    Engine::CollectDrawList(session.World(), size, list);
    for (const auto& command : list.Commands()) {
        const auto* image = std::get_if<Engine::DrawImage>(&command);
        // Images are matched by exact sprite name. A sprite renamed in the content has to be
        // renamed here too, or it drops out of the check.
        if (image != nullptr &&
            (image->sprite == "ui/client/bubble" || image->sprite == "ui/client/heart_like" ||
             image->sprite == "ui/client/patience_frame")) {
            seen.emplace_back(image->sprite, image->rect);
        }
    }
    // The pause button is looked up as an object, so it counts whenever it is active, whatever
    // sprite it draws.
    if (const auto pause = ShownScreenRect(Bot::FindSceneObject(session.World(), "PauseButton"))) {
        seen.emplace_back("the pause button", *pause);
    }
    return seen;
}

TEST(TutorialClearance, TheTrucksLevelTutorialsLeaveTheOrderBubblesAndPauseUncoveredOnEveryScreen) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().levels) {
        // Restaurants numbered above 3 are left out of this check; the forced walk above still
        // covers their highlights.
        if (data.restNum > 3) {
            continue;
        }
        SCOPED_TRACE(data.name);
        for (const auto screen : TutorialScreens) {
            auto session = TutorialWalk::NewSessionAt(data.restNum, data.levelNum, screen);
            auto& tutorial = TutorialWalk::StartLevel(*session);
            ASSERT_TRUE(tutorial.IsRunning());
            // As a player follows it, so the clients come while it talks.
            for (int turn = 0; tutorial.IsRunning() && turn < 100; ++turn) {
                SCOPED_TRACE(ScreenAndStep(screen, tutorial.CurrentIndex()));
                // Looked up on every turn, since the panel and the skip button can move, appear or
                // hide between prompts.
                const auto panel = ShownScreenRect(
                    tutorial._textPanel != nullptr ? &tutorial._textPanel->GetGameObject() : nullptr);
                const auto skip = ShownScreenRect(
                    tutorial.skipButton != nullptr ? &tutorial.skipButton->GetGameObject() : nullptr);
                for (const auto& [what, rect] : MustStaySeen(*session, screen)) {
                    if (panel) {
                        EXPECT_FALSE(RectsOverlap(*panel, rect))
                            << "the panel " << DescribeRect(*panel) << " covers " << what << " "
                            << DescribeRect(rect);
                    }
                    if (skip) {
                        EXPECT_FALSE(RectsOverlap(*skip, rect))
                            << "skip " << DescribeRect(*skip) << " covers " << what << " "
                            << DescribeRect(rect);
                    }
                }
                // With nothing to tap, half a second passes instead, which lets clients arrive and
                // waiting steps finish. A tap takes 0.6 seconds, so 100 turns give the tutorial at
                // most about 60 seconds.
                if (!TutorialWalk::FollowPrompt(*session)) {
                    session->Advance(0.5);
                }
            }
            // Fails when the turn cap, not the end of the tutorial, stopped the loop.
            EXPECT_FALSE(tutorial.IsRunning());
        }
    }
}

TEST(TutorialClearance, EveryMapTutorialStepLeavesItsTargetUncoveredOnEveryScreen) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().map) {
        SCOPED_TRACE(data.name);
        for (const auto screen : TutorialScreens) {
            // OpenMap stores levelNum as the count of levels already won. NewSessionAt, used for
            // level tutorials, stores one less.
            auto session = TutorialWalk::OpenMap(data.levelNum, screen);
            auto& tutorial = TutorialWalk::MapController(*session);
            ASSERT_TRUE(tutorial.IsRunning());
            for (int taps = 0; tutorial.IsRunning() && taps < 20; ++taps) {
                ExpectPartsClear(tutorial, screen, ScreenAndStep(screen, tutorial.CurrentIndex()));
                // A step with nothing to tap ends the walk on this screen, after its own
                // rectangles were checked; 20 taps is the upper limit.
                if (!TutorialWalk::FollowPrompt(*session)) {
                    break;
                }
            }
        }
    }
}

}  // namespace
