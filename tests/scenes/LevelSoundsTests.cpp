// What a player hears over a whole level, read from the recording audio backend: the grill's sizzle loop is
// heard exactly while a patty cooks and play goes on, and the music waits while an advert is on screen;
// music and ambience pause with the level and stop when it is lost, and an advert that closes while the
// level is paused or decided leaves them so.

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
#include "engine/camera/Camera.h"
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

// Shows an advert after a few seconds of play and closes it two seconds later, marking where both fall in
// the recording.
class AdvertDuringPlay : public Engine::Component {
public:
    const Engine::SilentAudioBackend* audio = nullptr;
    const Level* level = nullptr;
    KorvaneAdsController* ads = nullptr;
    std::size_t shownAt = 0;
    std::size_t closedAt = 0;

    void LateUpdate() override {
        if (level->State() != LevelState::Playing) {
            return;
        }
        ++_playingFrames;
        if (_playingFrames == 300) {
            ads->OnAdDisplayed.Invoke();
            shownAt = audio->Records().size();
        } else if (_playingFrames == 420) {
            ads->OnAdClosed.Invoke();
            closedAt = audio->Records().size();
        }
    }

private:
    int _playingFrames = 0;
};

// The calls the recording holds for one clip, from record `from` up to `to`, as "Play", "Pause", ...
std::vector<std::string> CallsFor(const Engine::SilentAudioBackend& audio, const std::string& clip,
                                  std::size_t from, std::size_t to) {
    using Call = Engine::SilentAudioBackend::Call;
    std::vector<std::string> calls;
    const auto& records = audio.Records();
    for (std::size_t i = from; i < std::min(to, records.size()); ++i) {
        if (records[i].clip != clip || records[i].call == Call::SetGain) {
            continue;
        }
        static constexpr const char* Names[] = {"Play", "Stop", "Pause", "Resume"};
        calls.emplace_back(Names[static_cast<int>(records[i].call)]);
    }
    return calls;
}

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
        // A level paused while an advert is on screen keeps its music paused when the advert closes.
        ads->OnAdDisplayed.Invoke();
        level->Pause();
        ads->OnAdClosed.Invoke();
        Note("paused during an advert, advert closed");
        level->UnPause();
        Note("level resumed");
        // And a level resumed while the advert is still on screen waits for it to close.
        level->Pause();
        ads->OnAdDisplayed.Invoke();
        level->UnPause();
        Note("paused, advert shown, level resumed");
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

    bool Start(int levelIndex = 0, int restaurant = 1) {
        SessionOptions options;
        options.clock = &clock;
        options.audio = &audio;
        options.restaurant = restaurant;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        if (!session) {
            ADD_FAILURE() << errors.ToString();
            return false;
        }
        session->Store().SetInt(ProgressManager::LevelNum + std::to_string(restaurant), levelIndex);
        session->Start();
        return Bot::TickUntil(*session, 10.0,
                              [&] { return (level = Bot::CurrentLevel(*session)) != nullptr; });
    }
    Engine::Scene& Scene() { return session->World().ActiveScene(); }
};

// Each truck plays its own tune and its own stove's loop while a level runs.
TEST(LevelSounds, EachKitchenPlaysItsOwnTuneAndStoveLoop) {
    struct Kitchen {
        int restaurant;
        const char* music;
        const char* stove;  // the stove's source and its loop
        const char* source;
    };
    for (const Kitchen& kitchen : {Kitchen{1, "music_loop", "sizzle_loop", "SourceRawMainDish"},
                                   Kitchen{2, "music_loop_r2", "roller_loop", "SourceRawSecondDish"},
                                   Kitchen{3, "music_loop_r3", "iron_loop", "SourceRawMainDish"}}) {
        LevelSession run;
        ASSERT_TRUE(run.Start(0, kitchen.restaurant));
        run.session->Input().InjectTap({640, 360});  // past the start screen
        run.session->Advance(0.5);
        EXPECT_EQ(run.level->State(), LevelState::Playing) << kitchen.restaurant;
        const auto* music = run.audio.FindClip(kitchen.music);
        ASSERT_NE(music, nullptr) << kitchen.restaurant;
        EXPECT_FALSE(music->paused) << kitchen.restaurant;
        auto* source = run.Scene().FindObject(kitchen.source);
        ASSERT_NE(source, nullptr) << kitchen.restaurant;
        auto* camera = Engine::Camera::Main(run.session->World());
        run.session->Input().InjectTap(camera->WorldToScreenPoint(source->GetTransform().Position()));
        run.session->Advance(0.5);
        EXPECT_NE(run.audio.FindClip(kitchen.stove), nullptr) << kitchen.restaurant;
    }
}

TEST(LevelSounds, OneRecordingOfAWonLevelHasTheSizzleFollowCookingAndTheMusicWaitForAnAdvert) {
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
    auto& advert = scene.CreateObject("AdvertDuringPlay").AddComponent<AdvertDuringPlay>();
    advert.audio = &audio;
    advert.level = level;
    advert.ads = &scene.GetContainer().Get<KorvaneAdsController>();

    Bot::LevelBot bot(*Bot::ProfileNamed("good"), 7);
    const auto result = Bot::PlayLevel(*run.session, bot, Bot::RunLimits{});
    EXPECT_EQ(result.outcome, Bot::RunOutcome::Win) << result.error;
    EXPECT_EQ(probe.mismatchedFrames, 0);
    EXPECT_GE(probe.starts, 1);
    EXPECT_EQ(probe.stops, probe.starts);  // and silent again once the level is decided
    const auto sizzle = CallsFor(audio, "sizzle_loop", 0, audio.Records().size());
    EXPECT_EQ(std::count(sizzle.begin(), sizzle.end(), "Play"), probe.starts);
    EXPECT_EQ(std::count(sizzle.begin(), sizzle.end(), "Stop"), probe.stops);
    // Each slot rings when its dish is ready.
    EXPECT_GE(audio.PlayCount(Views::LevelSounds::CookedClip), result.dishes);

    // The music started with the level, paused for the advert alone, and stopped with the win.
    ASSERT_GT(advert.closedAt, advert.shownAt);
    const std::string music = Views::LevelSounds::MusicClip;
    EXPECT_EQ(CallsFor(audio, music, 0, advert.shownAt), (std::vector<std::string>{"Play", "Pause"}));
    EXPECT_EQ(CallsFor(audio, music, advert.shownAt, advert.closedAt), (std::vector<std::string>{"Resume"}));
    EXPECT_EQ(CallsFor(audio, music, advert.closedAt, audio.Records().size()),
              (std::vector<std::string>{"Stop"}));
    EXPECT_EQ(CallsFor(audio, Views::LevelSounds::AmbientClip, 0, audio.Records().size()),
              (std::vector<std::string>{"Play", "Stop"}));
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
        "playing: music on, ambience on",
        "level paused: music paused, ambience paused",
        "level resumed: music on, ambience on",
        "advert shown: music paused, ambience on",
        "advert closed: music on, ambience on",
        "paused during an advert, advert closed: music paused, ambience paused",
        "level resumed: music on, ambience on",
        "paused, advert shown, level resumed: music paused, ambience on",
        "advert closed: music on, ambience on",
    };
    EXPECT_EQ(probe.heard, expected);
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::MusicClip), nullptr);
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::AmbientClip), nullptr);
    EXPECT_EQ(audio.PlayCount(Views::LevelSounds::LoseClip), 1);
    EXPECT_EQ(audio.PlayCount(Views::LevelSounds::WinClip), 0);

    // An advert that closes after the loss leaves the music stopped; a continue bought with one starts the
    // ambience at once and the music once the advert has closed.
    auto& ads = *probe.ads;
    ads.OnAdDisplayed.Invoke();
    ads.OnAdClosed.Invoke();
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::MusicClip), nullptr);
    ads.OnAdDisplayed.Invoke();
    level->Continue();
    EXPECT_EQ(audio.FindClip(Views::LevelSounds::MusicClip), nullptr);
    EXPECT_NE(audio.FindClip(Views::LevelSounds::AmbientClip), nullptr);
    ads.OnAdClosed.Invoke();
    const auto* music = audio.FindClip(Views::LevelSounds::MusicClip);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->paused);
}

}  // namespace
