#pragma once
// Skeleton data: the content of one skeletal asset (the format is described in docs/skeleton-format.md).
//   bones       a 2D transform hierarchy (position, rotation in degrees counter-clockwise, scale)
//   slots       in draw order (first drawn first), each on a bone, with a setup attachment name and colour
//   skins       by name ("default", "Burger/Grade2", ...): for each slot, attachments by name; an
//               attachment is a named sprite region with an offset, a size and a rotation in its bone's space
//   animations  by name, with a duration and timelines that key slot attachments (stepped), slot colours
//               and bone translation, rotation and scale (linear between keys, relative to the setup pose)
// Data is shared (read only) by every skeleton instance made from it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/Math.h"

namespace Engine {

struct Attachment {
    std::string name;
    std::string sprite;
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};
    float rotation = 0.0f;
};

// Attachments by (slot index, attachment name). A skin built from several skins ("my new skin") holds the
// entries of all of them; a later skin's entry replaces an earlier one for the same slot and name.
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetAttachment(int slot, const std::string& name, Attachment attachment);
    const Attachment* GetAttachment(int slot, const std::string& name) const;
    void AddSkin(const Skin& other);
    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }
    const std::map<std::pair<int, std::string>, Attachment>& Entries() const { return _entries; }

private:
    std::string _name;
    std::map<std::pair<int, std::string>, Attachment> _entries;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // setup attachment; empty: none
    Color color = Color::White();
};

struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> name;  // none: the slot shows nothing
};
struct ColorKey {
    float time = 0.0f;
    Color color;
};
struct Vector2Key {
    float time = 0.0f;
    Vector2 value;
};
struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
};
struct BoneTimeline {
    int bone = 0;
    std::vector<Vector2Key> translate;
    std::vector<FloatKey> rotate;
    std::vector<Vector2Key> scale;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<SlotTimeline> slots;
    std::vector<BoneTimeline> bones;
};

class SkeletonData {
public:
    const std::string& Name() const { return _name; }
    const std::vector<BoneData>& Bones() const { return _bones; }
    const std::vector<SlotData>& Slots() const { return _slots; }
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    // Null when there is no skin or animation by that name.
    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view name) const;
    std::vector<std::string> SkinNames() const;
    std::vector<std::string> AnimationNames() const;

    // Reads the JSON text of one asset. Every fault is added to errors (naming the file and the field);
    // the result is null when the data cannot be used.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& file,
                                                     ContentErrors& errors);
    // Reads a file; its name in the errors is the path as given.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path, ContentErrors& errors);

private:
    friend struct SkeletonDataReader;
    std::string _name;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::vector<Animation> _animations;
};

// Skeleton data by asset name from a folder (content/skeletons/<name>.json), each read once. Faults are
// logged as errors ("Skeleton: [skeletons/dish.json] slots[1].bone: ...") and give null.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(std::string root) : _root(std::move(root)) {}
    std::shared_ptr<const SkeletonData> Get(const std::string& name);

private:
    std::string _root;
    std::map<std::string, std::shared_ptr<const SkeletonData>> _loaded;
};

}  // namespace Engine
