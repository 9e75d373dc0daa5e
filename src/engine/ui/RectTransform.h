#pragma once
// The layout rectangle of a UI object, relative to the rectangle of its parent (the nearest ancestor with a
// RectTransform, or the root Canvas, whose rectangle is the whole canvas).
//
// Canvas space: canvas units (screen pixels divided by the canvas scale factor), origin at the lower-left
// corner of the canvas, y up. Anchors are fractions of the parent rectangle; the anchored position is the
// pivot's offset from the anchor reference point (the anchors' box interpolated by the pivot); the size delta
// is what the rectangle adds to the anchors' box. The object's Transform local scale scales the rectangle
// and everything under it about the pivot (scale pulses); its position and rotation are not used by UI.

#include <unordered_map>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Canvas;

class RectTransform : public Component {
public:
    RectTransform() { MarkKind(ComponentKind::RectTransform); }
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vector2 value) { _pivot = value; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    // Anchors at the parent's corners, no offsets: the rectangle fills its parent.
    void Stretch() {
        _anchorMin = {0, 0};
        _anchorMax = {1, 1};
        _sizeDelta = {0, 0};
        _anchoredPosition = {0, 0};
    }

    // The rectangle in the parent's (unscaled) space, and its size.
    Rect LocalRect() const;
    Vector2 Size() const { return {LocalRect().width, LocalRect().height}; }
    // The rectangle and the pivot point in canvas space (all scales applied).
    Rect CanvasRect() const;
    Vector2 CanvasPosition() const;
    // Moves the object (through its anchored position) so that its pivot is at a canvas point.
    void SetCanvasPosition(Vector2 canvasPoint);

    // Screen space (pixels, top-left origin, y down) of the screen the root canvas is on.
    Rect ScreenRect() const;
    Rect ScreenRect(Vector2 screenSize) const;
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);

    // The root Canvas this rectangle is laid out in; null when it is on none.
    Canvas* RootCanvas() const;

    // A point-to-point mapping made of a scale per axis and an offset (UI layouts do not rotate).
    struct Mapping {
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
        Vector2 Apply(Vector2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
        Vector2 Invert(Vector2 p) const {
            return {scale.x == 0 ? 0 : (p.x - offset.x) / scale.x,
                    scale.y == 0 ? 0 : (p.y - offset.y) / scale.y};
        }
        Rect Apply(const Rect& r) const;
        Mapping Then(const Mapping& inner) const;  // this ∘ inner
    };
    struct Resolved {
        Rect local;              // in the parent's space
        Mapping parentToCanvas;  // the parent's space to canvas space
        Mapping selfToCanvas;    // this rectangle's own space (its children's parent space) to canvas space
    };
    // With the screen of the root canvas, or with a given screen size.
    Resolved Resolve() const;
    Resolved Resolve(Vector2 screenSize) const;
    // The same, keeping every rectangle resolved on the way, so a walk over a whole tree resolves each
    // rectangle once (valid for one screen size and one unchanged layout).
    using ResolveCache = std::unordered_map<const RectTransform*, Resolved>;
    Resolved Resolve(Vector2 screenSize, ResolveCache& cache) const;

private:
    Resolved ResolveWith(Vector2 screenSize, ResolveCache*& cache) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

template <>
struct ComponentKindOf<RectTransform> {
    static constexpr ComponentKind value = ComponentKind::RectTransform;
    static constexpr bool exact = true;
};

}  // namespace Engine
