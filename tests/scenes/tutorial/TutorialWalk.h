#pragma once
// Playing a tutorial from a test: a new player's session at a screen size, the level start that begins a
// level's tutorial, the map that begins the map's, and following a prompt the way a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "meta/tutorial/MapTutorialController.h"
#include "meta/tutorial/TutorialController.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/TutorialGuide.h"

namespace Zuzuvidi::TutorialWalk {

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

// A new player: the tutorials run.
inline std::unique_ptr<GameSession> NewSession(int restaurant = 1, ScreenSize screen = {}) {
    SessionOptions options;
    options.tutorials = true;
    options.restaurant = restaurant;
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(errors.Empty()) << errors.ToString();
    return session;
}

// A new player whose next level is `levelNum` (from 1) of the restaurant.
inline std::unique_ptr<GameSession> NewSessionAt(int restaurant, int levelNum, ScreenSize screen = {}) {
    auto session = NewSession(restaurant, screen);
    session->Store().SetInt(ProgressManager::LevelNum + std::to_string(restaurant), levelNum - 1);
    return session;
}

// Opens the player's next level and taps its start screen, which starts the level's tutorial.
inline Tutorial::TutorialController& StartLevel(GameSession& session) {
    session.Start();
    session.Advance(0.2);
    session.Input().InjectTap({640, 360});
    session.Advance(0.5);
    auto* controller = session.World().ActiveScene().FindObjectOfType<Tutorial::TutorialController>(true);
    EXPECT_NE(controller, nullptr);
    return *controller;
}

// A player with this many levels of restaurant 1 won, on the map, meeting the map tutorials.
inline std::unique_ptr<GameSession> OpenMap(int levelsDone, ScreenSize screen = {}) {
    auto session = NewSession(1, screen);
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelsDone);
    session->LoadMap();
    session->Advance(1.0);
    return session;
}

inline Tutorial::MapTutorialController& MapController(GameSession& session) {
    auto* controller = session.World().ActiveScene().FindObjectOfType<Tutorial::MapTutorialController>(true);
    EXPECT_NE(controller, nullptr);
    return *controller;
}

// Taps what the tutorial's prompt shows, as a player would; false when it shows nothing to tap.
inline bool FollowPrompt(GameSession& session) {
    const auto prompt = Bot::ReadTutorialPrompt(session.World());
    if (prompt.kind != Bot::TutorialPrompt::Kind::Tap) {
        return false;
    }
    session.Input().InjectTap(prompt.point);
    session.Advance(0.6);
    return true;
}

}  // namespace Zuzuvidi::TutorialWalk
