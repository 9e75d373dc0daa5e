// What a player hears over a whole level, read from the recording audio backend: the grill's sizzle loop is
// heard exactly while a patty cooks and play goes on; music and ambience pause with the level and stop when
// it is lost, and the music waits while an advert is on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "scenes/views/LevelSounds.h"
#include "services/ads/KorvaneAdsController.h"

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

// Once play has gone on for a while, pauses and resumes the level and shows and closes an advert, noting
// what music and ambience do at each step.
class InterruptionProbe : public Engine::Component {
public:
    const Engine::SilentAudioBackend* audio = nullptr;
    Level* level = nullptr;
    KorvaneAdsController* ads = nullptr;
    std::vector<std::string> heard;

    void LateUpdate() override {
        if (level->State() != LevelState::Playing || ++_playingFrames != 120) {
            return;
        }
        Note("playing");
        level->Pause();
        Note("level paused");
        level->UnPause();
        Note("level resumed");
        ads->OnAdDisplayed.Invoke();
        Note("advert shown");
        ads->OnAdClosed.Invoke();
        Note("advert closed");
    }

private:
    void Note(const char* moment) {
        heard.push_back(std::string(moment) + ": music " + State(Views::LevelSounds::MusicClip) +
                        ", ambience " + State(Views::LevelSounds::AmbientClip));
    }
    std::string State(const char* clip) const {
        const auto* voice = audio->FindClip(clip);
        return voice == nullptr ? "silent" : voice->paused ? "paused" : "on";
    }
    int _playingFrames = 0;
};

// A run over the recording backend, started into its first level (optionally at another level number).
struct LevelSession {
    Engine::FakeWallClock clock;
    Engine::SilentAudioBackend audio;
    std::unique_ptr<GameSession> session;
    Level* level = nullptr;

    bool Start(int levelIndex = 0) {
        SessionOptions options;
        options.clock = &clock;
        options.audio = &audio;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        if (!session) {
            ADD_FAILURE() << errors.ToString();
            return false;
        }
        session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), levelIndex);
        session->Start();
        return Bot::TickUntil(*session, 10.0,
                              [&] { return (level = Bot::CurrentLevel(*session)) != nullptr; });
    }
    Engine::Scene& Scene() { return session->World().ActiveScene(); }
};

TEST(LevelSounds, TheGrillSizzlesExactlyWhileAPattyCooks) {
    LevelSession run;
    ASSERT_TRUE(run.Start(2));  // level 3: patties and drinks
    auto& audio = run.audio;
    auto* level = run.level;
    auto& scene = run.Scene();
    auto& probe = scene.CreateObject("SizzleProbe").AddComponent<SizzleProbe>();
    probe.audio = &audio;
    probe.level = level;
    const auto* grill = scene.FindObject("Grill");
    ASSERT_NE(grill, nullptr);
    probe.grill = grill->GetComponent<SlotsGroup>();
    ASSERT_NE(probe.grill, nullptr);

    Bot::LevelBot bot(*Bot::ProfileNamed("good"), 7);
    const auto result = Bot::PlayLevel(*run.session, bot, Bot::RunLimits{});
    EXPECT_EQ(result.outcome, Bot::RunOutcome::Win) << result.error;
    EXPECT_EQ(probe.mismatchedFrames, 0);
    EXPECT_GE(probe.starts, 1);
    EXPECT_EQ(probe.stops, probe.starts);  // and silent again once the level is decided
}

TEST(LevelSounds, MusicAndAmbiencePauseWithTheLevelAndTheMusicWaitsForAnAdvert) {
    LevelSession run;
    ASSERT_TRUE(run.Start());
    auto& audio = run.audio;
    auto* level = run.level;
    auto& scene = run.Scene();
    auto& probe = scene.CreateObject("InterruptionProbe").AddComponent<InterruptionProbe>();
    probe.audio = &audio;
    probe.level = level;
    probe.ads = &scene.GetContainer().Get<KorvaneAdsController>();

    Bot::LevelBot bot(*Bot::ProfileNamed("idle"), 7);  // serves nobody, so the level is lost
    const auto result = Bot::PlayLevel(*run.session, bot, Bot::RunLimits{});
    EXPECT_EQ(result.outcome, Bot::RunOutcome::Lose) << result.error;
    const std::vector<std::string> expected{
        "playing: music on, ambience on",       "level paused: music paused, ambience paused",
        "level resumed: music on, ambience on", "advert shown: music paused, ambience on",
        "advert closed: music on, ambience on",
    };
    EXPECT_EQ(probe.heard, expected);
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::MusicClip), nullptr);
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::AmbientClip), nullptr);
    EXPECT_EQ(audio.PlayCount(Views::LevelSounds::LoseClip), 1);
    EXPECT_EQ(audio.PlayCount(Views::LevelSounds::WinClip), 0);
}

}  // namespace
