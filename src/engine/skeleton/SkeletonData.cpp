/*
 * Turns the JSON text of a skeleton into bones, slots, skins and animations, and answers lookups
 * by name in the result. SkeletonData::Parse drives a SkeletonDataReader that fills the private
 * vectors of one SkeletonData directly and reports faults to the caller's ContentErrors. Bones are
 * read first, then slots, skins and animations, because the later sections turn names into indices
 * with FindBone and FindSlot over what is already stored. A fault in one field does not stop the
 * reading, so one pass can report several, but a single fault makes Parse give null.
 * SkeletonLibrary keeps each result by name.
 */
#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/content/AssetFiles.h"
#include "engine/json/Json.h"

namespace Engine {

// The slot index and the name together form the key, so the same name may be used in several
// slots, while a second attachment for the same pair replaces the first.
void Skin::SetAttachment(int slot, const std::string& name, Attachment attachment) {
    _entries[{slot, name}] = std::move(attachment);
}

// The pointer refers to the map's own node: it stays valid while other entries are added, but not
// after Clear or the end of the skin.
const Attachment* Skin::GetAttachment(int slot, const std::string& name) const {
    auto it = _entries.find({slot, name});
    return it == _entries.end() ? nullptr : &it->second;
}

// Entries are copied by value, so this skin does not depend on the other one afterwards. Entries
// that only this skin has stay, and its own name does not change.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other._entries) {
        _entries[key] = attachment;
    }
}

// Gives the index of the first match, or -1, which a caller has to rule out before indexing
// Bones(). During parsing it sees only the bones stored so far; ReadBones relies on that to detect
// duplicates and to refuse a parent that comes later.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index found here is what skins and slot timelines store in place of the name, so it must
// keep meaning the same slot: the order of _slots cannot change after parsing.
int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into _skins and lives only as long as this object, so whoever keeps it must
// also keep the shared pointer to the data.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : _skins) {
        if (skin.Name() == name) {
            return &skin;
        }
    }
    return nullptr;
}

// As with FindSkin, the result is borrowed from this object and is not a copy.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : _animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> names;
    for (const auto& skin : _skins) {
        names.push_back(skin.Name());
    }
    return names;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& animation : _animations) {
        names.push_back(animation.name);
    }
    return names;
}

// Reads the JSON form into the data, collecting every fault with its field path.
struct SkeletonDataReader {
    // The three references are borrowed from Parse, so a reader must not outlive that call.
    const std::string& file;
    ContentErrors& errors;
    SkeletonData& data;
    // Kept apart from errors because that collection belongs to the caller and may already hold
    // faults of other files. Once set it stays set, and Parse looks at it after the last section.
    bool failed = false;

    // Only records the fault and returns. The calling method must itself pick a fallback value or
    // skip the element.
    void Fail(const std::string& field, const std::string& rule) {
        errors.Add(file, field, rule);
        failed = true;
    }

    // On false the fault has already been recorded, so callers just skip the value or the section.
    bool IsObject(const Json& value, const std::string& field) {
        if (!value.is_object()) {
            Fail(field, "expected an object, found " + JsonTypeName(value));
            return false;
        }
        return true;
    }

    // An absent member and an explicit null both mean "use the fallback" and are no fault. A wrong
    // type also yields the fallback, so reading can go on, but it is recorded and the result will
    // be dropped.
    float Number(const Json& object, const char* member, float fallback, const std::string& path) {
        auto it = object.find(member);
        if (it == object.end() || it->is_null()) {
            return fallback;
        }
        if (!it->is_number()) {
            Fail(JsonMemberPath(path, member), "expected a number, found " + JsonTypeName(*it));
            return fallback;
        }
        return it->get<float>();
    }

    // An absent, null or wrongly typed member gives an empty string. Callers take empty as "not
    // given", so a wrong type is reported once here and causes no follow-up fault about an unknown
    // name.
    std::string String(const Json& object, const char* member, const std::string& path, bool required) {
        auto it = object.find(member);
        if (it == object.end() || it->is_null()) {
            if (required) {
                Fail(JsonMemberPath(path, member), "missing");
            }
            return {};
        }
        if (!it->is_string()) {
            Fail(JsonMemberPath(path, member), "expected a string, found " + JsonTypeName(*it));
            return {};
        }
        return it->get<std::string>();
    }

    // "RRGGBBAA" or "RRGGBB".
    Color ColorOf(const Json& object, const char* member, Color fallback, const std::string& path) {
        auto it = object.find(member);
        if (it == object.end() || it->is_null()) {
            return fallback;
        }
        const std::string field = JsonMemberPath(path, member);
        if (!it->is_string()) {
            Fail(field, "expected a colour as \"RRGGBBAA\", found " + JsonTypeName(*it));
            return fallback;
        }
        const std::string text = it->get<std::string>();
        // Length and digits are checked before any conversion, because std::stoul throws on text
        // without a number and would accept a leading sign or space.
        if ((text.size() != 8 && text.size() != 6) ||
            text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            Fail(field, "expected a colour as \"RRGGBBAA\", found \"" + text + "\"");
            return fallback;
        }
        // Two hex digits give 0 to 255, scaled to 0 to 1: "80" is 128, and 128 / 255 is about
        // 0.502.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoul(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // The six-digit form has no alpha and counts as opaque: "FF8000" becomes red 1, green
        // about 0.502, blue 0 and alpha 1.
        return {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
    }

    // A parent must already be in the list when its child is read, so a parent's index is always
    // smaller than the child's. Code that walks the bones from front to back therefore meets every
    // parent first, and cycles cannot arise.
    void ReadBones(const Json& root) {
        auto it = root.find("bones");
        if (it == root.end()) {
            // Leaving out "bones" altogether is allowed and gives a single root bone at index 0.
            // An empty array is different: it is reported at the end of this method.
            data._bones.push_back({"root", -1, {}, 0.0f, {1, 1}});
            return;
        }
        if (!it->is_array()) {
            Fail("bones", "expected an array, found " + JsonTypeName(*it));
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& bone = (*it)[i];
            const std::string path = JsonIndexPath("bones", i);
            if (!IsObject(bone, path)) {
                continue;
            }
            BoneData out;
            out.name = String(bone, "name", path, true);
            // Looked up before this bone is appended, so it cannot match itself. The duplicate is
            // still stored to let the remaining bones be checked, and FindBone goes on returning
            // the first one.
            if (!out.name.empty() && data.FindBone(out.name) >= 0) {
                Fail(JsonMemberPath(path, "name"), "a second bone named \"" + out.name + "\"");
            }
            const std::string parent = String(bone, "parent", path, false);
            // A bone without a parent keeps the default of -1 and is a root; more than one root is
            // accepted.
            if (!parent.empty()) {
                out.parent = data.FindBone(parent);
                if (out.parent < 0) {
                    Fail(JsonMemberPath(path, "parent"), "no earlier bone named \"" + parent + "\"");
                }
            }
            out.position = {Number(bone, "x", 0, path), Number(bone, "y", 0, path)};
            out.rotation = Number(bone, "rotation", 0, path);
            // Scale falls back to 1 on each axis, since 0 would flatten everything on the bone;
            // position and rotation fall back to 0.
            out.scale = {Number(bone, "scaleX", 1, path), Number(bone, "scaleY", 1, path)};
            data._bones.push_back(std::move(out));
        }
        // Ensures that bone 0 exists in data that Parse returns. Slots that name no bone rely on
        // it.
        if (data._bones.empty()) {
            Fail("bones", "a skeleton needs at least one bone");
        }
    }

    // The array position becomes the slot's index as well as its place in the draw order. A
    // skeleton without "slots" is valid and simply has none.
    void ReadSlots(const Json& root) {
        auto it = root.find("slots");
        if (it == root.end()) {
            return;
        }
        if (!it->is_array()) {
            Fail("slots", "expected an array, found " + JsonTypeName(*it));
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& slot = (*it)[i];
            const std::string path = JsonIndexPath("slots", i);
            if (!IsObject(slot, path)) {
                continue;
            }
            SlotData out;
            out.name = String(slot, "name", path, true);
            if (!out.name.empty() && data.FindSlot(out.name) >= 0) {
                Fail(JsonMemberPath(path, "name"), "a second slot named \"" + out.name + "\"");
            }
            // A slot that names no bone keeps the default index 0, the first bone.
            const std::string bone = String(slot, "bone", path, false);
            if (!bone.empty()) {
                out.bone = data.FindBone(bone);
                if (out.bone < 0) {
                    Fail(JsonMemberPath(path, "bone"), "no bone named \"" + bone + "\"");
                    // Replaces the -1 from the failed lookup so that the stored slot has no
                    // negative index; the recorded fault still makes Parse give null.
                    out.bone = 0;
                }
            }
            // Kept as a plain name and not checked against the skins, which are read later and may
            // each supply a different attachment under it.
            out.attachment = String(slot, "attachment", path, false);
            out.color = ColorOf(slot, "color", Color::White(), path);
            data._slots.push_back(std::move(out));
        }
    }

    // The section nests three levels: skin name, slot name, attachment name. The slot name is
    // replaced by its index, while the attachment name serves both as part of the key and as the
    // attachment's own name.
    void ReadSkins(const Json& root) {
        auto it = root.find("skins");
        if (it == root.end()) {
            return;
        }
        if (!IsObject(*it, "skins")) {
            return;
        }
        for (const auto& [skinName, slots] : it->items()) {
            const std::string skinPath = JsonMemberPath("skins", skinName);
            if (!IsObject(slots, skinPath)) {
                continue;
            }
            Skin skin(skinName);
            for (const auto& [slotName, attachments] : slots.items()) {
                const std::string slotPath = JsonMemberPath(skinPath, slotName);
                const int slot = data.FindSlot(slotName);
                if (slot < 0) {
                    Fail(slotPath, "no slot named \"" + slotName + "\"");
                    // Everything under an unknown slot is passed over, so one misspelt slot name
                    // gives one fault and not one for each attachment below it.
                    continue;
                }
                if (!IsObject(attachments, slotPath)) {
                    continue;
                }
                for (const auto& [attachmentName, attachment] : attachments.items()) {
                    const std::string path = JsonMemberPath(slotPath, attachmentName);
                    if (!IsObject(attachment, path)) {
                        continue;
                    }
                    Attachment out;
                    out.name = attachmentName;
                    // Only the sprite's name is required and stored; whether such a sprite exists
                    // is not looked up here.
                    out.sprite = String(attachment, "sprite", path, true);
                    out.offset = {Number(attachment, "x", 0, path), Number(attachment, "y", 0, path)};
                    out.size = {Number(attachment, "width", 1, path), Number(attachment, "height", 1, path)};
                    out.rotation = Number(attachment, "rotation", 0, path);
                    // Zero is accepted and only negative values are refused. If both width and
                    // height are negative, the attachment is still reported once.
                    if (out.size.x < 0 || out.size.y < 0) {
                        Fail(path, "a negative size");
                    }
                    skin.SetAttachment(slot, attachmentName, std::move(out));
                }
            }
            data._skins.push_back(std::move(skin));
        }
    }

    // Checks that keys come in time order, none before 0; returns the last key's time.
    template <typename Key>
    float CheckTimes(const std::vector<Key>& keys, const std::string& path) {
        // Starting at 0 means an empty timeline returns 0 and cannot lengthen the animation.
        float last = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Each key is compared with the one just before it, and equal times are allowed. For
            // times 0, 0.5, 0.3 the key at index 2 is reported and the result is 0.5.
            if (keys[i].time < 0.0f || (i > 0 && keys[i].time < keys[i - 1].time)) {
                Fail(JsonIndexPath(path, i) + ".time",
                     "keys must be in time order from 0, found " + std::to_string(keys[i].time));
            }
            last = std::max(last, keys[i].time);
        }
        return last;
    }

    // Reads the array stored under one member. The time is common to all key types and is read
    // here, while the callback fills in the value, which differs by type. A missing timeline is no
    // fault and gives no keys.
    template <typename Key, typename ReadValue>
    std::vector<Key> ReadKeys(const Json& timelines, const char* member, const std::string& path,
                              ReadValue read) {
        std::vector<Key> keys;
        auto it = timelines.find(member);
        if (it == timelines.end()) {
            return keys;
        }
        const std::string field = JsonMemberPath(path, member);
        if (!it->is_array()) {
            Fail(field, "expected an array of keys, found " + JsonTypeName(*it));
            return keys;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& key = (*it)[i];
            const std::string keyPath = JsonIndexPath(field, i);
            if (!IsObject(key, keyPath)) {
                continue;
            }
            Key out;
            // A key without a time counts as time 0, so CheckTimes refuses it when it follows a
            // key with a later time.
            out.time = Number(key, "time", 0, keyPath);
            read(key, keyPath, out);
            keys.push_back(std::move(out));
        }
        return keys;
    }

    // Handles the slot timelines and then the bone timelines of each animation. The latest key
    // time across all of them is gathered in a running maximum that serves as the default
    // duration.
    void ReadAnimations(const Json& root) {
        auto it = root.find("animations");
        if (it == root.end()) {
            return;
        }
        if (!IsObject(*it, "animations")) {
            return;
        }
        for (const auto& [name, animation] : it->items()) {
            const std::string path = JsonMemberPath("animations", name);
            if (!IsObject(animation, path)) {
                continue;
            }
            Animation out;
            out.name = name;
            float last = 0.0f;
            // The test against end() has to come first: it lets a missing section pass silently
            // and keeps IsObject from reading through an end iterator.
            if (auto slots = animation.find("slots");
                slots != animation.end() && IsObject(*slots, path + ".slots")) {
                for (const auto& [slotName, timelines] : slots->items()) {
                    const std::string slotPath = JsonMemberPath(path + ".slots", slotName);
                    SlotTimeline timeline;
                    timeline.slot = data.FindSlot(slotName);
                    if (timeline.slot < 0) {
                        Fail(slotPath, "no slot named \"" + slotName + "\"");
                        continue;
                    }
                    if (!IsObject(timelines, slotPath)) {
                        continue;
                    }
                    timeline.attachments = ReadKeys<AttachmentKey>(
                        timelines, "attachment", slotPath,
                        [&](const Json& key, const std::string& keyPath, AttachmentKey& k) {
                            // An absent name and an explicit null both store nullopt, which
                            // empties the slot from that key on. An empty string is not turned
                            // into nullopt but kept as a name.
                            auto n = key.find("name");
                            if (n == key.end() || n->is_null()) {
                                k.name = std::nullopt;
                            } else if (n->is_string()) {
                                k.name = n->get<std::string>();
                            } else {
                                Fail(keyPath + ".name",
                                     "expected a string or null, found " + JsonTypeName(*n));
                            }
                        });
                    timeline.colors =
                        ReadKeys<ColorKey>(timelines, "color", slotPath,
                                           [&](const Json& key, const std::string& keyPath, ColorKey& k) {
                                               // A colour key without a colour counts as white, the
                                               // same default that a slot's setup colour has.
                                               k.color = ColorOf(key, "color", Color::White(), keyPath);
                                           });
                    last = std::max(last, CheckTimes(timeline.attachments, slotPath + ".attachment"));
                    last = std::max(last, CheckTimes(timeline.colors, slotPath + ".color"));
                    out.slots.push_back(std::move(timeline));
                }
            }
            if (auto bones = animation.find("bones");
                bones != animation.end() && IsObject(*bones, path + ".bones")) {
                for (const auto& [boneName, timelines] : bones->items()) {
                    const std::string bonePath = JsonMemberPath(path + ".bones", boneName);
                    BoneTimeline timeline;
                    timeline.bone = data.FindBone(boneName);
                    if (timeline.bone < 0) {
                        Fail(bonePath, "no bone named \"" + boneName + "\"");
                        continue;
                    }
                    if (!IsObject(timelines, bonePath)) {
                        continue;
                    }
                    // Builds the callback for keys with x and y. The fallback is captured by value
                    // because it is a parameter of this outer lambda and is gone by the time
                    // ReadKeys runs the inner one.
                    auto vector = [&](float fallback) {
                        return [&, fallback](const Json& key, const std::string& keyPath, Vector2Key& k) {
                            k.value = {Number(key, "x", fallback, keyPath),
                                       Number(key, "y", fallback, keyPath)};
                        };
                    };
                    // The fallback is the value that changes nothing, 0 for translation and 1 for
                    // scale. A key with only x = 2 gives a translation of (2, 0) but a scale of
                    // (2, 1).
                    timeline.translate = ReadKeys<Vector2Key>(timelines, "translate", bonePath, vector(0.0f));
                    timeline.scale = ReadKeys<Vector2Key>(timelines, "scale", bonePath, vector(1.0f));
                    timeline.rotate =
                        ReadKeys<FloatKey>(timelines, "rotate", bonePath,
                                           [&](const Json& key, const std::string& keyPath, FloatKey& k) {
                                               k.value = Number(key, "angle", 0, keyPath);
                                           });
                    last = std::max(last, CheckTimes(timeline.translate, bonePath + ".translate"));
                    last = std::max(last, CheckTimes(timeline.scale, bonePath + ".scale"));
                    last = std::max(last, CheckTimes(timeline.rotate, bonePath + ".rotate"));
                    out.bones.push_back(std::move(timeline));
                }
            }
            // Without an explicit duration the animation ends at its latest key: keys at 0.2 and
            // 1.5 give 1.5, and no keys give 0. An explicit duration is taken as it is, even when
            // it is shorter than the last key.
            out.duration = Number(animation, "duration", last, path);
            if (out.duration < 0) {
                Fail(path + ".duration", "a negative duration " + std::to_string(out.duration));
                out.duration = 0;
            }
            data._animations.push_back(std::move(out));
        }
    }
};

// Gives null when the text is not JSON, when its root is not an object, or when any section
// recorded a fault. The data is writable only inside this call and is handed out as const.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& file,
                                                        ContentErrors& errors) {
    auto parsed = ParseJson(text, file, errors);
    if (!parsed) {
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    SkeletonDataReader reader{file, errors, *data};
    // This fault ends the parse at once, since no member can be looked up in something that is not
    // an object.
    if (!reader.IsObject(*parsed, "")) {
        return nullptr;
    }
    data->_name = reader.String(*parsed, "name", "", false);
    // A skeleton without a name takes the file name without folder and extension:
    // "skeletons/dish.json" gives "dish".
    if (data->_name.empty()) {
        data->_name = std::filesystem::path(file).stem().string();
    }
    reader.ReadBones(*parsed);
    reader.ReadSlots(*parsed);
    reader.ReadSkins(*parsed);
    reader.ReadAnimations(*parsed);
    // Tested after all four sections, so that their faults are reported together; the partly
    // filled data is then released.
    if (reader.failed) {
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path, ContentErrors& errors) {
    auto text = ReadAssetFile(path, path, errors);
    return text ? Parse(*text, path, errors) : nullptr;
}

// The result is stored whatever it is, so a name that failed gives null again on later calls
// without another read or another log entry. Successful calls for one name share the same object.
std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(const std::string& name) {
    if (auto it = _loaded.find(name); it != _loaded.end()) {
        return it->second;
    }
    auto asset = LoadNamedAsset<SkeletonData>(
        _root, name, "Skeleton", "a skeleton",
        [](std::string_view text, const std::string& address, ContentErrors& errors) {
            return SkeletonData::Parse(text, address, errors);
        });
    _loaded[name] = asset;
    return asset;
}

}  // namespace Engine
