#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudio.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

const std::filesystem::path AudioRoot = std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "audio";

TEST(SdlAudio, EveryGeneratedSoundLoadsOnTheDummyDriver) {
    SdlAudio audio(AudioRoot);
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.UsingDummyDriver());
    for (const char* clip : {"tap", "sizzle_loop", "ding", "coin", "burn", "win", "lose", "music_loop"}) {
        EXPECT_TRUE(audio.Preload(clip)) << clip;
    }
}

TEST(SdlAudio, VoicesPlayPauseStopAndStaleIdsTouchNothing) {
    SdlAudio audio(AudioRoot, 1);  // one channel: the second sound takes the first one's channel
    const SdlAudio::VoiceId music = audio.Play("music_loop", 0.5f, true);
    ASSERT_NE(music, SdlAudio::NoVoice);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Pause(music);
    EXPECT_TRUE(audio.IsPaused(music));
    audio.Resume(music);
    EXPECT_FALSE(audio.IsPaused(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));

    const SdlAudio::VoiceId sizzle = audio.Play("sizzle_loop", 1.0f, true);
    ASSERT_NE(sizzle, SdlAudio::NoVoice);
    EXPECT_NE(sizzle, music);
    audio.Stop(music);  // stale: the sizzle on the same channel keeps playing
    EXPECT_TRUE(audio.IsPlaying(sizzle));
    audio.StopAll();
    EXPECT_FALSE(audio.IsPlaying(sizzle));
}

// The device opens on its own thread; whatever is asked of the audio first waits for it, so the first sound
// of a run is never lost, and an audio dropped before any use still closes its device.
TEST(SdlAudio, TheFirstCallWaitsForTheDeviceOpenedInTheBackground) {
    {
        SdlAudio audio(AudioRoot);
        const SdlAudio::VoiceId first = audio.Play("sizzle_loop", 1.0f, true);
        ASSERT_NE(first, SdlAudio::NoVoice);
        EXPECT_TRUE(audio.IsPlaying(first));
    }
    {
        SdlAudio audio(AudioRoot);
        audio.PauseAll(true);
        EXPECT_TRUE(audio.IsOpen());
    }
    { SdlAudio unused(AudioRoot); }
    SdlAudio again(AudioRoot);
    EXPECT_TRUE(again.IsOpen());
}

// A start's first frames do not wait for the device: what they play is kept, with what they do to it
// meanwhile, and starts once the device is open.
TEST(SdlAudio, VoicesStartedWhileTheDeviceOpensStartOnceItIsOpen) {
    std::promise<void> release;
    std::shared_future<void> opening = release.get_future().share();
    SdlAudio audio(AudioRoot, 8, [opening] { opening.wait(); });
    const SdlAudio::VoiceId music = audio.Play("music_loop", 0.5f, true);
    const SdlAudio::VoiceId sizzle = audio.Play("sizzle_loop", 1.0f, true);
    const SdlAudio::VoiceId stopped = audio.Play("sizzle_loop", 1.0f, true);
    EXPECT_EQ(audio.Play("no_such_sound", 1.0f, false), SdlAudio::NoVoice);
    ASSERT_NE(music, SdlAudio::NoVoice);
    ASSERT_NE(sizzle, SdlAudio::NoVoice);
    audio.Pause(music);
    audio.SetGain(sizzle, 0.25f);
    audio.Stop(stopped);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPaused(music));

    release.set_value();
    ASSERT_TRUE(audio.IsOpen());
    World world;
    audio.BeginFrame(world);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPaused(music));
    EXPECT_TRUE(audio.IsPlaying(sizzle));
    EXPECT_FALSE(audio.IsPaused(sizzle));
    EXPECT_FALSE(audio.IsPlaying(stopped));
    audio.Resume(music);
    EXPECT_FALSE(audio.IsPaused(music));
}

TEST(SdlAudio, MissingOrBadClipsAreReportedOnceAndPlayNothing) {
    CapturingLogSink log;
    SdlAudio audio(AudioRoot);
    EXPECT_EQ(audio.Play("no_such_sound", 1.0f, false), SdlAudio::NoVoice);
    EXPECT_EQ(audio.Play("no_such_sound", 1.0f, false), SdlAudio::NoVoice);
    EXPECT_EQ(audio.Play("../../etc/passwd", 1.0f, false), SdlAudio::NoVoice);
    EXPECT_EQ(log.Count("Audio: missing sound \"no_such_sound\""), 1);
    EXPECT_EQ(log.Count("Audio: bad clip name \"../../etc/passwd\""), 1);
}

TEST(SdlAudio, AnUnusableDriverFallsBackToTheDummyOne) {
    CapturingLogSink log;
    setenv("SDL_AUDIODRIVER", "zz_no_such_driver", 1);
    {
        SdlAudio audio(AudioRoot);
        EXPECT_TRUE(audio.IsOpen());
        EXPECT_TRUE(audio.UsingDummyDriver());
        EXPECT_NE(audio.Play("tap", 1.0f, false), SdlAudio::NoVoice);
    }
    EXPECT_TRUE(log.Contains("Audio: cannot open a sound device"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudio, TheCatalogueKnowsEachClipsLength) {
    AudioClipCatalogue catalogue;
    SdlAudio::FillClipCatalogue(catalogue, AudioRoot);
    ASSERT_TRUE(catalogue.Length("music_loop").has_value());
    EXPECT_NEAR(*catalogue.Length("music_loop"), 4.0, 0.01);  // two bars of eighth notes at 120 a minute
    ASSERT_TRUE(catalogue.Length("tap").has_value());
    EXPECT_NEAR(*catalogue.Length("tap"), 0.06, 0.005);
    EXPECT_FALSE(catalogue.Has("no_such_sound"));
}

TEST(SdlAudio, GainMapsOntoTheMixerVolume) {
    struct Case {
        float gain;
        int volume;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{-1.0f, 0}, Case{0.5f, 64}, Case{1.0f, 128}, Case{3.0f, 128}}) {
        EXPECT_EQ(SdlAudio::ToMixerVolume(c.gain), c.volume) << c.gain;
    }
}

}  // namespace
