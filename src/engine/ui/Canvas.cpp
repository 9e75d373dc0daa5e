/*
 * Turns a screen size into a canvas scale and converts points and rectangles between canvas units
 * (y up) and screen pixels (y down). The conversions all go through ScaleFactorFor, which hands a
 * nested canvas over to its outermost ancestor canvas, so a whole tree shares one scale. Enabling
 * and disabling keep the scene's list of canvases current, and that list is what the draw and
 * hit-test walk starts from. CanvasGroup::StateOf separately folds the groups above an object into
 * one state.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/display/Screen.h"

namespace Engine {

void Canvas::Construct(Container& container) {
    // Optional: a world without a screen (tools, tests) lays out at the 1920 × 1080 reference.
    _screen = container.TryGet<Screen>();
}

// Listed under the Canvas type key: SortedRootCanvases casts the entries of that list straight
// back to Canvas.
void Canvas::OnEnable() {
    GetScene().AddEnabled(typeid(Canvas), *this);
}

void Canvas::OnDisable() {
    GetScene().RemoveEnabled(typeid(Canvas), *this);
}

Vector2 Canvas::ScreenSize() const {
    return _screen ? _screen->Size() : Vector2{1920.0f, 1080.0f};
}

float Canvas::TextScale() const {
    return _screen ? _screen->TextScale() : 1.0f;
}

// Keeps climbing after a match, so the outermost canvas wins. Disabled canvases count too.
const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (const auto* canvas = object->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
    // Recurses once at most, since the root's own Root() is itself.
    if (const Canvas& root = Root(); &root != this) {
        return root.ScaleFactorFor(screenSize);  // a nested canvas lays out on its root's scale
    }
    if (_scaleMode == ScaleMode::ConstantPixelSize) {
        return _constantScale;
    }
    // Guards the division and the logarithm below, which need positive sizes.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0) {
        return 1.0f;
    }
    // The memo is written from a const method. Its initial screen of -1 cannot match, because
    // sizes of zero or less have already returned, so the first call computes.
    ScaleMemo& memo = _scaleMemo;
    if (memo.screen.x == screenSize.x && memo.screen.y == screenSize.y &&
        memo.reference.x == _referenceResolution.x && memo.reference.y == _referenceResolution.y &&
        memo.match == _match) {
        return memo.scale;
    }
    memo = {screenSize, _referenceResolution, _match, ScaleWithScreen(screenSize)};
    return memo.scale;
}

// Blending logarithms makes doubling and halving cancel out. With a 1920 × 1080 reference and
// match 0.5, a 3840 × 1080 screen gives logs 1 and 0, blended to 0.5, so the scale is about 1.414.
// A 1080 × 1920 screen uses the width alone: 0.5625.
float Canvas::ScaleWithScreen(Vector2 screenSize) const {
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // A layout drawn for a landscape reference keeps its whole width on a portrait screen; blending in the
    // height there would make it wider than the screen and push its corners into each other.
    const bool portraitOnLandscape =
        screenSize.y > screenSize.x && _referenceResolution.x > _referenceResolution.y;
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, portraitOnLandscape ? 0.0f : _match));
}

Vector2 Canvas::CanvasSizeFor(Vector2 screenSize) const {
    const float scale = ScaleFactorFor(screenSize);
    return {screenSize.x / scale, screenSize.y / scale};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const {
    const float scale = ScaleFactorFor(screenSize);
    return {canvasPoint.x * scale, screenSize.y - canvasPoint.y * scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize) const {
    const float scale = ScaleFactorFor(screenSize);
    return {screenPoint.x / scale, (screenSize.y - screenPoint.y) / scale};
}

// The canvas rectangle's top edge, y + height, becomes the screen rectangle's y. At scale 2 on a
// screen 2160 high, y 0 and height 100 give y 1960 and height 200.
Rect Canvas::CanvasToScreen(const Rect& r, Vector2 screenSize) const {
    const float scale = ScaleFactorFor(screenSize);
    return {r.x * scale, screenSize.y - (r.y + r.height) * scale, r.width * scale, r.height * scale};
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (object->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

// Walks from the topmost ancestor down, so a group that ignores its parents discards just what was
// gathered before it. Alphas 0.5 above and 0.5 below give 0.25, or 0.5 when the lower group
// ignores parents. Saturation and tint keep their defaults here.
CanvasGroup::State CanvasGroup::StateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        chain.push_back(o);
    }
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const auto& component : (*it)->Components()) {
            const auto* group = ComponentCast<const CanvasGroup>(component.get());
            if (group == nullptr || !group->Enabled() || group->IsDestroyed()) {
                continue;
            }
            if (group->_ignoreParentGroups) {
                state = State{};
            }
            state.alpha *= group->_alpha;
            state.interactable = state.interactable && group->_interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
        }
    }
    return state;
}

}  // namespace Engine
