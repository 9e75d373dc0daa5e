#pragma once
// One skeleton made from shared SkeletonData: the current pose (bones, slot attachments and colours), the
// current skin and track 0 of the animation state.
//
// Attachments are resolved by name at the moment they are needed: a slot's attachment name is looked up in
// the current skin, then in the data's "default" skin. Setting a skin therefore changes what every slot
// shows at once; SetSlotsToSetupPose brings back the setup attachment names and colours.
//
// Track 0 plays one animation, looping or once. Update(delta) advances it and applies it to the pose; the
// Complete event fires each time a loop ends, and exactly once when a once-animation reaches its end (it
// then holds its last pose). Applying is deferred until something reads or changes the pose (a draw, a
// test): a headless run advances thousands of skeletons it never draws. What a read sees is exactly what
// applying every frame would have left. A skin or animation that does not exist is reported as a warning
// naming it and skipped: the skeleton keeps what it had.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return _data; }

    // Skins. SetSkin(name) returns false (and warns) when the data has no such skin.
    bool SetSkin(const std::string& name);
    void SetSkin(const Skin& skin);
    void ClearSkin() { _hasSkin = false; }
    // Null while only the default skin applies.
    const Skin* CurrentSkin() const { return _hasSkin ? &_skin : nullptr; }

    // Pose.
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // False (and a warning) for a slot that does not exist. An empty name clears the slot.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    bool ClearAttachment(const std::string& slot) { return SetAttachment(slot, ""); }
    const std::string& SlotAttachmentName(int slot) const {
        ApplyPending();
        return _slots[static_cast<std::size_t>(slot)].attachment;
    }
    // What the slot shows now, through the skins; null when it shows nothing.
    const Attachment* ResolvedAttachment(int slot) const;
    Color SlotColor(int slot) const {
        ApplyPending();
        return _slots[static_cast<std::size_t>(slot)].color;
    }
    void SetSlotColor(int slot, Color color) {
        ApplyPending();
        _slots[static_cast<std::size_t>(slot)].color = color;
    }

    struct BonePose {
        Vector2 position;
        float rotation = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };
    const BonePose& LocalBone(int bone) const {
        ApplyPending();
        return _bones[static_cast<std::size_t>(bone)];
    }
    // The bone's pose in skeleton space (through its parents).
    BonePose WorldBone(int bone) const;

    // Track 0. The track index is accepted for the familiar call shape; only track 0 exists (others warn).
    bool SetAnimation(int track, const std::string& name, bool loop);
    bool SetAnimation(const std::string& name, bool loop) { return SetAnimation(0, name, loop); }
    void ClearTrack();
    const Animation* CurrentAnimation() const { return _animation; }
    // Empty when nothing plays.
    std::string CurrentAnimationName() const { return _animation ? _animation->name : std::string(); }
    bool Looping() const { return _loop; }
    // Seconds since the animation was set (not wrapped for loops).
    float TrackTime() const { return _trackTime; }
    bool IsComplete() const { return _completed; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

    // Raised with the animation's name.
    Event<const std::string&> Complete;

    // Advances track 0 by delta seconds (times the time scale) and applies it; 0 just applies it.
    void Update(float delta);

    // What to draw, in draw order, in skeleton space (y up).
    struct Piece {
        std::string sprite;
        Vector2 center;
        Vector2 size;
        float rotation = 0.0f;  // degrees, counter-clockwise
        Color color;
        int slot = 0;
    };
    std::vector<Piece> Pieces() const;

private:
    void Apply(float time) const;
    // Where in the animation a track time falls (wrapped for a loop, held at the end otherwise).
    float PoseTime(float trackTime) const;
    // Asks for the pose at the current track time; an earlier request still waiting is dropped when this one
    // overwrites everything it would have written, and applied first otherwise.
    void RequestApply();
    void ApplyPending() const {
        if (_pending) {
            _pending = false;
            Apply(PoseTime(_pendingTrackTime));
        }
    }
    BonePose WorldBoneApplied(int bone) const;

    struct SlotPose {
        std::string attachment;
        Color color;
    };
    std::shared_ptr<const SkeletonData> _data;
    Skin _skin;
    bool _hasSkin = false;
    // The pose is brought up to date on reads (ApplyPending), so it changes behind const members.
    mutable std::vector<BonePose> _bones;
    mutable std::vector<SlotPose> _slots;
    mutable bool _pending = false;
    float _pendingTrackTime = 0.0f;
    const Animation* _animation = nullptr;
    // The latest time at which one of the animation's attachment timelines has its first key: an apply at
    // this time or later sets every attachment an earlier apply could have set.
    float _attachmentsFrom = 0.0f;
    bool _loop = false;
    float _trackTime = 0.0f;
    // A looping track's time below which the count of finished loops is the one taken last (no loop ends).
    double _loopBound = -std::numeric_limits<double>::infinity();
    bool _completed = false;
    float _timeScale = 1.0f;
};

}  // namespace Engine
