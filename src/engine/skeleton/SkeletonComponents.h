#pragma once
// The two components that show a skeleton: SkeletonAnimation in the world (drawn through the main camera,
// Scale world units per skeleton unit) and SkeletonGraphic in the UI (drawn at its rectangle's pivot, Scale
// canvas units per skeleton unit). Both own one Skeleton and advance it every frame by the scaled frame time
// (or the unscaled one with SetUseUnscaledTime), unless automatic updates are off and something else calls
// Advance (a UI skeleton that must move while the game is paused advances with real time).

#include <cassert>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Every component that holds a skeleton marks itself of the SkeletonHolder kind in its constructor.
class SkeletonHolder {
public:
    virtual ~SkeletonHolder() = default;

    // A new skeleton at its setup pose; null data removes it.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    bool HasSkeleton() const { return _skeleton != nullptr; }
    // Only while HasSkeleton().
    Skeleton& GetSkeleton() { return *_skeleton; }
    const Skeleton& GetSkeleton() const { return *_skeleton; }

    bool AutoUpdate() const { return _autoUpdate; }
    void SetAutoUpdate(bool value) { _autoUpdate = value; }
    bool UseUnscaledTime() const { return _unscaledTime; }
    void SetUseUnscaledTime(bool value) { _unscaledTime = value; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    Color Tint() const { return _tint; }
    void SetTint(Color color) { _tint = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    // Advances the skeleton by a delta of its own choosing.
    void Advance(float delta);
    // The skeleton's Complete event, kept across SetSkeletonData.
    Event<const std::string&> AnimationComplete;

protected:
    explicit SkeletonHolder(float scale) : _scale(scale) {}
    void AutoAdvance(float scaledDelta, float unscaledDelta);

    std::unique_ptr<Skeleton> _skeleton;
    Subscription _relay;
    bool _autoUpdate = true;
    bool _unscaledTime = false;
    float _scale;
    Color _tint = Color::White();
    bool _flipX = false;
};

class SkeletonAnimation : public WorldRenderer, public SkeletonHolder {
public:
    SkeletonAnimation() : SkeletonHolder(1.0f) { MarkKind(ComponentKind::SkeletonHolder); }
    void Update() override;
    void Draw(const Camera& camera, Vector2 screenSize, DrawList& list) const override;
};

class SkeletonGraphic : public Graphic, public SkeletonHolder {
public:
    SkeletonGraphic() : SkeletonHolder(100.0f) {
        MarkKind(ComponentKind::SkeletonHolder);
        _raycastTarget = false;
    }
    void Update() override;
    void Draw(UIDrawContext& context) const override;
};

// Only these two components (and types derived from them) mark themselves as skeleton holders, and of the
// two only the UI one is a graphic: the bits tell which one a holder is, so no cast walks the class tree.
template <>
struct ComponentKindOf<SkeletonAnimation> {
    static constexpr ComponentKind value = ComponentKind::SkeletonHolder;
    static constexpr bool exact = false;
    static SkeletonAnimation* Cast(Component* component) {
        if (component->HasKind(ComponentKind::Graphic)) {
            return nullptr;
        }
        assert(dynamic_cast<SkeletonAnimation*>(component) != nullptr);
        return static_cast<SkeletonAnimation*>(component);
    }
};
template <>
struct ComponentKindOf<SkeletonGraphic> {
    static constexpr ComponentKind value = ComponentKind::SkeletonHolder;
    static constexpr bool exact = false;
    static SkeletonGraphic* Cast(Component* component) {
        if (!component->HasKind(ComponentKind::Graphic)) {
            return nullptr;
        }
        assert(dynamic_cast<SkeletonGraphic*>(component) != nullptr);
        return static_cast<SkeletonGraphic*>(component);
    }
};
// A mix-in beside the component's own base.
template <>
struct ComponentKindOf<SkeletonHolder> {
    static constexpr ComponentKind value = ComponentKind::SkeletonHolder;
    static constexpr bool exact = false;
    static SkeletonHolder* Cast(Component* component) {
        if (auto* world = ComponentKindOf<SkeletonAnimation>::Cast(component)) {
            return world;
        }
        return ComponentKindOf<SkeletonGraphic>::Cast(component);
    }
};

}  // namespace Engine
