#pragma once
// A sound player on an object: a clip by name, looping or once, a volume of 0..1 and the mixer group it is
// routed to. Sound runs on real time (a paused game's music keeps its place only through Pause). A clip
// played once ends after its length from the clip catalogue. The device is the bound AudioBackend; without
// one (headless) the source keeps its state all the same.

#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"

namespace Engine {

class AudioClipCatalogue;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    void Construct(Container& container) override;

    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool value) { _playOnEnable = value; }
    AudioMixerGroup* OutputGroup() const { return _output; }
    void SetOutputGroup(AudioMixerGroup* group);

    // Starts the clip from the beginning (restarts it when it is playing). An inactive source does not play
    // (a warning says so).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    // Seconds into the clip.
    double PlaybackTime() const { return _elapsed; }
    // A second voice for the clip, at the source's volume times the scale, that ends on its own.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

    // Volume times the gain of the output group chain.
    float EffectiveGain() const;
    AudioBackend::VoiceId Voice() const { return _voice; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    double LengthOf(const std::string& clip) const;
    void RefreshGain();

    AudioBackend* _backend = nullptr;
    const AudioClipCatalogue* _catalogue = nullptr;
    std::string _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _playOnEnable = false;
    AudioMixerGroup* _output = nullptr;
    State _state = State::Stopped;
    double _elapsed = 0.0;
    AudioBackend::VoiceId _voice = AudioBackend::NoVoice;
    float _sentGain = -1.0f;
    struct OneShot {
        AudioBackend::VoiceId voice;
        double remaining;
        float scale;
        float sent;
    };
    std::vector<OneShot> _oneShots;
    mutable std::set<std::string> _reportedClips;
};

}  // namespace Engine
