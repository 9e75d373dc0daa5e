#pragma once
// The game's audio mixer: a tree of groups under "Master", each with a volume in decibels, and exposed
// parameters that name a group's volume ("MusicVol" → the "Music" group). −80 dB and below is silence.
// Every exposed parameter keeps the value it was authored with, so a switched-off sound can be restored.
// Audio sources route to a group; what they send to the device is their volume times the linear gain of
// their group and every group above it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup {
public:
    const std::string& Name() const { return _name; }
    // "Master/Music".
    const std::string& Path() const { return _path; }
    AudioMixerGroup* Parent() const { return _parent; }
    AudioMixer& Mixer() const { return *_mixer; }
    float VolumeDb() const { return _volumeDb; }
    // The group's linear gain times its parents'.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* _mixer = nullptr;
    AudioMixerGroup* _parent = nullptr;
    std::string _name;
    std::string _path;
    float _volumeDb = 0.0f;
};

class AudioMixer {
public:
    static constexpr float SilenceDb = -80.0f;
    static constexpr float MaxDb = 20.0f;

    explicit AudioMixer(std::string name = "Mixer");
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer the game uses: Master with Music, UI, Kitchen and Ambient, exposed as "MusicVol", "UIVol",
    // "KitchenVol" and "AmbientVol", each authored at the given level.
    static std::unique_ptr<AudioMixer> CreateGameMixer(float musicDb = 0.0f, float uiDb = 0.0f,
                                                       float kitchenDb = 0.0f, float ambientDb = 0.0f);

    // A mixer from content:
    //   {"name": "GameMixer", "master": -2,
    //    "groups": [{"name": "Music", "parent": "Master", "volume": -5, "exposeAs": "MusicVol"}, ...]}
    // Volumes in decibels (default 0) are the authored values; a parent must be defined earlier. Faults are
    // added to errors naming the field; the result is null when there is any.
    static std::unique_ptr<AudioMixer> Parse(std::string_view text, const std::string& file,
                                             ContentErrors& errors);

    const std::string& Name() const { return _name; }
    AudioMixerGroup& Master() { return *_groups.front(); }
    // Adds a group under a parent (the master when null). Names are unique; an existing name is returned.
    AudioMixerGroup& AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    // Groups whose path contains the text ("Music" finds "Master/Music"), in creation order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;

    // Exposes a group's volume under a parameter name, authored (and set) at a level in decibels.
    void ExposeParameter(const std::string& parameter, AudioMixerGroup& group, float authoredDb);
    bool HasParameter(const std::string& parameter) const;
    std::vector<std::string> ParameterNames() const;

    // False for a parameter the mixer does not expose (nothing changes). Values are kept within −80..20 dB.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    std::optional<float> GetFloat(const std::string& parameter) const;
    // Restores the authored value.
    bool ClearFloat(const std::string& parameter);
    std::optional<float> AuthoredValue(const std::string& parameter) const;

    // Counts every change of a volume, so sources re-send their gain only when something changed.
    std::uint64_t Version() const { return _version; }

    static float DecibelsToLinear(float decibels);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float authoredDb;
    };
    const Parameter* Find(const std::string& parameter) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    std::uint64_t _version = 0;
};

}  // namespace Engine
