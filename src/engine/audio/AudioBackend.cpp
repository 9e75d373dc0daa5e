/*
 * Stands in for a sound device by bookkeeping alone. Play hands out a voice id, and later calls
 * with that id update the live voice and append to a log; ids that are not live are ignored and
 * leave no record. Time plays no part, so even a clip that does not loop stays live until Stop.
 */
#include "engine/audio/AudioBackend.h"

namespace Engine {

AudioBackend::VoiceId SilentAudioBackend::Play(const std::string& clip, float gain, bool loop) {
    // Ids count up from 1 and are not reused, so they never meet NoVoice.
    const VoiceId voice = _next++;
    _voices[voice] = Voice{clip, gain, loop, false};
    _records.push_back({Call::Play, voice, clip, gain, loop});
    return voice;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) {
        return;
    }
    // Recorded before the erase, because the clip, gain and loop come from the entry.
    _records.push_back({Call::Stop, voice, it->second.clip, it->second.gain, it->second.loop});
    _voices.erase(it);
}

void SilentAudioBackend::Pause(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.paused = true;
        _records.push_back({Call::Pause, voice, it->second.clip, it->second.gain, it->second.loop});
    }
}

void SilentAudioBackend::Resume(VoiceId voice) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.paused = false;
        _records.push_back({Call::Resume, voice, it->second.clip, it->second.gain, it->second.loop});
    }
}

void SilentAudioBackend::SetGain(VoiceId voice, float gain) {
    if (auto it = _voices.find(voice); it != _voices.end()) {
        it->second.gain = gain;
        _records.push_back({Call::SetGain, voice, it->second.clip, gain, it->second.loop});
    }
}

// The pointer is good until that voice is stopped.
const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::FindClip(const std::string& clip) const {
    for (const auto& [id, voice] : _voices) {
        if (voice.clip == clip) {
            return &voice;
        }
    }
    return nullptr;
}

// Counts from the log, so stopped voices are included and ClearRecords restarts the count.
int SilentAudioBackend::PlayCount(const std::string& clip) const {
    int count = 0;
    for (const auto& record : _records) {
        count += (record.call == Call::Play && record.clip == clip) ? 1 : 0;
    }
    return count;
}

}  // namespace Engine
