#pragma once
// Sound for the window build: SDL_mixer voices playing WAV clips from content/audio/ (clip "tap" is
// content/audio/tap.wav, loaded once). When no sound device can be opened, SDL's dummy driver is used so the
// game runs the same, silently; when even that fails every call is a no-op. Opening a device can take a tenth
// of a second (drivers are probed in turn), so it is opened on a thread of its own while the game starts.
// Voices started meanwhile are kept and start once the device is open (at the next call, or the next frame of
// a world that has the audio as a frame system), so a start's first frames never wait for the driver; the
// calls that need the device (Preload, StopAll, PauseAll, IsOpen, DriverName) wait for it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/content/ContentLoader.h"

typedef struct Mix_Chunk Mix_Chunk;

namespace Engine::Sdl {

class SdlSubsystems;

class SdlAudio : public AudioBackend, public FrameSystem {
public:
    // Voice ids are never reused, so a stale id cannot touch a newer sound on the same channel.

    // beforeOpening runs on the opening thread before the device is opened (tests hold the opening back).
    explicit SdlAudio(std::filesystem::path audioRoot = ContentLoader::DefaultContentRoot() / "audio",
                      int channels = 32, std::function<void()> beforeOpening = {});
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    bool IsOpen() const;
    // The audio driver in use ("pulseaudio", "alsa", "dummy", ...); empty when closed.
    const std::string& DriverName() const;
    bool UsingDummyDriver() const { return DriverName() == "dummy"; }

    // Loads a clip ahead of its first use; false (reported once) when it is missing or unreadable.
    bool Preload(const std::string& clip);
    // Starts a clip at a gain of 0..1; loop plays it until stopped. NoVoice when it cannot play.
    VoiceId Play(const std::string& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    void StopAll();
    // Pauses or resumes every voice (the app losing focus).
    void PauseAll(bool paused);

    // Starts the voices kept while the device opened, once it is open.
    void BeginFrame(World& world) override;

    static int ToMixerVolume(float gain);

    // Records the length of every WAV file under the audio folder (clip name: the path without ".wav"), so
    // sources know when a clip played once has ended. Needs no sound device. Unreadable files are reported.
    static void FillClipCatalogue(
        AudioClipCatalogue& catalogue,
        const std::filesystem::path& audioRoot = ContentLoader::DefaultContentRoot() / "audio");

private:
    // Waits for the opening thread, then falls back to the dummy driver when no device opened and sets up
    // the channels. The fallback runs here, on the caller's thread, because it changes the environment.
    void AwaitDevice() const;
    // Waits for the device and starts the voices kept meanwhile.
    void Settle();
    // Whether the opening thread is still at work (voices are then kept, not started).
    bool StillOpening() const;
    struct EarlyVoice {
        VoiceId voice = NoVoice;
        std::string clip;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    EarlyVoice* FindEarly(VoiceId voice);
    const EarlyVoice* FindEarly(VoiceId voice) const;
    // False (reported once) when the clip's name is bad or it has no file.
    bool ClipExists(const std::string& clip);
    Mix_Chunk* Clip(const std::string& clip);
    // Plays the clip as this voice; its channel, or -1 when it cannot play.
    int StartVoice(VoiceId voice, const std::string& clip, float gain, bool loop);
    // The channel of a live voice, or -1.
    int ChannelOf(VoiceId voice) const;

    std::filesystem::path _root;
    std::unique_ptr<SdlSubsystems> _sdl;
    int _channels;
    // Written by the opening thread until it is joined; read only after AwaitDevice().
    mutable std::thread _opener;
    std::atomic<bool> _openingDone{false};
    std::vector<EarlyVoice> _early;
#ifdef __EMSCRIPTEN__
    mutable bool _awaited = false;  // the device was opened in the constructor; set up once
#endif
    mutable bool _openedFirstTry = false;
    mutable std::string _openError;
    mutable bool _open = false;
    mutable std::string _driver;
    std::unordered_map<std::string, Mix_Chunk*> _clips;  // null: missing, reported
    mutable std::vector<VoiceId> _channelVoice;          // the voice each channel last started
    // Whether each channel was paused by us. SDL_mixer marks a pause with the tick count, which reads as "not
    // paused" when the pause falls in the millisecond the ticks started at, so the state is kept here.
    mutable std::vector<bool> _channelPaused;
    VoiceId _nextVoice = 1;
};

}  // namespace Engine::Sdl
