/*
 * Keeps a tree of volume groups and turns their decibels into the linear gain a sound is played
 * at. A mixer starts with its master group; CreateGameMixer and Parse add groups beneath it and
 * expose their volumes under parameter names. SetFloat, GetFloat and ClearFloat look a parameter
 * up by name and reach through its pointer into the group, so the current level is held by the
 * group alone while the parameter keeps the authored one. The version rises with each exposure and
 * whenever SetFloat changes a level.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/json/Json.h"

namespace Engine {

// Walks from this group up to the master, whose null parent ends the loop. Multiplying linear
// gains equals adding decibels: −20 dB under a −20 dB parent gives 0.1 × 0.1 = 0.01. One silent
// group on the way makes the whole product 0.
float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->_parent) {
        gain *= AudioMixer::DecibelsToLinear(group->_volumeDb);
    }
    return gain;
}

// The master must go in first: Master() returns the front of the list, and AddGroup falls back to
// it for a null parent.
AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    auto master = std::make_unique<AudioMixerGroup>();
    master->_mixer = this;
    master->_name = "Master";
    master->_path = "Master";
    _groups.push_back(std::move(master));
}

std::unique_ptr<AudioMixer> AudioMixer::CreateGameMixer(float musicDb, float uiDb, float kitchenDb,
                                                        float ambientDb) {
    auto mixer = std::make_unique<AudioMixer>("GameMixer");
    mixer->ExposeParameter("MusicVol", mixer->AddGroup("Music"), musicDb);
    mixer->ExposeParameter("UIVol", mixer->AddGroup("UI"), uiDb);
    mixer->ExposeParameter("KitchenVol", mixer->AddGroup("Kitchen"), kitchenDb);
    mixer->ExposeParameter("AmbientVol", mixer->AddGroup("Ambient"), ambientDb);
    return mixer;
}

// The mixer is built while the content is read, and dropped at the end if a fault was found. Only
// text that does not parse or is not an object stops the reading at once; after other faults it
// goes on, so one run can report several.
std::unique_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, const std::string& file,
                                              ContentErrors& errors) {
    auto parsed = ParseJson(text, file, errors);
    if (!parsed) {
        return nullptr;
    }
    if (!parsed->is_object()) {
        errors.Add(file, "", "expected an object, found " + JsonTypeName(*parsed));
        return nullptr;
    }
    bool failed = false;
    auto fail = [&](const std::string& field, const std::string& rule) {
        errors.Add(file, field, rule);
        failed = true;
    };
    // A missing member means 0 dB, which leaves the sound unchanged. A level outside the range is
    // a fault here, whereas SetFloat clamps it; the 0 returned after a fault only lets the reading
    // go on.
    auto decibels = [&](const Json& object, const std::string& path, const char* member) {
        auto it = object.find(member);
        if (it == object.end()) {
            return 0.0f;
        }
        if (!it->is_number() || it->get<float>() < SilenceDb || it->get<float>() > MaxDb) {
            fail(JsonMemberPath(path, member), "expected decibels from -80 to 20, found " + it->dump());
            return 0.0f;
        }
        return it->get<float>();
    };
    std::string name = "Mixer";
    // A mixer name that is missing or not a string keeps the default without a fault, unlike a
    // group's name below.
    if (auto it = parsed->find("name"); it != parsed->end() && it->is_string()) {
        name = it->get<std::string>();
    }
    auto mixer = std::make_unique<AudioMixer>(name);
    mixer->Master()._volumeDb = decibels(*parsed, "", "master");
    auto groups = parsed->find("groups");
    if (groups != parsed->end() && !groups->is_array()) {
        fail("groups", "expected an array, found " + JsonTypeName(*groups));
    } else if (groups != parsed->end()) {
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const Json& group = (*groups)[i];
            const std::string path = JsonIndexPath("groups", i);
            if (!group.is_object()) {
                fail(path, "expected an object, found " + JsonTypeName(group));
                continue;
            }
            auto groupName = group.find("name");
            if (groupName == group.end() || !groupName->is_string() ||
                groupName->get<std::string>().empty()) {
                fail(path + ".name", "a group needs a name");
                continue;
            }
            // AddGroup would return the existing group for a repeated name, and this entry would
            // then overwrite its volume. The master is in the list already, so a group called
            // "Master" is refused too.
            if (mixer->FindGroup(groupName->get<std::string>()) != nullptr) {
                fail(path + ".name", "a second group named \"" + groupName->get<std::string>() + "\"");
                continue;
            }
            AudioMixerGroup* parent = &mixer->Master();
            // The parent is looked up among the groups added so far, so a group can never become
            // its own ancestor. An entry that was refused is not there to be found, so its
            // children are reported as well.
            if (auto p = group.find("parent"); p != group.end()) {
                parent = p->is_string() ? mixer->FindGroup(p->get<std::string>()) : nullptr;
                if (parent == nullptr) {
                    fail(path + ".parent", "no earlier group named " + p->dump());
                    continue;
                }
            }
            AudioMixerGroup& added = mixer->AddGroup(groupName->get<std::string>(), parent);
            const float volume = decibels(group, path, "volume");
            // Set directly because a group without "exposeAs" needs its level too; for an exposed
            // one, ExposeParameter sets the same value again.
            added._volumeDb = volume;
            // A repeated parameter name is refused because ExposeParameter would move the earlier
            // parameter over to this group.
            if (auto exposed = group.find("exposeAs"); exposed != group.end()) {
                if (!exposed->is_string() || exposed->get<std::string>().empty()) {
                    fail(path + ".exposeAs", "expected a parameter name");
                } else if (mixer->HasParameter(exposed->get<std::string>())) {
                    fail(path + ".exposeAs",
                         "a second parameter named \"" + exposed->get<std::string>() + "\"");
                } else {
                    mixer->ExposeParameter(exposed->get<std::string>(), added, volume);
                }
            }
        }
    }
    if (failed) {
        return nullptr;
    }
    return mixer;
}

// For an existing name the parent argument is ignored and the group stays where it is. The path is
// built once from the parent's, so "Battle" under "Master/Music" becomes "Master/Music/Battle".
AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) {
        return *existing;
    }
    AudioMixerGroup* under = parent != nullptr ? parent : &Master();
    auto group = std::make_unique<AudioMixerGroup>();
    group->_mixer = this;
    group->_parent = under;
    group->_name = name;
    group->_path = under->_path + "/" + name;
    // The list holds pointers to the groups, so its growth does not move them, and the references
    // returned here, the parent links and the parameters' group pointers stay valid.
    _groups.push_back(std::move(group));
    return *_groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : _groups) {
        if (group->_name == name) {
            return group.get();
        }
    }
    return nullptr;
}

// A plain substring search over the whole path, so a parent's name also finds the groups below it:
// "Music" matches "Master/Music" and "Master/Music/Battle". An empty text matches every group.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _groups) {
        if (group->_path.find(subPath) != std::string::npos) {
            found.push_back(group.get());
        }
    }
    return found;
}

// Exposing a name again points it at the new group and replaces its authored level; the group it
// named before keeps its current volume. The version rises even when the level is the same.
void AudioMixer::ExposeParameter(const std::string& parameter, AudioMixerGroup& group, float authoredDb) {
    authoredDb = Mathf::Clamp(authoredDb, SilenceDb, MaxDb);
    for (auto& existing : _parameters) {
        if (existing.name == parameter) {
            existing.group = &group;
            existing.authoredDb = authoredDb;
            group._volumeDb = authoredDb;
            ++_version;
            return;
        }
    }
    _parameters.push_back({parameter, &group, authoredDb});
    group._volumeDb = authoredDb;
    ++_version;
}

// The result points into the parameter list, which may move when another parameter is exposed, so
// it should be used at once and not kept.
const AudioMixer::Parameter* AudioMixer::Find(const std::string& parameter) const {
    for (const auto& existing : _parameters) {
        if (existing.name == parameter) {
            return &existing;
        }
    }
    return nullptr;
}

bool AudioMixer::HasParameter(const std::string& parameter) const {
    return Find(parameter) != nullptr;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& parameter : _parameters) {
        names.push_back(parameter.name);
    }
    return names;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const Parameter* found = Find(parameter);
    if (found == nullptr) {
        return false;
    }
    // NaN is the one value that is unequal to itself, so this comparison finds it.
    if (decibels != decibels) {
        decibels = SilenceDb;  // NaN is not a level: silence rather than noise
    }
    const float value = Mathf::Clamp(decibels, SilenceDb, MaxDb);
    // Compared after clamping: asking for 30 dB when the group is already at 20 changes nothing
    // and leaves the version alone, yet still returns true because the parameter exists.
    if (found->group->_volumeDb != value) {
        found->group->_volumeDb = value;
        ++_version;
    }
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    const Parameter* found = Find(parameter);
    if (found == nullptr) {
        return false;
    }
    decibels = found->group->_volumeDb;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    float value = 0.0f;
    if (!GetFloat(parameter, value)) {
        return std::nullopt;
    }
    return value;
}

// Going through SetFloat means the version rises only if the level had moved away from the
// authored one.
bool AudioMixer::ClearFloat(const std::string& parameter) {
    const Parameter* found = Find(parameter);
    return found != nullptr && SetFloat(parameter, found->authoredDb);
}

std::optional<float> AudioMixer::AuthoredValue(const std::string& parameter) const {
    const Parameter* found = Find(parameter);
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->authoredDb;
}

// Twenty decibels are a factor of ten in amplitude: −20 gives 0.1, 0 gives 1 and 20 gives 10. The
// formula would still yield 0.0001 at −80, so the floor is cut to an exact 0.
float AudioMixer::DecibelsToLinear(float decibels) {
    if (decibels <= SilenceDb) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Engine
