/*
 * Plays one animation over a set of bones and slots and turns the resulting pose into a list of
 * sprites to draw. Update moves the track time, leaves a request for the pose at that time and
 * raises Complete; Apply samples the timelines and writes local bone poses, attachment names and
 * colours. The public methods that read or write the pose run the waiting request first, so their
 * own work neither sees an old pose nor is overwritten by a late one. World poses are not stored:
 * they are composed from the local ones through the parents each time they are asked for.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Log.h"

namespace Engine {
namespace {

// The index of the last key at or before the time, or -1 when the time is before the first key.
template <typename Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // The keys must be in ascending time order, since the scan stops at the first later one. Keys
    // at 0, 0.5 and 1 with time 0.7 give 1; of two keys at the same time the later in the list
    // wins.
    int found = -1;
    for (std::size_t i = 0; i < keys.size() && keys[i].time <= time; ++i) {
        found = static_cast<int>(i);
    }
    return found;
}

// Linear interpolation between the keys around the time; clamps to the first and last keys.
template <typename Key, typename Value, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, Mix mix) {
    const int at = KeyAt(keys, time);
    // Before the first key its value already holds. The list must not be empty, which Apply checks
    // before sampling.
    if (at < 0) {
        return keys.front().value;
    }
    const auto i = static_cast<std::size_t>(at);
    if (i + 1 >= keys.size()) {
        return keys[i].value;
    }
    const float span = keys[i + 1].time - keys[i].time;
    // The share of the way to the next key: keys at 1 and 3 with time 1.5 give 0.5 / 2 = 0.25.
    const float t = span > 0 ? (time - keys[i].time) / span : 1.0f;
    return mix(keys[i].value, keys[i + 1].value, t);
}

// Holds and blends like Sample, but a ColorKey keeps its value in `color`, and the four channels
// are mixed one by one.
Color SampleColor(const std::vector<ColorKey>& keys, float time) {
    const int at = KeyAt(keys, time);
    if (at < 0) {
        return keys.front().color;
    }
    const auto i = static_cast<std::size_t>(at);
    if (i + 1 >= keys.size()) {
        return keys[i].color;
    }
    const float span = keys[i + 1].time - keys[i].time;
    const float t = span > 0 ? (time - keys[i].time) / span : 1.0f;
    const Color& a = keys[i].color;
    const Color& b = keys[i + 1].color;
    return {Mathf::LerpUnclamped(a.r, b.r, t), Mathf::LerpUnclamped(a.g, b.g, t),
            Mathf::LerpUnclamped(a.b, b.b, t), Mathf::LerpUnclamped(a.a, b.a, t)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    // Poses are matched to the data by index, so both lists get their full size before the setup
    // pose is written into them.
    _bones.resize(_data->Bones().size());
    _slots.resize(_data->Slots().size());
    SetToSetupPose();
}

bool Skeleton::SetSkin(const std::string& name) {
    const Skin* skin = _data->FindSkin(name);
    if (skin == nullptr) {
        Log::Warning(Log::Cat("Skeleton: skin \"", name, "\" not found in ", _data->Name()));
        return false;
    }
    SetSkin(*skin);
    return true;
}

// No waiting request has to run here: timelines write attachment names, and a name meets the skin
// only when it is resolved.
void Skeleton::SetSkin(const Skin& skin) {
    _skin = skin;
    _hasSkin = true;
}

void Skeleton::SetToSetupPose() {
    ApplyPending();
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    // A request still waiting would otherwise run at the next read and put the animated values
    // back over the setup pose.
    ApplyPending();
    const auto& bones = _data->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        _bones[i] = {bones[i].position, bones[i].rotation, bones[i].scale};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    ApplyPending();
    const auto& slots = _data->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        _slots[i] = {slots[i].attachment, slots[i].color};
    }
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    const int index = _data->FindSlot(slot);
    if (index < 0) {
        Log::Warning(Log::Cat("Skeleton: slot \"", slot, "\" not found in ", _data->Name()));
        return false;
    }
    // Run after the slot is known to exist and before the write, so that a waiting attachment key
    // cannot replace the new name. A later Update can still replace it once the animation has
    // reached an attachment key for this slot.
    ApplyPending();
    _slots[static_cast<std::size_t>(index)].attachment = attachment;
    return true;
}

const Attachment* Skeleton::ResolvedAttachment(int slot) const {
    ApplyPending();
    const std::string& name = _slots[static_cast<std::size_t>(slot)].attachment;
    if (name.empty()) {
        return nullptr;
    }
    // A name the current skin lacks for this slot falls through to the default skin, so a skin may
    // hold only the attachments it changes.
    if (_hasSkin) {
        if (const Attachment* found = _skin.GetAttachment(slot, name)) {
            return found;
        }
    }
    if (const Skin* fallback = _data->DefaultSkin()) {
        return fallback->GetAttachment(slot, name);
    }
    return nullptr;
}

Skeleton::BonePose Skeleton::WorldBone(int bone) const {
    ApplyPending();
    return WorldBoneApplied(bone);
}

// Walks up to the root by recursion and expects the waiting request to have run already. The
// parent's scale acts on the local position before its rotation: a parent at (10, 0), turned 90
// degrees counter-clockwise with scale 2, puts a child at local (3, 0) at (10, 6).
Skeleton::BonePose Skeleton::WorldBoneApplied(int bone) const {
    const BonePose& local = _bones[static_cast<std::size_t>(bone)];
    const int parent = _data->Bones()[static_cast<std::size_t>(bone)].parent;
    if (parent < 0) {
        return local;
    }
    const BonePose p = WorldBoneApplied(parent);
    BonePose world;
    world.position =
        p.position + Mathf::Rotate({local.position.x * p.scale.x, local.position.y * p.scale.y}, p.rotation);
    world.rotation = p.rotation + local.rotation;
    world.scale = {p.scale.x * local.scale.x, p.scale.y * local.scale.y};
    return world;
}

bool Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) {
        Log::Warning(
            Log::Cat("Skeleton: only track 0 plays; animation \"", name, "\" on track ", track, " skipped"));
        return false;
    }
    const Animation* animation = _data->FindAnimation(name);
    if (animation == nullptr) {
        Log::Warning(Log::Cat("Skeleton: animation \"", name, "\" not found in ", _data->Name()));
        return false;
    }
    // The waiting request belongs to the old animation, and PoseTime and Apply read _animation and
    // _loop, so it must run before either changes. The failed lookups above return earlier and
    // leave the old animation playing.
    ApplyPending();
    _animation = animation;
    _attachmentsFrom = 0.0f;
    // The latest of the first keys counts: timelines starting at 0 and 0.4 give 0.4. Slots without
    // attachment keys have no say.
    for (const SlotTimeline& timeline : animation->slots) {
        if (!timeline.attachments.empty()) {
            _attachmentsFrom = std::fmax(_attachmentsFrom, timeline.attachments.front().time);
        }
    }
    _loop = loop;
    _trackTime = 0.0f;
    // No track time is below minus infinity, so the first Update of a loop counts its loops and
    // sets a real bound.
    _loopBound = -std::numeric_limits<double>::infinity();
    _completed = false;
    return true;
}

void Skeleton::ClearTrack() {
    // Must come before the pointer is cleared, because a waiting request reads the animation. The
    // skeleton then keeps the pose it had reached.
    ApplyPending();
    _animation = nullptr;
    _trackTime = 0.0f;
    _loopBound = -std::numeric_limits<double>::infinity();
    _completed = false;
}

void Skeleton::Update(float delta) {
    if (_animation == nullptr) {
        return;
    }
    // Kept because a Complete handler may start another animation or clear the track while this
    // method is still running.
    const Animation* playing = _animation;
    const float before = _trackTime;
    // A negative or NaN delta counts as 0, so the track never runs backwards.
    _trackTime += (delta > 0 ? delta : 0.0f) * _timeScale;
    const float duration = playing->duration;
    // Asked for before any event is raised, so a handler that reads the pose sees this step's
    // time.
    RequestApply();
    if (_loop) {
        // Below the bound no loop can have ended since the count was taken: the track time only grows.
        if (_trackTime < _loopBound) {
            return;
        }
        // One step can end several loops: with duration 2, going from 1.5 to 6.5 takes the count
        // from 0 to 3 and raises Complete three times. An animation of no length never ends a
        // loop.
        const int loopsBefore = duration > 0 ? static_cast<int>(std::floor(before / duration)) : 0;
        const int loopsNow = duration > 0 ? static_cast<int>(std::floor(_trackTime / duration)) : 0;
        // Set before the events: a handler that calls SetAnimation resets the bound, and a later
        // write here would undo that. The limit check keeps loopsNow + 1 from overflowing.
        if (duration > 0 && loopsNow < std::numeric_limits<int>::max()) {
            // A little short of the next loop's end, so rounding in the division above cannot put the count
            // past this bound while the time stays below it.
            _loopBound = static_cast<double>(loopsNow + 1) * static_cast<double>(duration) * (1.0 - 1e-5);
        }
        // Stops early once a handler has switched to another animation or cleared the track.
        for (int i = loopsBefore; i < loopsNow && _animation == playing; ++i) {
            Complete.Invoke(playing->name);
        }
        return;
    }
    if (!_completed && _trackTime >= duration) {
        // Set before the event, so that a handler starting a new animation leaves _completed false
        // for it.
        _completed = true;
        Complete.Invoke(playing->name);
    }
}

// Needs an animation to be set. With duration 2, track time 6.5 falls at 0.5 in a loop and at 2
// otherwise; a loop at exactly 4 is back at 0. The duration check avoids fmod by zero, which gives
// NaN.
float Skeleton::PoseTime(float trackTime) const {
    const float duration = _animation->duration;
    if (_loop) {
        return duration > 0 ? std::fmod(trackTime, duration) : 0.0f;
    }
    return std::fmin(trackTime, duration);
}

void Skeleton::RequestApply() {
    // Bone and colour timelines overwrite what they set whatever the time; an attachment timeline only from
    // its first key on (a NaN time compares false and keeps the earlier request). A loop's time is never
    // below 0, so the usual animation, whose keys start at 0, needs no time worked out here.
    if (_pending) {
        // Say the attachment keys start at 0.4 in a loop of 2 seconds, and a request for 1.9 waits
        // when the time reaches 2.1. The new pose time, 0.1, lies before those keys, so the pose
        // at 1.9 must be applied first or its attachment would be lost.
        const bool coversEarlier =
            (_loop && _attachmentsFrom <= 0.0f && _trackTime >= 0.0f && std::isfinite(_trackTime)) ||
            PoseTime(_trackTime) >= _attachmentsFrom;
        if (!coversEarlier) {
            Apply(PoseTime(_pendingTrackTime));
        }
    }
    _pending = true;
    _pendingTrackTime = _trackTime;
}

void Skeleton::Apply(float time) const {
    for (const SlotTimeline& timeline : _animation->slots) {
        SlotPose& slot = _slots[static_cast<std::size_t>(timeline.slot)];
        // Before its first key an attachment timeline leaves the slot's name alone, whereas
        // colours and bones take their first key's value.
        if (const int at = KeyAt(timeline.attachments, time); at >= 0) {
            // Mostly the same name frame after frame: compared, not copied.
            const auto& key = timeline.attachments[static_cast<std::size_t>(at)].name;
            // A key without a name gives an empty view, which clears the slot.
            const std::string_view wanted = key ? std::string_view(*key) : std::string_view();
            if (slot.attachment != wanted) {
                slot.attachment = wanted;
            }
        }
        if (!timeline.colors.empty()) {
            slot.color = SampleColor(timeline.colors, time);
        }
    }
    const auto& setup = _data->Bones();
    auto mix2 = [](Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); };
    // Angles blend as plain numbers, not the short way round: halfway between 350 and 10 is 180.
    auto mix1 = [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); };
    for (const BoneTimeline& timeline : _animation->bones) {
        const auto index = static_cast<std::size_t>(timeline.bone);
        BonePose& bone = _bones[index];
        // Keys are relative to the setup pose: translation and rotation are added, scale is
        // multiplied, so setup scale 2 with key 1.5 gives 3. Starting from the setup values and
        // not the current ones keeps repeated applies from adding up. A bone keeps its current
        // value where the timeline has no keys.
        if (!timeline.translate.empty()) {
            bone.position =
                setup[index].position + Sample<Vector2Key, Vector2>(timeline.translate, time, mix2);
        }
        if (!timeline.rotate.empty()) {
            bone.rotation = setup[index].rotation + Sample<FloatKey, float>(timeline.rotate, time, mix1);
        }
        if (!timeline.scale.empty()) {
            const Vector2 s = Sample<Vector2Key, Vector2>(timeline.scale, time, mix2);
            bone.scale = {setup[index].scale.x * s.x, setup[index].scale.y * s.y};
        }
    }
}

std::vector<Skeleton::Piece> Skeleton::Pieces() const {
    ApplyPending();
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const int slot = static_cast<int>(i);
        const Attachment* attachment = ResolvedAttachment(slot);
        // A slot with no attachment, or one whose attachment names no sprite, adds no piece;
        // `slot` in the others still tells where they came from.
        if (attachment == nullptr || attachment->sprite.empty()) {
            continue;
        }
        const BonePose bone = WorldBoneApplied(_data->Slots()[i].bone);
        Piece piece;
        piece.sprite = attachment->sprite;
        // The attachment's offset is scaled and turned by its bone, just as a child bone's
        // position is by its parent.
        piece.center = bone.position + Mathf::Rotate({attachment->offset.x * bone.scale.x,
                                                      attachment->offset.y * bone.scale.y},
                                                     bone.rotation);
        // A negative bone scale moves the centre to the other side but leaves the size positive.
        piece.size = {std::fabs(attachment->size.x * bone.scale.x),
                      std::fabs(attachment->size.y * bone.scale.y)};
        piece.rotation = bone.rotation + attachment->rotation;
        piece.color = _slots[i].color;
        piece.slot = slot;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace Engine
