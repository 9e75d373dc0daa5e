#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/World.h"
#include "level/Level.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/FoodSlot.h"
#include "meta/tutorial/BaseTutorialStep.h"
#include "meta/tutorial/TutorialController.h"
#include "meta/tutorial/TutorialData.h"
#include "scenes/GameContent.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/bot/TutorialGuide.h"
#include "scenes/tutorial/TutorialWalk.h"

// A newcomer who takes their time over every line and every prompt of a level's tutorial: the tutorial
// runs to its last step, the level is still being played when it ends, and a step whose client or dish is
// gone does not hold the tutorial.

namespace {

using namespace Zuzuvidi;

// How long the slow newcomer looks at each prompt before following it: longer than a client's patience.
constexpr double SlowReadingSeconds = 45.0;

// Follows the tutorial the way a slow player does: reads each prompt for a long while, then taps it; while
// the tutorial asks to wait, waits. The highest step reached.
int FollowSlowly(GameSession& session, const Tutorial::TutorialController& tutorial) {
    int reached = tutorial.CurrentIndex();
    for (int turn = 0; tutorial.IsRunning() && turn < 200; ++turn) {
        reached = std::max(reached, tutorial.CurrentIndex());
        if (Bot::ReadTutorialPrompt(session.World()).kind != Bot::TutorialPrompt::Kind::Tap) {
            session.Advance(1.0);
            continue;
        }
        session.Advance(SlowReadingSeconds);
        // Read again: the prompt may have moved while the player thought.
        const auto prompt = Bot::ReadTutorialPrompt(session.World());
        if (prompt.kind == Bot::TutorialPrompt::Kind::Tap) {
            session.Input().InjectTap(prompt.point);
            session.Advance(0.6);
        }
    }
    return reached;
}

TEST(SlowTutorial, ANewcomerWhoFollowsEveryTutorialOfTheTrucksSlowlyLosesNothingAndIsLedToItsEnd) {
    Engine::ContentErrors errors;
    const auto content = GameContent::LoadShared({}, errors);
    ASSERT_TRUE(content) << errors.ToString();
    for (const auto& data : content->Tutorials().levels) {
        if (data.restNum > 3) {
            continue;  // the adventure has levels of its own
        }
        SCOPED_TRACE(data.name);
        auto session = TutorialWalk::NewSessionAt(data.restNum, data.levelNum);
        auto& tutorial = TutorialWalk::StartLevel(*session);
        ASSERT_TRUE(tutorial.IsRunning());
        const int reached = FollowSlowly(*session, tutorial);
        EXPECT_FALSE(tutorial.IsRunning()) << "left waiting at step " << tutorial.CurrentIndex();
        EXPECT_EQ(reached, static_cast<int>(data.steps.size()) - 1) << "the tutorial was cut short";
        const auto* level = session->World().ActiveScene().FindObjectOfType<Level>(true);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->InProgress()) << "the level was decided inside its tutorial";
        EXPECT_FALSE(level->TimeIsOver());
        const auto* clients = session->World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
        ASSERT_NE(clients, nullptr);
        for (const Client* client : clients->Clients()) {
            if (client->IsWaiting()) {
                EXPECT_GT(client->Progress(), 0.5f) << client->Name() << " waited out the tutorial";
            }
        }
    }
}

// Follows the first level's prompts briskly up to its serve step.
void ReachTheServeStep(GameSession& session, const Tutorial::TutorialController& tutorial) {
    for (int turn = 0; turn < 100 && tutorial.IsRunning(); ++turn) {
        const auto* step = tutorial.CurrentStep();
        if (step != nullptr && std::string(step->TypeName()) == "SendFoodStep") {
            return;
        }
        if (!TutorialWalk::FollowPrompt(session)) {
            session.Advance(0.5);
        }
    }
    FAIL() << "the first level's tutorial never asked to serve";
}

TEST(SlowTutorial, AServeStepMovesOnWhenItsDishCanNoLongerBeServed) {
    struct Case {
        const char* what;
        void (*happen)(GameSession&);
    };
    const Case cases[]{
        {"every client who wanted it walked off",
         [](GameSession& session) {
             auto* clients = session.World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
             ASSERT_NE(clients, nullptr);
             for (Client* client : clients->Clients()) {
                 if (!client->Order().empty()) {
                     client->GoAway();
                 }
             }
         }},
        {"the dish went to the trash",
         [](GameSession& session) {
             auto* slot = Bot::FindSceneObject(session.World(), "TableSlot1");
             ASSERT_NE(slot, nullptr);
             slot->GetComponent<FoodSlot>()->MoveToTrash();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = TutorialWalk::NewSession(1);
        auto& tutorial = TutorialWalk::StartLevel(*session);
        ReachTheServeStep(*session, tutorial);
        const int serveStep = tutorial.CurrentIndex();
        c.happen(*session);
        session->Advance(0.1);
        EXPECT_GT(tutorial.CurrentIndex(), serveStep);
        // What follows still leads to the end.
        for (int taps = 0; tutorial.IsRunning() && taps < 10 && TutorialWalk::FollowPrompt(*session);
             ++taps) {
        }
        EXPECT_FALSE(tutorial.IsRunning());
    }
}

TEST(SlowTutorial, AClientStepMovesOnOnceNoClientOfItsKindCanStillCome) {
    // The first level's three clients are all regular ones; the step waits for a kind that never comes.
    auto session = TutorialWalk::NewSession(1);
    session->Start();
    session->Advance(0.2);
    auto* tutorial = session->World().ActiveScene().FindObjectOfType<Tutorial::TutorialController>(true);
    ASSERT_NE(tutorial, nullptr);
    Tutorial::TutorialConfigData config;
    config.name = "WaitsForATumblo";
    config.steps.resize(2);
    config.steps[0].type = "WaitClientStep";
    config.steps[0].clientType = Optional<ClientType>(ClientType::Tumblo);
    config.steps[1].type = "TextStep";
    config.steps[1].key = "tutor_r1_l1_go";
    config.steps[1].isPaused = true;
    tutorial->_tutorialConfigs.clear();
    tutorial->_tutorialConfigs.push_back(std::make_unique<Tutorial::TutorialConfig>(config));
    session->Input().InjectTap({640, 360});  // the start screen
    session->Advance(0.5);
    ASSERT_TRUE(tutorial->IsRunning());
    const auto* clients = session->World().ActiveScene().FindObjectOfType<ClientsGroup>(true);
    ASSERT_NE(clients, nullptr);
    const auto anyWaiting = [clients] {
        return std::any_of(clients->Clients().begin(), clients->Clients().end(),
                           [](const Client* client) { return client->IsWaiting(); });
    };
    for (int frame = 0; frame < 600 && !anyWaiting(); ++frame) {
        session->Advance(0.05);
    }
    ASSERT_TRUE(anyWaiting());
    EXPECT_EQ(tutorial->CurrentIndex(), 0) << "moved on while more clients were still to come";
    for (int second = 0; second < 60 && tutorial->CurrentIndex() == 0; ++second) {
        session->Advance(1.0);
    }
    EXPECT_EQ(tutorial->CurrentIndex(), 1) << "still waiting after the level's last client came";
    EXPECT_TRUE(clients->NoClients());
}

}  // namespace
