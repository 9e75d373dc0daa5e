// What a player hears over a whole level, read from the recording audio backend: the grill's sizzle loop is
// heard exactly while a patty cooks and play goes on.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/time/WallClock.h"
#include "level/Level.h"
#include "level/cooking/FoodSlot.h"
#include "level/cooking/SlotsGroup.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"

namespace {

using namespace Zuzuvidi;

// Compares, at the end of every frame, whether the grill cooks with whether its loop is heard.
class SizzleProbe : public Engine::Component {
public:
    const Engine::SilentAudioBackend* audio = nullptr;
    const SlotsGroup* grill = nullptr;
    const Level* level = nullptr;
    int mismatchedFrames = 0;
    int starts = 0;
    int stops = 0;

    void LateUpdate() override {
        const auto& slots = grill->_foodSlots;
        const bool cooking =
            std::any_of(slots.begin(), slots.end(), [](const FoodSlot* s) { return s->IsCooking(); });
        const bool expected = cooking && level->State() == LevelState::Playing;
        const auto* voice = audio->FindClip("sizzle_loop");
        const bool heard = voice != nullptr && !voice->paused;
        mismatchedFrames += expected != heard ? 1 : 0;
        starts += heard && !_heard ? 1 : 0;
        stops += !heard && _heard ? 1 : 0;
        _heard = heard;
    }

private:
    bool _heard = false;
};

TEST(LevelSounds, TheGrillSizzlesExactlyWhileAPattyCooks) {
    static const Engine::FakeWallClock clock;
    Engine::SilentAudioBackend audio;
    SessionOptions options;
    options.clock = &clock;
    options.audio = &audio;
    Engine::ContentErrors errors;
    auto session = GameSession::Create(options, errors);
    ASSERT_TRUE(session) << errors.ToString();
    session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), 2);  // level 3: patties and drinks
    session->Start();
    Level* level = nullptr;
    ASSERT_TRUE(
        Bot::TickUntil(*session, 10.0, [&] { return (level = Bot::CurrentLevel(*session)) != nullptr; }));
    auto& scene = session->World().ActiveScene();
    auto& probe = scene.CreateObject("SizzleProbe").AddComponent<SizzleProbe>();
    probe.audio = &audio;
    probe.level = level;
    const auto* grill = scene.FindObject("Grill");
    ASSERT_NE(grill, nullptr);
    probe.grill = grill->GetComponent<SlotsGroup>();
    ASSERT_NE(probe.grill, nullptr);

    Bot::LevelBot bot(*Bot::ProfileNamed("good"), 7);
    const auto result = Bot::PlayLevel(*session, bot, Bot::RunLimits{});
    EXPECT_EQ(result.outcome, Bot::RunOutcome::Win) << result.error;
    EXPECT_EQ(probe.mismatchedFrames, 0);
    EXPECT_GE(probe.starts, 1);
    EXPECT_EQ(probe.stops, probe.starts);  // and silent again once the level is decided
}

}  // namespace
