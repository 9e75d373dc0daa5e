// The assistant window in the map as the game builds it: the button's lock, the window opening on the
// assistant in use, a portrait tap, activation and an upgrade paid in Sugar, and the locked portrait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/analytics/WebboraAnalytics.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/offers/OffersSeenToday.h"
#include "services/analytics/PortalAnalyticsPage.h"

namespace {

using namespace Zuzuvidi;

// Ends with a slash so that child names can be appended; a lookup of the panel itself has to spell
// the path without it.
const std::string Panel = "AssistUI/AssistWindow/Panel/";

// Acts on the map the way a player does: objects are found by their scene path and pressed through
// injected taps at their place on the screen. What the window shows is read back through the same
// kind of paths.
class AssistWindowScene : public ::testing::Test {
protected:
    void OpenMap(int levelsDone) {
        Engine::ContentErrors errors;
        session = GameSession::Create({}, errors);
        ASSERT_TRUE(session) << errors.ToString();
        // Stored before LoadMap, so that locks which depend on levels won are right from the first
        // frame.
        session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelsDone);
        OffersTest::OffersSeenToday(*session);
        session->LoadMap();
        session->Advance(1.0);
    }
    // Returns false when the object is missing or has no point on the screen. True means only that
    // the tap was sent: a tap on a locked button also returns true, so callers check the effect
    // separately.
    bool Tap(const std::string& path) {
        auto* object = Bot::FindSceneObject(session->World(), path);
        const auto point = object != nullptr ? Bot::ScreenPointOf(session->World(), *object) : std::nullopt;
        if (!point) {
            return false;
        }
        session->Input().InjectTap(*point);
        // Half a second of frames lets the tap be handled and windows open or close before the
        // caller looks.
        session->Advance(0.5);
        return true;
    }
    std::string Text(const std::string& path) const {
        auto* object = Bot::FindSceneObject(session->World(), path);
        auto* text = object != nullptr ? object->GetComponent<Engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Looks at the whole chain of parents, so an active child of a closed window is not shown. A
    // missing object also gives false.
    bool Shown(const std::string& path) const {
        auto* object = Bot::FindSceneObject(session->World(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    bool Interactable(const std::string& path) const {
        auto* object = Bot::FindSceneObject(session->World(), path);
        auto* button = object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && button->Interactable();
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(AssistWindowScene, TheButtonStaysLockedUntilTwoLevelsAreWon) {
    // One win short of the two needed, so the tap lands but the window must stay closed.
    OpenMap(1);
    EXPECT_TRUE(Shown("AssistUI/AssistsButton/LockLevel"));
    ASSERT_TRUE(Tap("AssistUI/AssistsButton"));
    EXPECT_FALSE(Shown("AssistUI/AssistWindow"));
}

TEST_F(AssistWindowScene, ActivatingAndUpgradingFromTheWindow) {
    OpenMap(6);
    EXPECT_FALSE(Shown("AssistUI/AssistsButton/LockLevel"));
    ASSERT_TRUE(Tap("AssistUI/AssistsButton"));
    ASSERT_TRUE(Shown("AssistUI/AssistWindow"));
    EXPECT_EQ(Text(Panel + "Name"), "Eldwick the Swift");
    EXPECT_EQ(Text(Panel + "Activate/Label"), "Take along");
    EXPECT_TRUE(Interactable(Panel + "Activate"));
    // The frame marks the assistant being looked at and the check mark the one in use. Nobody has
    // been activated yet, so there is a frame and no check.
    EXPECT_TRUE(Shown(Panel + "Portraits/SpeedUp/Frame"));
    EXPECT_FALSE(Shown(Panel + "Portraits/SpeedUp/Check"));
    // Restaurant 1 has 6 of the 10 levels the third portrait needs.
    EXPECT_TRUE(Shown(Panel + "Portraits/BonusMoney/Lock"));
    ASSERT_TRUE(Tap(Panel + "Portraits/BonusMoney"));
    // The tap on the locked portrait was sent, but the selection does not move.
    EXPECT_EQ(Text(Panel + "Name"), "Eldwick the Swift");

    ASSERT_TRUE(Tap(Panel + "Portraits/AddWaitingTime"));
    EXPECT_EQ(Text(Panel + "Name"), "Tessaly the Charmer");
    EXPECT_FALSE(Shown(Panel + "Portraits/SpeedUp/Frame"));
    // Until this tap, choosing a portrait has only changed what the window displays; the progress
    // changes on activation. The button then locks, as the assistant is already in use.
    ASSERT_TRUE(Tap(Panel + "Activate"));
    EXPECT_EQ(session->Progress().GetCurrentAssist(), GlimbleAssist::AddWaitingTime);
    EXPECT_TRUE(Shown(Panel + "Portraits/AddWaitingTime/Check"));
    EXPECT_EQ(Text(Panel + "Activate/Label"), "On duty");
    EXPECT_FALSE(Interactable(Panel + "Activate"));

    auto& wallet = session->World().ProjectContainer().Get<ResourceStorage>();
    // The first upgrade costs 10 sugar, so 15 leaves 5, which is too little for the 20 of the
    // second.
    wallet.AddResource(Resource::Sugar, 15);
    ASSERT_TRUE(Tap(Panel + "Upgrade"));
    EXPECT_EQ(wallet.GetResource(Resource::Sugar), 5);
    EXPECT_EQ(Text(Panel + "Level"), "Level 2");
    EXPECT_EQ(Text(Panel + "CurrentGrade"), "Client patience +15%");
    // The next grade costs 20: the not-enough window opens and nothing is spent.
    ASSERT_TRUE(Tap(Panel + "Upgrade"));
    EXPECT_EQ(wallet.GetResource(Resource::Sugar), 5);
    EXPECT_EQ(Text(Panel + "Level"), "Level 2");
}

// The effect's value is read once: the line under it names the next level's effect, and the last level
// shows none.
TEST_F(AssistWindowScene, TheEffectIsShownOnceAndTheLineUnderItTellsTheNextLevel) {
    OpenMap(6);
    ASSERT_TRUE(Tap("AssistUI/AssistsButton"));
    // Counts the visible texts under the panel that contain the value, hidden ones excluded. The
    // minus sign matters in the values searched for: "-25%" contains "5%" but not "-5%".
    const auto shownTextsWith = [&](const std::string& value) {
        int count = 0;
        auto* panel = Bot::FindSceneObject(session->World(), "AssistUI/AssistWindow/Panel");
        for (auto* text : panel->GetComponentsInChildren<Engine::Text>()) {
            count +=
                text->GetGameObject().ActiveInHierarchy() && text->GetText().find(value) != std::string::npos;
        }
        return count;
    };
    // Level 1 of the cook: its gain to level 2 (-5%) equals its effect (-5%).
    EXPECT_EQ(Text(Panel + "CurrentGrade"), "Cooking time -5%");
    EXPECT_EQ(Text(Panel + "NextGrade"), "Next level: -10%");
    EXPECT_EQ(shownTextsWith("-5%"), 1);

    // The levels are added straight to the progress, without paying: level 1 plus 4 gives level 5,
    // the last, where the effect is -25%.
    for (int level = 0; level < 4; ++level) {
        session->Progress().AddAssistLevel(GlimbleAssist::SpeedUp);
    }
    // The open window was not involved in that change, so selecting another portrait and coming
    // back makes it fill its texts again.
    ASSERT_TRUE(Tap(Panel + "Portraits/AddWaitingTime"));
    ASSERT_TRUE(Tap(Panel + "Portraits/SpeedUp"));
    EXPECT_EQ(Text(Panel + "CurrentGrade"), "Cooking time -25%");
    EXPECT_EQ(Text(Panel + "NextGrade"), "");
    EXPECT_EQ(shownTextsWith("-25%"), 1);
}

}  // namespace

namespace {

TEST_F(AssistWindowScene, TheIconPopupSavesThePickAndTheButtonShowsItOnClosing) {
    // No level is won, and the icon button still opens its popup, unlike the assistants' button.
    OpenMap(0);
    const std::string popup = "AssistUI/ZuzuvidIelectionPopup";
    auto* buttonPortrait = Bot::FindSceneObject(session->World(), "AssistUI/IconButton/Portrait");
    ASSERT_NE(buttonPortrait, nullptr);
    // Reads the image afresh on each call, since the same button is compared before the pick,
    // after it and after closing.
    const auto sprite = [&] { return buttonPortrait->GetComponent<Engine::Image>()->Sprite(); };
    EXPECT_EQ(sprite(), "ui/portraits/Pottle");
    ASSERT_TRUE(Tap("AssistUI/IconButton"));
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(Text(popup + "/Panel/Name"), "Pottle");

    ASSERT_TRUE(Tap(popup + "/Panel/Icons/Tessaly"));
    EXPECT_EQ(Text(popup + "/Panel/Name"), "Tessaly");
    // The pick is saved at the tap, while the popup is still open; only the picture on the button
    // waits for it to close.
    EXPECT_EQ(session->Progress().GetSelectedGlimbleIcon(), GlimbleEnum::Tessaly);
    EXPECT_EQ(sprite(), "ui/portraits/Pottle") << "the button follows on closing";
    ASSERT_TRUE(Tap(popup + "/Panel/HideButton"));
    EXPECT_EQ(sprite(), "ui/portraits/Tessaly");

    // Opening again starts on the pick.
    ASSERT_TRUE(Tap("AssistUI/IconButton"));
    EXPECT_EQ(Text(popup + "/Panel/Name"), "Tessaly");
}

}  // namespace

namespace {

// Stands in for the portal's page and keeps every event text in the order sent, so repeats and
// order can both be checked.
class PortalRecorder : public Analytics::PortalAnalyticsPage {
public:
    std::vector<std::string> sent;
    void SendAnalyticsEvent(const std::string& text) override { sent.push_back(text); }
};

// The session is built here rather than by OpenMap because the recorder must be bound in the
// project container before the map loads.
TEST_F(AssistWindowScene, TheTwoWindowsTellThePortalEachTimeTheyOpen) {
    Engine::ContentErrors errors;
    session = GameSession::Create({}, errors);
    ASSERT_TRUE(session) << errors.ToString();
    PortalRecorder portal;
    auto& project = session->World().ProjectContainer();
    project.Bind<Analytics::PortalAnalyticsPage>(portal);
    // Added after the recorder is bound, so that the page is already in the container when this
    // component comes into being.
    project.Bind(session->World().ProjectScene().CreateObject("Portal").AddComponent<WebboraAnalytics>());
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), 6);
    OffersTest::OffersSeenToday(*session);
    session->LoadMap();
    session->Advance(1.0);

    ASSERT_TRUE(Tap("AssistUI/AssistsButton"));
    ASSERT_TRUE(Tap(Panel + "HideButton"));
    ASSERT_TRUE(Tap("AssistUI/AssistsButton"));
    ASSERT_TRUE(Tap(Panel + "HideButton"));
    ASSERT_TRUE(Tap("AssistUI/IconButton"));
    // Each opening sends one event, the second opening of the same window included, and the two
    // closings send none.
    EXPECT_EQ(portal.sent, (std::vector<std::string>{"open_assistant_screen", "open_assistant_screen",
                                                     "open_icons_screen"}));
}

}  // namespace
