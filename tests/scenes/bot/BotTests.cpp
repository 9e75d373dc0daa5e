// The bot plays real level scenes through the input layer only: its taps are dispatched by Input onto the
// kitchen's touch areas, and a level it plays ends the way the judge decides.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/time/WallClock.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::Bot;

struct Played {
    RunResult result;
    int dispatched = 0;
    int onTouchAreas = 0;
};

Played Play(const std::string& profile, int levelNum, std::uint64_t seed, int screenWidth = 1280,
            int screenHeight = 720, const std::function<void(GameSession&)>& afterStart = {}) {
    static const Engine::FakeWallClock clock;
    SessionOptions options;
    options.seed = seed;
    options.clock = &clock;
    options.screenWidth = screenWidth;
    options.screenHeight = screenHeight;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    EXPECT_TRUE(session) << errors.ToString();
    Played played;
    if (!session) {
        return played;
    }
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelNum - 1);
    session->Start();
    if (afterStart) {
        afterStart(*session);
    }
    Engine::Subscription taps = session->Input().TapDispatched.Subscribe([&](const Engine::TapResult& tap) {
        ++played.dispatched;
        played.onTouchAreas += tap.touchArea != nullptr ? 1 : 0;
    });
    LevelBot bot(*ProfileNamed(profile), seed * 31 + 7);
    played.result = PlayLevel(*session, bot, RunLimits{});
    return played;
}

TEST(Bot, ProfilesAreKnownByName) {
    for (const auto& name : ProfileNames()) {
        EXPECT_TRUE(ProfileNamed(name)) << name;
    }
    EXPECT_FALSE(ProfileNamed("lazy"));
    EXPECT_FALSE(ProfileNamed("idle")->taps);
}

TEST(Bot, TheGoodBotWinsByTappingTheKitchenThroughTheInput) {
    // Level 10: burgers with cheese and tomato, drinks with ice, and no burnt food allowed.
    const Played played = Play("good", 10, 3);
    EXPECT_TRUE(played.result.error.empty()) << played.result.error;
    EXPECT_EQ(played.result.outcome, RunOutcome::Win);
    EXPECT_EQ(played.result.level, 10);
    EXPECT_GE(played.result.goalCount, played.result.target);
    EXPECT_GT(played.result.taps, 20);
    // The start screen tap, then every tap of the bot, each on a kitchen object.
    EXPECT_EQ(played.dispatched, played.result.taps + 1);
    EXPECT_EQ(played.onTouchAreas, played.result.taps);
}

TEST(Bot, AnIdleBotNeverTapsAndLoses) {
    const Played played = Play("idle", 1, 3);
    EXPECT_EQ(played.result.outcome, RunOutcome::Lose);
    EXPECT_EQ(played.result.taps, 0);
    EXPECT_EQ(played.result.clientsServed, 0);
    EXPECT_EQ(played.dispatched, 1);  // the start screen only
}

TEST(Bot, TheSameSeedPlaysTheSameLevel) {
    const Played first = Play("casual", 6, 11);
    const Played second = Play("casual", 6, 11);
    EXPECT_EQ(first.result.outcome, second.result.outcome);
    EXPECT_EQ(first.result.money, second.result.money);
    EXPECT_EQ(first.result.frames, second.result.frames);
    EXPECT_EQ(first.result.taps, second.result.taps);
    EXPECT_EQ(first.result.likes, second.result.likes);
}

TEST(Bot, LevelsThatForbidTheTrashOrBurntFoodAreWonWithoutBreakingThem) {
    // 14: no trash; 23: no burnt food (a breach would lose at once).
    for (int levelNum : {14, 23}) {
        const Played played = Play("good", levelNum, 5);
        EXPECT_EQ(played.result.outcome, RunOutcome::Win) << "level " << levelNum;
    }
}

TEST(Bot, ATapAimedOffTheScreenStopsTheRunWithAnError) {
    // Every screen shape shows the whole kitchen, so the camera is pushed aside: the grill is now beyond the
    // left edge of the screen, where the bot still aims.
    const Played played = Play("good", 1, 3, 1280, 720, [](GameSession& session) {
        auto* camera = session.World().ActiveScene().FindObject("Main Camera");
        ASSERT_NE(camera, nullptr);
        camera->GetTransform().SetPosition({6.0f, 0.0f, -10.0f});
    });
    EXPECT_EQ(played.result.outcome, RunOutcome::Error);
    EXPECT_NE(played.result.error.find("outside the 1280x720 screen"), std::string::npos)
        << played.result.error;
    EXPECT_EQ(played.result.taps, played.onTouchAreas);  // the refused tap never reached the kitchen
}

TEST(Bot, AnUprightPhoneShowsTheWholeKitchenSoTheBotWinsThere) {
    const Played played = Play("good", 1, 3, 1080, 2400);
    EXPECT_EQ(played.result.outcome, RunOutcome::Win) << played.result.error;
}

TEST(Bot, ALostLevelNamesWhatRanOut) {
    struct Case {
        int level;
        LossCause cause;
        const char* why;
    };
    const Case cases[] = {
        {1, LossCause::Clients, "no clock: the last client leaves unserved"},
        {22, LossCause::Clock, "the clock ends before the queue does"},
        {19, LossCause::BonusGoal, "the first client who walks off breaks the no-unserved-client goal"},
    };
    for (const auto& c : cases) {
        const Played played = Play("idle", c.level, 3);
        EXPECT_EQ(played.result.outcome, RunOutcome::Lose) << c.why;
        EXPECT_EQ(played.result.lossCause, c.cause) << c.why;
    }
}

}  // namespace
