/*
 * Checks the tutorials shown on the map, with TutorialWalk opening the map at a given level and
 * FollowPrompt acting on whatever the current step asks for. The shipped content drives the first
 * two tests, so a tutorial added to the data is covered without new code. The other two use the
 * maps of levels 2 and 3 to check when completion is recorded and what a running step holds back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "meta/tutorial/MapTutorialController.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/tutorial/TutorialWalk.h"
#include "services/localization/LocalizationManager.h"
#include "support/ErrorLines.h"

namespace {

using namespace Zuzuvidi;
using ::Testing::ErrorLines;

TEST(MapTutorial, EveryShippedMapTutorialIsLedThroughByItsPromptsToItsEnd) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().map) {
        SCOPED_TRACE(data.name);
        // Created before the map opens, so errors logged while opening it count as well.
        ErrorLines logged;
        auto session = TutorialWalk::OpenMap(data.levelNum);
        auto& tutorial = TutorialWalk::MapController(*session);
        ASSERT_TRUE(tutorial.IsRunning());
        EXPECT_EQ(tutorial.CurrentConfig()->Name(), data.name);
        int taps = 0;
        // Stops when the tutorial ends, when there is no prompt to follow, or after 20 taps, so a
        // step that never moves on fails below instead of looping forever.
        while (tutorial.IsRunning() && taps < 20 && TutorialWalk::FollowPrompt(*session)) {
            ++taps;
        }
        EXPECT_FALSE(tutorial.IsRunning()) << "stuck at step " << tutorial.CurrentIndex();
        EXPECT_TRUE(session->Progress().IsMapTutorComplete(1, data.levelNum));
        EXPECT_TRUE(logged.lines.empty()) << logged.lines.front();
    }
}

TEST(MapTutorial, TheFirstLineOfEveryMapTutorialIsShownInWordsNotAsItsKey) {
    // A map tutorial starts on the map's first frame, which may come before the text table is in place.
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().map) {
        SCOPED_TRACE(data.name);
        auto session = TutorialWalk::OpenMap(data.levelNum);
        auto& tutorial = TutorialWalk::MapController(*session);
        ASSERT_TRUE(tutorial.IsRunning());
        ASSERT_NE(tutorial._textPanel, nullptr);
        const std::string& key = data.steps.at(static_cast<std::size_t>(tutorial.CurrentIndex())).key;
        ASSERT_FALSE(key.empty());
        const std::string words = session->Localization().GetString(key);
        // A missing entry would come back as the key itself, and the comparison below could then
        // pass with the raw key on screen.
        ASSERT_NE(words, key) << "the English table has no " << key;
        EXPECT_EQ(tutorial._textPanel->ShownText(), words);
    }
}

// The record is already stored while the tutorial still runs, so leaving before the last line does
// not lose it.
TEST(MapTutorial, ChoosingTheAssistantRecordsTheTutorialBeforeItsLastLine) {
    auto session = TutorialWalk::OpenMap(2);
    auto& tutorial = TutorialWalk::MapController(*session);
    ASSERT_TRUE(tutorial.IsRunning());
    ASSERT_EQ(tutorial.CurrentConfig()->Name(), "Assistant");
    ASSERT_TRUE(TutorialWalk::FollowPrompt(*session));  // the assistants' button
    ASSERT_TRUE(TutorialWalk::FollowPrompt(*session));  // take one along
    EXPECT_TRUE(tutorial.IsRunning());
    EXPECT_NE(session->Progress().GetCurrentAssist(), GlimbleAssist::None);
    EXPECT_EQ(session->Store().GetInt("MapTutor1_2", 0), 1);
}

TEST(MapTutorial, AStepThatBlocksTheMapHoldsBackTheBriefingARestartWouldReopen) {
    auto session = TutorialWalk::OpenMap(3);
    auto& tutorial = TutorialWalk::MapController(*session);
    ASSERT_TRUE(tutorial.IsRunning());
    EXPECT_TRUE(tutorial.IsActiveStep());
    EXPECT_EQ(UI::OpenWindowNamed(session->World().ActiveScene(), "BriefingWindow"), nullptr);
    // A completed tutorial stays so when the map opens again.
    tutorial.ForceFinishTutor();
    session->LoadMap();
    session->Advance(1.0);
    // Asks for the controller again because loading the map replaced the scene that held the first
    // one.
    EXPECT_FALSE(TutorialWalk::MapController(*session).IsRunning());
}

}  // namespace
