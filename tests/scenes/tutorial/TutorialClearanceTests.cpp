#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/tutorial/TutorialCircle.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "scenes/GameContent.h"
#include "scenes/tutorial/TutorialWalk.h"

// At every step of every shipped tutorial, on phone, tablet and desktop screens, the dialog panel and the
// skip button leave what the step highlights uncovered, keep off each other, and stay on screen.

namespace {

using namespace Zuzuvidi;
using Tutorial::TutorialController;
using TutorialWalk::ScreenSize;

const std::vector<ScreenSize> TutorialScreens{{1280, 720}, {2400, 1080}, {1080, 2400}, {1024, 768}};

std::string DescribeRect(const Engine::Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + "]";
}

bool RectsOverlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool RectOnScreen(const Engine::Rect& r, ScreenSize screen) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.width) &&
           r.y + r.height <= static_cast<float>(screen.height);
}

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
    const auto frame =
        ShownScreenRect(tutorial.Circle != nullptr ? &tutorial.Circle->GetGameObject() : nullptr);
    if (!frame) {
        return rects;
    }
    rects.push_back(*frame);
    if (const auto target = ShownScreenRect(tutorial.Circle->Target())) {
        rects.push_back(*target);
    }
    return rects;
}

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
            auto session = TutorialWalk::NewSession(data.restNum, screen);
            session->Store().SetInt("LevelNum" + std::to_string(data.restNum), data.levelNum - 1);
            auto& tutorial = TutorialWalk::StartLevel(*session);
            ASSERT_TRUE(tutorial.IsRunning());
            while (tutorial.IsRunning()) {
                session->Advance(0.05);  // a frame for the frame and the parts to settle
                ExpectPartsClear(tutorial, screen, ScreenAndStep(screen, tutorial.CurrentIndex()));
                tutorial.ForceNextStep();
            }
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
            auto session = TutorialWalk::OpenMap(data.levelNum, screen);
            auto& tutorial = TutorialWalk::MapController(*session);
            ASSERT_TRUE(tutorial.IsRunning());
            for (int taps = 0; tutorial.IsRunning() && taps < 20; ++taps) {
                ExpectPartsClear(tutorial, screen, ScreenAndStep(screen, tutorial.CurrentIndex()));
                if (!TutorialWalk::FollowPrompt(*session)) {
                    break;
                }
            }
        }
    }
}

}  // namespace
