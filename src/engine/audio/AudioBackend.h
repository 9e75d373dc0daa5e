#pragma once
// What the audio sources need from a sound device: start, stop, pause and resume a voice at an effective
// linear gain (the source's volume times its mixer group chain). The window build implements it over
// SDL_mixer; tests and headless runs use SilentAudioBackend, which records what would have played.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioBackend {
public:
    using VoiceId = std::int64_t;
    static constexpr VoiceId NoVoice = -1;

    virtual ~AudioBackend() = default;
    // Starts a clip at a gain of 0..1; a looping voice plays until stopped. NoVoice when it cannot play.
    virtual VoiceId Play(const std::string& clip, float gain, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
};

// Plays nothing; keeps every call and the state of each voice so tests can see what would be heard.
class SilentAudioBackend : public AudioBackend {
public:
    enum class Call { Play, Stop, Pause, Resume, SetGain };
    struct Record {
        Call call;
        VoiceId voice;
        std::string clip;
        float gain;
        bool loop;
    };
    struct Voice {
        std::string clip;
        float gain = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    VoiceId Play(const std::string& clip, float gain, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;

    const std::vector<Record>& Records() const { return _records; }
    void ClearRecords() { _records.clear(); }
    // Voices started and not stopped (a once clip is stopped by its source when it ends).
    const std::unordered_map<VoiceId, Voice>& Voices() const { return _voices; }
    const Voice* Find(VoiceId voice) const;
    // The live voice playing a clip (first found), or null.
    const Voice* FindClip(const std::string& clip) const;
    int PlayCount(const std::string& clip) const;

private:
    std::vector<Record> _records;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _next = 1;
};

}  // namespace Engine
