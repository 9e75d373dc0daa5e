/*
 * Computes UI rectangles from anchors, pivot, size and scale by climbing to the root canvas and
 * coming back down. ResolveWith does the work: it yields the unscaled rectangle in the parent's
 * space and the mappings from the parent's and its own space to canvas space. The getters and
 * setters apply or invert those mappings, and the screen versions then go through the root canvas.
 * Nothing is stored between calls except in a cache the caller passes in, so a changed anchor or
 * scale shows in the next resolve.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// Maps two opposite corners and sorts them, so a negative scale still gives a positive size: x 10
// and width 20 at scale -1 become x -30 and width 20.
Rect RectTransform::Mapping::Apply(const Rect& r) const {
    const Vector2 a = Apply(Vector2{r.x, r.y});
    const Vector2 b = Apply(Vector2{r.x + r.width, r.y + r.height});
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The inner mapping is applied first. With outer scale 2 and offset 10, inner scale 3 and offset
// 5, the result is scale 6 and offset 20, so 1 maps to 26 either way.
RectTransform::Mapping RectTransform::Mapping::Then(const Mapping& inner) const {
    // this(inner(p)) = scale * (inner.scale * p + inner.offset) + offset
    return {{scale.x * inner.scale.x, scale.y * inner.scale.y},
            {scale.x * inner.offset.x + offset.x, scale.y * inner.offset.y + offset.y}};
}

namespace {
constexpr Vector2 DefaultScreen{1920.0f, 1080.0f};
}

RectTransform::Resolved RectTransform::Resolve() const {
    const Canvas* canvas = RootCanvas();
    return Resolve(canvas ? canvas->ScreenSize() : DefaultScreen);
}

RectTransform::Resolved RectTransform::Resolve(Vector2 screenSize) const {
    ResolveCache* none = nullptr;
    return ResolveWith(screenSize, none);
}

// Stores the result only after the ancestors are resolved, and they enter the same cache on the
// way. The key is the rectangle alone, so a new screen size or a layout change needs an empty
// cache.
RectTransform::Resolved RectTransform::Resolve(Vector2 screenSize, ResolveCache& cache) const {
    if (auto it = cache.find(this); it != cache.end()) {
        return it->second;
    }
    ResolveCache* with = &cache;
    Resolved resolved = ResolveWith(screenSize, with);
    cache.emplace(this, resolved);
    return resolved;
}

RectTransform::Resolved RectTransform::ResolveWith(Vector2 screenSize, ResolveCache*& cache) const {
    const GameObject& self = GetGameObject();
    // A root canvas fills the screen whatever its own anchors and scale say, and its space is
    // canvas space, so both mappings stay identity.
    if (const Canvas* canvas = self.GetComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
        const Vector2 size = canvas->CanvasSizeFor(screenSize);
        return {{0, 0, size.x, size.y}, {}, {}};
    }
    // Objects with neither a RectTransform nor a Canvas are passed over, and their scale is not
    // applied.
    const GameObject* parent = self.Parent();
    while (parent != nullptr && parent->GetComponent<RectTransform>() == nullptr &&
           parent->GetComponent<Canvas>() == nullptr) {
        parent = parent->Parent();
    }
    Rect parentRect;
    Mapping parentToCanvas;
    if (parent != nullptr) {
        if (const auto* parentRectTransform = parent->GetComponent<RectTransform>()) {
            const Resolved resolved = cache ? parentRectTransform->Resolve(screenSize, *cache)
                                            : parentRectTransform->Resolve(screenSize);
            parentRect = resolved.local;
            parentToCanvas = resolved.selfToCanvas;
        } else {
            // A canvas without a RectTransform offers the full canvas as the parent rectangle,
            // with an identity mapping.
            const Vector2 size = parent->GetComponent<Canvas>()->CanvasSizeFor(screenSize);
            parentRect = {0, 0, size.x, size.y};
        }
    }
    // Per axis: in a parent at 0 and 400 wide, anchors 0.25 and 0.75 span 100 to 300. A size delta
    // of -20 makes the width 180. With pivot 0.5 and anchored position 10 the pivot lands at 210,
    // so the rectangle starts at 120.
    const float ax0 = parentRect.x + _anchorMin.x * parentRect.width;
    const float ax1 = parentRect.x + _anchorMax.x * parentRect.width;
    const float ay0 = parentRect.y + _anchorMin.y * parentRect.height;
    const float ay1 = parentRect.y + _anchorMax.y * parentRect.height;
    const float width = (ax1 - ax0) + _sizeDelta.x;
    const float height = (ay1 - ay0) + _sizeDelta.y;
    const Vector2 pivotPoint{ax0 + (ax1 - ax0) * _pivot.x + _anchoredPosition.x,
                             ay0 + (ay1 - ay0) * _pivot.y + _anchoredPosition.y};
    Resolved resolved;
    resolved.local = {pivotPoint.x - _pivot.x * width, pivotPoint.y - _pivot.y * height, width, height};
    resolved.parentToCanvas = parentToCanvas;
    const Vector2 scale = self.GetTransform().LocalScale();
    // The offset keeps the pivot in place under scaling: pivot 210 at scale 2 has offset -210, and
    // 210 × 2 - 210 is 210 again.
    const Mapping aboutPivot{scale,
                             {pivotPoint.x - pivotPoint.x * scale.x, pivotPoint.y - pivotPoint.y * scale.y}};
    // The scale goes into the mapping and not into the local rectangle, so children are laid out
    // against the unscaled size and scaled along with this object.
    resolved.selfToCanvas = parentToCanvas.Then(aboutPivot);
    return resolved;
}

Rect RectTransform::LocalRect() const {
    return Resolve().local;
}

Rect RectTransform::CanvasRect() const {
    const Resolved resolved = Resolve();
    return resolved.selfToCanvas.Apply(resolved.local);
}

// The parent's mapping is enough, because the object's own scale leaves the pivot where it is.
Vector2 RectTransform::CanvasPosition() const {
    const Resolved resolved = Resolve();
    const Rect& r = resolved.local;
    return resolved.parentToCanvas.Apply(Vector2{r.x + _pivot.x * r.width, r.y + _pivot.y * r.height});
}

// Compares the pivots in the parent's space, where the anchored position is measured, and adds the
// difference, leaving anchors and size alone. On an axis where the mapping's scale is 0, Invert
// gives 0, so the pivot goes to 0 there.
void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
    const Resolved resolved = Resolve();
    const Rect& r = resolved.local;
    const Vector2 current{r.x + _pivot.x * r.width, r.y + _pivot.y * r.height};
    const Vector2 wanted = resolved.parentToCanvas.Invert(canvasPoint);
    _anchoredPosition = _anchoredPosition + (wanted - current);
}

// Searches from this object itself up to the top, and the last canvas found is the outermost.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) {
            found = canvas;
        }
    }
    return found;
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = RootCanvas();
    return ScreenRect(canvas ? canvas->ScreenSize() : DefaultScreen);
}

Rect RectTransform::ScreenRect(Vector2 screenSize) const {
    const Resolved resolved = Resolve(screenSize);
    const Rect canvasRect = resolved.selfToCanvas.Apply(resolved.local);
    if (const Canvas* canvas = RootCanvas()) {
        return canvas->CanvasToScreen(canvasRect, screenSize);
    }
    // On no canvas, one unit is one pixel and only the y axis is flipped.
    return {canvasRect.x, screenSize.y - canvasRect.y - canvasRect.height, canvasRect.width,
            canvasRect.height};
}

Vector2 RectTransform::ScreenPosition() const {
    const Canvas* canvas = RootCanvas();
    const Vector2 screen = canvas ? canvas->ScreenSize() : DefaultScreen;
    const Vector2 p = CanvasPosition();
    return canvas ? canvas->CanvasToScreen(p, screen) : Vector2{p.x, screen.y - p.y};
}

// The reverse of ScreenPosition: both take the same screen size and root canvas, so a position
// read and set again stays put, up to rounding, while the scales above are not 0.
void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const Canvas* canvas = RootCanvas();
    const Vector2 screen = canvas ? canvas->ScreenSize() : DefaultScreen;
    SetCanvasPosition(canvas ? canvas->ScreenToCanvas(screenPoint, screen)
                             : Vector2{screenPoint.x, screen.y - screenPoint.y});
}

}  // namespace Engine
