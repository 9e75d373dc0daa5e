#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "level/Level.h"
#include "level/clients/Client.h"
#include "level/clients/ClientsGroup.h"
#include "level/cooking/FoodSlot.h"
#include "scenes/GameSession.h"
#include "scenes/views/UiViews.h"

namespace {

using namespace Zuzuvidi;

std::unique_ptr<GameSession> NewSession(SessionOptions options = {}) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return session;
}

TEST(LevelScene, TheMapOpensTheFirstLevelOfTheFirstTruckWithItsStartScreen) {
    auto session = NewSession();
    ASSERT_TRUE(session);
    session->Start();
    session->Advance(0.2);
    auto& scene = session->World().ActiveScene();
    EXPECT_EQ(scene.Name(), "Restaurant1");
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->HasConfig());
    EXPECT_EQ(level->LevelNum(), 0);
    EXPECT_EQ(level->State(), LevelState::Paused);
    auto* start = scene.FindObject("StartScreen");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->ActiveInHierarchy());
    // Locked sources of level 1 are hidden; the patty and the bun are there.
    EXPECT_TRUE(scene.FindObject("SourceRawMainDish")->ActiveSelf());
    EXPECT_TRUE(scene.FindObject("SourceMainDish")->ActiveSelf());
    EXPECT_FALSE(scene.FindObject("SourceMainUp1")->ActiveSelf());
}

TEST(LevelScene, ATapOnTheStartScreenStartsTheLevelAndClientsCome) {
    auto session = NewSession();
    session->Start();
    session->Advance(0.2);
    session->Input().InjectTap({640, 360});
    session->Advance(0.1);
    auto& scene = session->World().ActiveScene();
    auto* level = scene.FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->State(), LevelState::Playing);
    EXPECT_EQ(session->World().GetTime().TimeScale(), 1.0f);
    session->Advance(6.0);  // walkers come in from the edges
    auto* group = scene.FindObjectOfType<ClientsGroup>();
    ASSERT_NE(group, nullptr);
    int waiting = 0;
    for (auto* client : group->Clients()) {
        waiting += client->IsWaiting() ? 1 : 0;
    }
    EXPECT_GE(waiting, 1);
}

}  // namespace
