/*
 * Plays one main clip and any number of overlapping one-shots, keeping its own clock so that its
 * state moves on with or without a sound device. Play and PlayOneShot start voices; Update then
 * counts the time, ends clips at their catalogue length and sends a gain again when it has
 * changed. Disabling the source stops everything. The backend is called only when there is one,
 * and an existing voice is addressed only while its id is not NoVoice.
 */
#include "engine/audio/AudioSource.h"

#include <set>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipCatalogue.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

void AudioSource::Construct(Container& container) {
    // Optional: without a sound device the source keeps its state and plays nothing.
    _backend = container.TryGet<AudioBackend>();
    // Optional: without clip lengths (a silent run) a clip counts as ended at once.
    _catalogue = container.TryGet<const AudioClipCatalogue>();
}

// The new gain is sent at once for the main voice; running one-shots pick it up in the next
// Update.
void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
    RefreshGain();
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    _output = group;
    RefreshGain();
}

float AudioSource::EffectiveGain() const {
    return _volume * (_output != nullptr ? _output->EffectiveGain() : 1.0f);
}

// An unknown clip gets length 0, so Update ends it the next time it runs. The set of reported
// clips is mutable because this method is const.
double AudioSource::LengthOf(const std::string& clip) const {
    if (_catalogue != nullptr) {
        if (auto length = _catalogue->Length(clip)) {
            return *length;
        }
    }
    // Reported once per clip and source: without a length a clip played once cannot end on time.
    if (_reportedClips.insert(clip).second) {
        Log::Warning(Log::Cat("Audio: no length known for clip \"", clip, "\"; played once it ends at once"));
    }
    return 0.0;
}

void AudioSource::Play() {
    if (_clip.empty()) {
        Log::Warning(Log::Cat("Audio: ", Name(), " has no clip to play"));
        return;
    }
    // An inactive source gets no frames, so a clip started there would never end.
    if (!IsActiveAndEnabled()) {
        Log::Warning(Log::Cat("Audio: ", Name(), " is inactive and cannot play \"", _clip, "\""));
        return;
    }
    // The old voice has to be stopped before its id is overwritten, or nothing here could reach it
    // any more.
    if (_backend != nullptr && _voice != AudioBackend::NoVoice) {
        _backend->Stop(_voice);
    }
    _voice = AudioBackend::NoVoice;
    _state = State::Playing;
    _elapsed = 0.0;
    // Remembered as already sent, so RefreshGain calls the backend only once the gain differs from
    // the one the voice started with.
    _sentGain = EffectiveGain();
    if (_backend != nullptr) {
        _voice = _backend->Play(_clip, _sentGain, _loop);
    }
}

// The elapsed time stays as it is, because Update counts only while the state is Playing.
// One-shots are not paused.
void AudioSource::Pause() {
    if (_state != State::Playing) {
        return;
    }
    _state = State::Paused;
    if (_backend != nullptr && _voice != AudioBackend::NoVoice) {
        _backend->Pause(_voice);
    }
}

// Works only from the paused state, so it cannot start a stopped source.
void AudioSource::UnPause() {
    if (_state != State::Paused) {
        return;
    }
    _state = State::Playing;
    if (_backend != nullptr && _voice != AudioBackend::NoVoice) {
        _backend->Resume(_voice);
    }
}

void AudioSource::Stop() {
    if (_backend != nullptr && _voice != AudioBackend::NoVoice) {
        _backend->Stop(_voice);
    }
    _voice = AudioBackend::NoVoice;
    _state = State::Stopped;
    _elapsed = 0.0;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (clip.empty()) {
        return;
    }
    const float scale = Mathf::Clamp01(volumeScale);
    AudioBackend::VoiceId voice = AudioBackend::NoVoice;
    const float gain = EffectiveGain() * scale;
    if (_backend != nullptr) {
        voice = _backend->Play(clip, gain, false);
    }
    // The scale is kept so that Update can work out the gain anew: a source gain of 0.5 with a
    // scale of 0.5 gives 0.25. The entry is kept and counted down even without a device.
    _oneShots.push_back({voice, LengthOf(clip), scale, gain});
}

// Comparing with the last gain sent also catches changes made in the mixer, which do not notify
// the source. A paused voice is kept up to date too.
void AudioSource::RefreshGain() {
    if (_backend == nullptr || _state == State::Stopped || _voice == AudioBackend::NoVoice) {
        return;
    }
    const float gain = EffectiveGain();
    if (gain != _sentGain) {
        _sentGain = gain;
        _backend->SetGain(_voice, gain);
    }
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::Update() {
    const double delta = GetTime().UnscaledDeltaTime();
    if (_state == State::Playing) {
        _elapsed += delta;
        // The loop flag is tested first, so a looping clip neither ends here nor has its length
        // looked up; its elapsed time just keeps growing.
        if (!_loop && _elapsed >= LengthOf(_clip)) {
            Stop();
        }
    }
    RefreshGain();
    for (auto& shot : _oneShots) {
        shot.remaining -= delta;
        const float gain = EffectiveGain() * shot.scale;
        // A shot whose time ran out this frame gets no new gain, since it is stopped and removed
        // just below.
        if (_backend != nullptr && shot.voice != AudioBackend::NoVoice && shot.remaining > 0 &&
            gain != shot.sent) {
            shot.sent = gain;
            _backend->SetGain(shot.voice, gain);
        }
    }
    std::erase_if(_oneShots, [&](const OneShot& shot) {
        if (shot.remaining > 0) {
            return false;
        }
        if (_backend != nullptr && shot.voice != AudioBackend::NoVoice) {
            _backend->Stop(shot.voice);
        }
        return true;
    });
}

// One-shots are ended here as well, because a disabled source gets no Update to count them down.
void AudioSource::OnDisable() {
    Stop();
    for (const auto& shot : _oneShots) {
        if (_backend != nullptr && shot.voice != AudioBackend::NoVoice) {
            _backend->Stop(shot.voice);
        }
    }
    _oneShots.clear();
}

// After an earlier OnDisable this finds no voice and no one-shots left, so running it twice stops
// nothing twice.
void AudioSource::OnDestroy() {
    OnDisable();
}

}  // namespace Engine
