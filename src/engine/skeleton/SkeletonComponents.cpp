/*
 * Advances a skeleton frame by frame and converts its pieces into images in screen pixels. Update
 * hands both frame times to AutoAdvance, which picks one, or does nothing when automatic updates
 * are off. Both Draw methods start from the same Pieces list; the world one places it through the
 * transform and camera, the UI one from the pivot of its screen rectangle. Images with no opacity
 * left are dropped.
 */
#include "engine/skeleton/SkeletonComponents.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void SkeletonHolder::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The subscription goes before the skeleton, because the event it is attached to is a member
    // of that skeleton. Listeners of AnimationComplete stay attached to the holder, and the relay
    // below connects them to the new skeleton.
    _relay.Reset();
    _skeleton.reset();
    if (data == nullptr) {
        return;
    }
    _skeleton = std::make_unique<Skeleton>(std::move(data));
    _relay =
        _skeleton->Complete.Subscribe([this](const std::string& name) { AnimationComplete.Invoke(name); });
}

void SkeletonHolder::Advance(float delta) {
    if (_skeleton != nullptr) {
        _skeleton->Update(delta);
    }
}

void SkeletonHolder::AutoAdvance(float scaledDelta, float unscaledDelta) {
    if (_autoUpdate) {
        Advance(_unscaledTime ? unscaledDelta : scaledDelta);
    }
}

void SkeletonAnimation::Update() {
    AutoAdvance(GetTime().DeltaTime(), GetTime().UnscaledDeltaTime());
}

void SkeletonAnimation::Draw(const Camera& camera, Vector2 screenSize, DrawList& list) const {
    if (_skeleton == nullptr) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector2 lossy = transform.LossyScale();
    const float ppu = camera.PixelsPerUnit(screenSize);
    const float flip = _flipX ? -1.0f : 1.0f;
    for (const Skeleton::Piece& piece : _skeleton->Pieces()) {
        // Only the component's own scale and flip are applied here; TransformPoint brings in the
        // transform. The size below has no such step and so takes the lossy scale itself.
        const Vector3 local{piece.center.x * _scale * flip, piece.center.y * _scale, 0.0f};
        const Vector2 center = camera.WorldToScreenPoint(transform.TransformPoint(local), screenSize);
        const float width = piece.size.x * std::fabs(_scale * lossy.x) * ppu;
        const float height = piece.size.y * std::fabs(_scale * lossy.y) * ppu;
        DrawImage image;
        image.sprite = piece.sprite;
        // The rectangle is given by its corner: centre (100, 50) with size 20 by 10 starts at (90,
        // 45).
        image.rect = {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        image.color = {piece.color.r * _tint.r, piece.color.g * _tint.g, piece.color.b * _tint.b,
                       piece.color.a * _tint.a};
        // Mirroring reverses the direction of a turn, so the piece's angle changes sign with the
        // flip while the transform's does not.
        image.rotationDegrees = -(transform.Rotation() + piece.rotation * flip);
        // Two mirrorings cancel out: a flipped component under a negative x scale draws its
        // sprites unflipped.
        image.flipX = _flipX != (lossy.x < 0);
        if (image.color.a > 0.0f) {
            list.Add(std::move(image));
        }
    }
}

void SkeletonGraphic::Update() {
    AutoAdvance(GetTime().DeltaTime(), GetTime().UnscaledDeltaTime());
}

void SkeletonGraphic::Draw(UIDrawContext& context) const {
    if (_skeleton == nullptr) {
        return;
    }
    const RectTransform* rect = GetRectTransform();
    const Vector2 pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
    const Rect& screen = context.screenRect;
    // The pivot's y counts from the bottom and the screen's from the top: pivot y 0 in a rectangle
    // at y 100 with height 200 gives 300, its lower edge.
    const Vector2 origin{screen.x + pivot.x * screen.width, screen.y + (1.0f - pivot.y) * screen.height};
    // Pixels per skeleton unit: the default scale of 100 with a canvas factor of 2 gives 200.
    const float unit = _scale * context.scaleFactor;
    const float flip = _flipX ? -1.0f : 1.0f;
    for (const Skeleton::Piece& piece : _skeleton->Pieces()) {
        // Skeleton y points up and screen y down, hence the subtraction.
        const Vector2 center{origin.x + piece.center.x * unit * flip, origin.y - piece.center.y * unit};
        const float width = piece.size.x * std::fabs(unit);
        const float height = piece.size.y * std::fabs(unit);
        DrawImage image;
        image.sprite = piece.sprite;
        image.rect = {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
        // The slot's colour, the holder's tint and the graphic's own colour multiply; the alpha
        // also takes the context's, so 0.5 there halves the opacity of each piece.
        image.color = {piece.color.r * _tint.r * _color.r, piece.color.g * _tint.g * _color.g,
                       piece.color.b * _tint.b * _color.b,
                       piece.color.a * _tint.a * _color.a * context.alpha};
        image.rotationDegrees = -piece.rotation * flip;
        image.flipX = _flipX;
        if (image.color.a > 0.0f) {
            context.list.Add(std::move(image));
        }
    }
}

}  // namespace Engine
