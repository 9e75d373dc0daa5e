/*
 * Maps voice ids onto SDL_mixer channels and hides the time before the device is ready. While the
 * opening thread works, Play only records a voice in _early, and Stop, Pause, Resume and SetGain
 * edit that record. Afterwards Settle joins the thread and replays the records through StartVoice,
 * and the same methods act on the channel that ChannelOf finds. _channelVoice and _channelPaused
 * are indexed by mixer channel and are filled only once AwaitDevice has a working device. _clips
 * owns the loaded chunks until the destructor, and its null entries remember clips that failed.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/audio/WavHeader.h"
#include "engine/sdl/SdlArt.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlThreads.h"

namespace Engine::Sdl {

namespace {
constexpr int Frequency = 22050;

// Opens all or nothing: when the mixer fails, the audio subsystem is shut down again, so
// AwaitDevice can call this a second time with another driver and start from scratch.
bool OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Signed 16-bit stereo with 1024 sample frames per buffer: at 22050 Hz one buffer lasts about
    // 46 ms, which bounds how promptly a new sound can be heard.
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioRoot, int channels, std::function<void()> beforeOpening)
    : _root(std::move(audioRoot)), _sdl(std::make_unique<SdlSubsystems>(0)), _channels(channels) {
#ifdef __EMSCRIPTEN__
    // The browser build has one thread; its audio context starts suspended until the player's first tap.
    if (beforeOpening) {
        beforeOpening();
    }
    _openedFirstTry = OpenDevice(_openError);
#else
    // Comes before the thread is created, so the preparation is finished when the opener makes its
    // first SDL call.
    PrepareSdlForThreads();
    // The lambda uses this, which works because the thread starts in the constructor's body, after
    // the members it writes have been initialised.
    _opener = std::thread([this, beforeOpening = std::move(beforeOpening)] {
        if (beforeOpening) {
            beforeOpening();
        }
        _openedFirstTry = OpenDevice(_openError);
        // Stored last, with release order: a caller that reads true through the acquire load in
        // StillOpening also knows that the opening has ended, so the join that follows hardly
        // waits.
        _openingDone.store(true, std::memory_order_release);
    });
#endif
}

// Every path that needs the device comes through here, and only the first call does the work. It
// is const so that queries such as IsOpen can trigger it, hence the mutable members.
void SdlAudio::AwaitDevice() const {
#ifdef __EMSCRIPTEN__
    if (_awaited) {
        return;
    }
    _awaited = true;
#else
    // The join below makes the thread unjoinable, so this test doubles as the "already set up"
    // flag.
    if (!_opener.joinable()) {
        return;
    }
    // Joining also makes the thread's plain writes to _openedFirstTry and _openError visible here;
    // reading them earlier would be a data race.
    _opener.join();
#endif
    if (!_openedFirstTry) {
        Log::Warning(
            Log::Cat("Audio: cannot open a sound device (", _openError, "); using the silent dummy driver"));
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        if (!OpenDevice(error)) {
            Log::Error(Log::Cat("Audio: the dummy driver failed too (", error, "); sound is off"));
            return;
        }
    }
    // Set only after one of the two attempts succeeded. The early return above leaves it false and
    // the channel tables empty, which is why callers test _open before they index them.
    _open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    const int allocated = Mix_AllocateChannels(std::max(1, _channels));
    // The tables take the size the mixer reports, not the one asked for, so a channel number it
    // hands out can index them.
    _channelVoice.assign(static_cast<std::size_t>(allocated), NoVoice);
    _channelPaused.assign(static_cast<std::size_t>(allocated), false);
}

// Goes from true to false once and never back. In the browser build it is false from the start, so
// Play never puts anything in _early there.
bool SdlAudio::StillOpening() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return _opener.joinable() && !_openingDone.load(std::memory_order_acquire);
#endif
}

void SdlAudio::Settle() {
    AwaitDevice();
    if (_early.empty()) {
        return;
    }
    // The list is taken out of the member before any voice starts, so IsPlaying and IsPaused stop
    // answering from the records and look at the channels instead.
    std::vector<EarlyVoice> early = std::move(_early);
    _early.clear();
    for (const EarlyVoice& kept : early) {
        // Keeps the id that Play already handed out, so the caller's handle stays valid. If the
        // start fails, the record is gone and the id simply reads as not playing.
        const int channel = StartVoice(kept.voice, kept.clip, kept.gain, kept.loop);
        if (channel >= 0 && kept.paused) {
            Mix_Pause(channel);
            _channelPaused[static_cast<std::size_t>(channel)] = true;
        }
    }
}

void SdlAudio::BeginFrame(World&) {
    // Both tests keep the frame from blocking: nothing is done while the opener works, and with no
    // kept voices the device is left for a later call to set up.
    if (!_early.empty() && !StillOpening()) {
        Settle();
    }
}

SdlAudio::EarlyVoice* SdlAudio::FindEarly(VoiceId voice) {
    auto found =
        std::find_if(_early.begin(), _early.end(), [voice](const EarlyVoice& e) { return e.voice == voice; });
    return found != _early.end() ? &*found : nullptr;
}

const SdlAudio::EarlyVoice* SdlAudio::FindEarly(VoiceId voice) const {
    auto found =
        std::find_if(_early.begin(), _early.end(), [voice](const EarlyVoice& e) { return e.voice == voice; });
    return found != _early.end() ? &*found : nullptr;
}

bool SdlAudio::IsOpen() const {
    AwaitDevice();
    return _open;
}

const std::string& SdlAudio::DriverName() const {
    AwaitDevice();
    return _driver;
}

SdlAudio::~SdlAudio() {
    // Needed even if no sound was ever played: destroying a std::thread that is still joinable
    // ends the program.
    AwaitDevice();
    if (_open) {
        // Channels are halted before the chunks are freed, because a playing channel reads from
        // its chunk's memory. The mixer is closed last, after the chunks are gone.
        Mix_HaltChannel(-1);
    }
    for (auto& [name, chunk] : _clips) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    if (_open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlAudio::ToMixerVolume(float gain) {
    // Written as a negation so that NaN, which fails every comparison, gives silence along with
    // zero and negative gains. With MIX_MAX_VOLUME at 128, a gain of 0.5 gives 64 and 1.5 is
    // clamped to 128.
    if (!(gain > 0.0f)) {
        return 0;
    }
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// Looks at the disk without decoding, so Play can use it before the mixer is open. Success is not
// recorded in _clips: an entry there means loaded or failed, and Clip must still find none in
// order to load the file.
bool SdlAudio::ClipExists(const std::string& clip) {
    auto found = _clips.find(clip);
    if (found != _clips.end()) {
        return found->second != nullptr;
    }
    // Clip names follow the same rule as sprite names: a relative path inside the audio folder.
    if (!IsSafeSpriteName(clip)) {
        Log::Warning(Log::Cat("Audio: bad clip name \"", clip,
                              "\" (a relative path inside content/audio is expected)"));
    } else {
        const std::filesystem::path path = _root / (clip + ".wav");
        std::error_code error;
        // The error_code overload does not throw; a path that cannot be examined counts as
        // missing.
        if (std::filesystem::is_regular_file(path, error)) {
            return true;
        }
        Log::Warning(Log::Cat("Audio: missing sound \"", clip, "\" (no ", path.string(), ")"));
    }
    _clips.emplace(clip, nullptr);
    return false;
}

Mix_Chunk* SdlAudio::Clip(const std::string& clip) {
    auto found = _clips.find(clip);
    if (found != _clips.end()) {
        return found->second;
    }
    if (!ClipExists(clip)) {
        return nullptr;
    }
    const std::filesystem::path path = _root / (clip + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (chunk == nullptr) {
        Log::Warning(
            Log::Cat("Audio: cannot read sound \"", clip, "\" (", path.string(), "): ", Mix_GetError()));
    }
    // A chunk that failed to load is stored as null too, so the file is not read again and the
    // warning appears once.
    _clips.emplace(clip, chunk);
    return chunk;
}

void SdlAudio::FillClipCatalogue(AudioClipCatalogue& catalogue, const std::filesystem::path& audioRoot) {
    std::error_code error;
    if (!std::filesystem::is_directory(audioRoot, error)) {
        Log::Warning(Log::Cat("Audio: no sound folder ", audioRoot.string()));
        return;
    }
    // Created only when a file needs SDL to decode it, then shared by the rest of the walk.
    std::optional<SdlSubsystems> sdl;
    for (auto it = std::filesystem::recursive_directory_iterator(audioRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() != ".wav" || !it->is_regular_file(error)) {
            continue;
        }
        // The name is built relative to the root with forward slashes, so ui/tap.wav becomes
        // "ui/tap" on each platform and matches what Play is given.
        std::string clip =
            std::filesystem::relative(path, audioRoot, error).replace_extension("").generic_string();
        // The header tells an uncompressed file's length; only another encoding is decoded to learn it.
        if (const std::optional<double> seconds = WavFileSeconds(path)) {
            catalogue.SetLength(clip, *seconds);
            continue;
        }
        if (!sdl) {
            sdl.emplace(0);
        }
        SDL_AudioSpec format{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.string().c_str(), &format, &buffer, &length) == nullptr) {
            Log::Warning(
                Log::Cat("Audio: cannot read sound \"", clip, "\" (", path.string(), "): ", SDL_GetError()));
            continue;
        }
        // Bytes per second are rate times channels times bytes per sample: 22050 Hz, stereo,
        // 16-bit gives 88200, so a 44100-byte buffer lasts 0.5 s.
        const double bytesPerSecond =
            static_cast<double>(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
        catalogue.SetLength(clip, bytesPerSecond > 0 ? static_cast<double>(length) / bytesPerSecond : 0.0);
        SDL_FreeWAV(buffer);
    }
}

bool SdlAudio::Preload(const std::string& clip) {
    Settle();
    return _open && Clip(clip) != nullptr;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    AwaitDevice();
    // NoVoice has to be refused here, since idle channels hold that value and the search would
    // return one of them.
    if (!_open || voice == NoVoice) {
        return -1;
    }
    // A voice that ended by itself stays in the table until its channel is reused, so a found
    // channel does not prove that it still sounds; IsPlaying asks the mixer as well.
    for (std::size_t channel = 0; channel < _channelVoice.size(); ++channel) {
        if (_channelVoice[channel] == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

SdlAudio::VoiceId SdlAudio::Play(const std::string& clip, float gain, bool loop) {
    if (StillOpening()) {
        // Checked now so that a missing clip gives NoVoice at once. A file that exists but cannot
        // be decoded is only discovered when Settle starts it.
        if (!ClipExists(clip)) {
            return NoVoice;
        }
        const VoiceId voice = _nextVoice++;
        _early.push_back({voice, clip, gain, loop, false});
        return voice;
    }
    // Settling first gives the kept voices their channels before this newer one asks for a free
    // channel.
    Settle();
    const VoiceId voice = _nextVoice++;
    return StartVoice(voice, clip, gain, loop) >= 0 ? voice : NoVoice;
}

int SdlAudio::StartVoice(VoiceId voice, const std::string& clip, float gain, bool loop) {
    if (!_open) {
        return -1;
    }
    Mix_Chunk* chunk = Clip(clip);
    if (chunk == nullptr) {
        return -1;
    }
    // The first -1 lets the mixer pick a free channel. The last argument counts repeats: -1 loops
    // without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) {
        Log::Warning(Log::Cat("Audio: no free voice for \"", clip, "\": ", Mix_GetError()));
        return -1;
    }
    // Volume belongs to the channel and outlasts the sound, so it must be set for each start or a
    // reused channel would keep its previous loudness.
    Mix_Volume(channel, ToMixerVolume(gain));
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    // Clears what the channel's former voice, or a PauseAll over idle channels, may have left
    // behind.
    _channelPaused[static_cast<std::size_t>(channel)] = false;
    return channel;
}

void SdlAudio::Stop(VoiceId voice) {
    if (StillOpening()) {
        std::erase_if(_early, [voice](const EarlyVoice& kept) { return kept.voice == voice; });
        return;
    }
    Settle();
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        _channelVoice[static_cast<std::size_t>(channel)] = NoVoice;
    }
}

void SdlAudio::Pause(VoiceId voice) {
    if (StillOpening()) {
        if (EarlyVoice* kept = FindEarly(voice)) {
            kept->paused = true;
        }
        return;
    }
    Settle();
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Pause(channel);
        _channelPaused[static_cast<std::size_t>(channel)] = true;
    }
}

void SdlAudio::Resume(VoiceId voice) {
    if (StillOpening()) {
        if (EarlyVoice* kept = FindEarly(voice)) {
            kept->paused = false;
        }
        return;
    }
    Settle();
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
        _channelPaused[static_cast<std::size_t>(channel)] = false;
    }
}

void SdlAudio::SetGain(VoiceId voice, float gain) {
    if (StillOpening()) {
        if (EarlyVoice* kept = FindEarly(voice)) {
            kept->gain = gain;
        }
        return;
    }
    Settle();
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, ToMixerVolume(gain));
    }
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    // Kept voices are answered without waiting for the device; any other id goes on to ChannelOf,
    // which does wait.
    if (FindEarly(voice) != nullptr) {
        return true;  // it starts once the device is open
    }
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool SdlAudio::IsPaused(VoiceId voice) const {
    if (const EarlyVoice* kept = FindEarly(voice)) {
        return kept->paused;
    }
    const int channel = ChannelOf(voice);
    // Mix_Playing also counts paused channels, so it only filters out voices that have ended,
    // whose flag may still be set.
    return channel >= 0 && Mix_Playing(channel) != 0 && _channelPaused[static_cast<std::size_t>(channel)];
}

void SdlAudio::StopAll() {
    // Dropped before the wait, and AwaitDevice is used rather than Settle, so the kept voices
    // never start only to be cut off.
    _early.clear();
    AwaitDevice();
    if (_open) {
        Mix_HaltChannel(-1);
        std::fill(_channelVoice.begin(), _channelVoice.end(), NoVoice);
        std::fill(_channelPaused.begin(), _channelPaused.end(), false);
    }
}

void SdlAudio::PauseAll(bool paused) {
    // Starts the kept voices first so that the pause reaches them as well.
    Settle();
    if (!_open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
    // Overwrites the individual states: a voice paused alone before PauseAll(true) is running
    // again after PauseAll(false). A voice started during the pause is not held back.
    std::fill(_channelPaused.begin(), _channelPaused.end(), paused);
}

}  // namespace Engine::Sdl
