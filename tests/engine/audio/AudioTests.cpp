/*
 * Checks mixer levels and clip playback against a silent backend that records voices instead of
 * making sound. A source plays through the backend bound in the project container, takes its
 * length from the catalogue and its gain from its mixer group. Tests advance the world's time,
 * then compare the source's own state with the voice the backend holds. Gains are linear, computed
 * from decibels as 10^(dB/20).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// The world is declared last and so destroyed first, while the backend, catalogue and mixer that
// its sources refer to still exist.
struct AudioWorld {
    AudioWorld() : mixer(AudioMixer::CreateGameMixer(-5.0f, -3.0f, 0.0f, -10.0f)) {
        // Bound before any source is created, so every source in these tests finds the silent
        // backend and the clip lengths.
        world.World().ProjectContainer().Bind<AudioBackend>(backend);
        world.World().ProjectContainer().Bind(catalogue);
        catalogue.SetLength("ding", 0.5);
        catalogue.SetLength("music_loop", 8.0);
    }
    AudioSource& Source(const char* clip, const char* group, bool loop = false) {
        auto& source = world.Create(clip).AddComponent<AudioSource>();
        source.SetClip(clip);
        source.SetLoop(loop);
        source.SetOutputGroup(mixer->FindGroup(group));
        return source;
    }
    // Valid only while the source has a live voice: the backend's Find returns null for a stopped
    // one, and the result is dereferenced unchecked.
    float Gain(const AudioSource& source) const { return backend.Find(source.Voice())->gain; }

    SilentAudioBackend backend;
    AudioClipCatalogue catalogue;
    std::unique_ptr<AudioMixer> mixer;
    TestWorld world;
};

TEST(AudioMixer, MinusEightySilencesItsGroupAndClearingRestoresTheAuthoredValue) {
    AudioWorld audio;
    auto& music = audio.Source("music_loop", "Music", true);
    auto& click = audio.Source("ding", "UI");
    music.SetVolume(0.5f);
    music.Play();
    click.Play();
    // Source volume and group level multiply: 0.5 times 10^(-5/20), about 0.562, gives about
    // 0.281.
    EXPECT_NEAR(audio.Gain(music), 0.5f * std::pow(10.0f, -5.0f / 20.0f), 1e-6);

    ASSERT_TRUE(audio.mixer->SetFloat("MusicVol", -80.0f));
    // The voice is already playing, so a frame is run for the new level to reach it.
    audio.world.Frames(1);
    // Exactly zero: the plain formula would give 0.0001 at -80 dB, so the bottom of the range is
    // treated as true silence.
    EXPECT_FLOAT_EQ(audio.Gain(music), 0.0f);
    EXPECT_NEAR(audio.Gain(click), std::pow(10.0f, -3.0f / 20.0f), 1e-6);  // other groups as they were
    EXPECT_TRUE(music.IsPlaying());                                        // silent, not stopped

    ASSERT_TRUE(audio.mixer->ClearFloat("MusicVol"));
    EXPECT_EQ(audio.mixer->GetFloat("MusicVol"), -5.0f);
    audio.world.Frames(1);
    EXPECT_NEAR(audio.Gain(music), 0.5f * std::pow(10.0f, -5.0f / 20.0f), 1e-6);

    // Below −80 is silence too; the master scales every group.
    audio.mixer->SetFloat("UIVol", -200.0f);
    // The value is clamped when set, so reading it back gives -80 and not the -200 passed in.
    EXPECT_EQ(audio.mixer->GetFloat("UIVol"), -80.0f);
    EXPECT_FLOAT_EQ(audio.mixer->FindGroup("UI")->EffectiveGain(), 0.0f);
}

TEST(AudioMixer, OnlyExposedParametersCanBeSetAndGroupsAreFoundByPath) {
    auto mixer = AudioMixer::CreateGameMixer();
    float value = 1.0f;
    EXPECT_FALSE(mixer->SetFloat("MasterVol", -10.0f));
    EXPECT_FALSE(mixer->GetFloat("MasterVol", value));
    EXPECT_FALSE(mixer->GetFloat("MasterVol").has_value());
    EXPECT_EQ(mixer->ParameterNames(),
              (std::vector<std::string>{"MusicVol", "UIVol", "KitchenVol", "AmbientVol"}));
    ASSERT_EQ(mixer->FindMatchingGroups("Kitchen").size(), 1u);
    EXPECT_EQ(mixer->FindMatchingGroups("Kitchen")[0]->Path(), "Master/Kitchen");
    // Matching works on the path, and every path starts with "Master": the master itself and its
    // four child groups make five.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 5u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Voices").empty());
}

TEST(AudioMixer, AMixerFromContentKeepsItsAuthoredLevels) {
    ContentErrors errors;
    auto mixer = AudioMixer::Parse(R"({"name": "GameMixer", "master": -2, "groups": [
        {"name": "Music", "volume": -5, "exposeAs": "MusicVol"},
        {"name": "Sounds"},
        {"name": "Kitchen", "parent": "Sounds", "volume": -1, "exposeAs": "KitchenVol"}]})",
                                   "audio/mixer.json", errors);
    ASSERT_NE(mixer, nullptr) << errors.All().front().ToString();
    EXPECT_EQ(mixer->AuthoredValue("MusicVol"), -5.0f);
    EXPECT_EQ(mixer->FindGroup("Kitchen")->Path(), "Master/Sounds/Kitchen");
    // Levels add up along the parents: -2 from the master, 0 from Sounds, which gives no volume,
    // and -1 from Kitchen make -3 dB.
    EXPECT_NEAR(mixer->FindGroup("Kitchen")->EffectiveGain(), std::pow(10.0f, -3.0f / 20.0f), 1e-6);
    mixer->SetFloat("KitchenVol", -80);
    mixer->ClearFloat("KitchenVol");
    EXPECT_EQ(mixer->GetFloat("KitchenVol"), -1.0f);

    struct Case {
        const char* json;
        const char* error;
    };
    // A parent must be listed before its children, volumes stay within -80 to 20, exposed names
    // are unique and a group must be named.
    const std::vector<Case> cases = {
        {R"({"groups": [{"name": "UI", "parent": "Sounds"}]})",
         "groups[0].parent: no earlier group named \"Sounds\""},
        {R"({"groups": [{"name": "UI", "volume": -90}]})",
         "groups[0].volume: expected decibels from -80 to 20"},
        {R"({"groups": [{"name": "A", "exposeAs": "V"}, {"name": "B", "exposeAs": "V"}]})",
         "groups[1].exposeAs: a second parameter named \"V\""},
        {R"({"groups": [{"volume": 0}]})", "groups[0].name: a group needs a name"},
    };
    for (const auto& c : cases) {
        ContentErrors faults("Audio");
        EXPECT_EQ(AudioMixer::Parse(c.json, "audio/mixer.json", faults), nullptr) << c.json;
        ASSERT_FALSE(faults.Empty()) << c.json;
        EXPECT_NE(faults.All().front().ToString().find(c.error), std::string::npos)
            << faults.All().front().ToString();
    }
}

TEST(AudioSource, AOnceClipEndsAfterItsLengthAndPauseHoldsItsPlace) {
    AudioWorld audio;
    auto& ding = audio.Source("ding", "Kitchen");
    ding.Play();
    // Kept so that the backend can be asked about this very voice after the clip has ended.
    const auto voice = ding.Voice();
    audio.world.Advance(0.3);
    EXPECT_TRUE(ding.IsPlaying());
    ding.Pause();
    EXPECT_TRUE(audio.backend.Find(voice)->paused);
    audio.world.Advance(1.0);  // paused: no time passes for the clip
    EXPECT_FALSE(ding.IsPlaying());
    EXPECT_TRUE(ding.IsPaused());
    ding.UnPause();
    // Played time is now 0.3 + 0.1 = 0.4 of the 0.5 seconds; the next 0.2 takes it past the end.
    // Had the pause counted, the clip would be over already.
    audio.world.Advance(0.1);
    EXPECT_TRUE(ding.IsPlaying());
    audio.world.Advance(0.2);
    EXPECT_FALSE(ding.IsPlaying());
    EXPECT_EQ(audio.backend.Find(voice), nullptr);  // the voice was stopped

    // Sound runs on real time: a frozen game does not hold a clip.
    audio.world.Time().SetTimeScale(0.0f);
    ding.Play();
    audio.world.Advance(0.6);
    EXPECT_FALSE(ding.IsPlaying());

    auto& music = audio.Source("music_loop", "Music", true);
    music.Play();
    // Two and a half times the 8 second length, so a clip that did not loop would have ended.
    audio.world.Advance(20.0);
    EXPECT_TRUE(music.IsPlaying());
    music.GetGameObject().SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
    music.Play();  // inactive: refused
    EXPECT_FALSE(music.IsPlaying());
    // One for each Play on the source: resuming from pause continues the old voice and does not
    // start another.
    EXPECT_EQ(audio.backend.PlayCount("ding"), 2);
    // The Play on the inactive object never reached the backend.
    EXPECT_EQ(audio.backend.PlayCount("music_loop"), 1);
    EXPECT_TRUE(audio.backend.Voices().empty());
}

}  // namespace
