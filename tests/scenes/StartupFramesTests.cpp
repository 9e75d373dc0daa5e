// Which start-up frames the window holds back: the splash only passes on to the map, so its frames are held
// until the map is in place; the consent window a new player must answer is never held.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "scenes/GameSession.h"
#include "scenes/StartupScenes.h"
#include "services/consent/GDPRInit.h"
#include "services/scenes/SceneLoader.h"

namespace {

using namespace Zuzuvidi;

std::unique_ptr<GameSession> Launched(bool consentGiven) {
    Engine::ContentErrors errors;
    auto session = GameSession::Create({}, errors);
    EXPECT_TRUE(session) << errors.ToString();
    if (session && consentGiven) {
        session->Store().SetInt(std::string(GDPRInit::PrivacyPolicyKey), 1);
    }
    if (session) {
        session->Launch();
    }
    return session;
}

TEST(StartupFrames, TheSplashHoldsFramesUntilTheMapIsInPlace) {
    auto session = Launched(true);
    ASSERT_TRUE(session);
    int heldFrames = 0;
    for (int frame = 0; frame < 120 && session->World().ActiveScene().Name() != SceneLoader::MapScene;
         ++frame) {
        session->Advance(1.0 / 60.0);
        const bool splash = session->World().ActiveScene().Name() == SplashScene;
        EXPECT_EQ(session->World().FramesHeld(), splash) << "frame " << frame;
        heldFrames += session->World().FramesHeld() ? 1 : 0;
    }
    EXPECT_EQ(session->World().ActiveScene().Name(), SceneLoader::MapScene);
    EXPECT_GT(heldFrames, 0);
    EXPECT_FALSE(session->World().FramesHeld());
}

TEST(StartupFrames, TheConsentWindowOfANewPlayerIsNotHeld) {
    auto session = Launched(false);
    ASSERT_TRUE(session);
    session->Advance(0.5);
    EXPECT_EQ(session->World().ActiveScene().Name(), ConsentScene);
    EXPECT_FALSE(session->World().FramesHeld());
}

}  // namespace
