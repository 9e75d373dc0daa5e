#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the world. Its rectangle is the whole
// screen in canvas units; with ScaleWithScreenSize the scale factor follows the screen against a reference
// resolution, blending the width and height ratios logarithmically by MatchWidthOrHeight (0: width, 1:
// height); a portrait screen under a landscape reference matches the width. Canvases draw and take taps by
// sorting order (higher on top). A canvas under another canvas is
// part of its parent's tree, unless it overrides sorting: then its subtree is drawn and hit-tested on its own
// at its own sorting order (a tutorial raising one button above the shading), laid out as before.
//
// CanvasGroup: alpha, interactability and pointer blocking for a subtree; nested groups multiply their alpha
// and AND their flags (unless a group ignores its parents).

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Screen;

class Canvas : public Component {
public:
    Canvas() { MarkKind(ComponentKind::Canvas); }
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size) { _referenceResolution = size; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = Mathf::Clamp01(match); }
    // Used by ConstantPixelSize.
    void SetConstantScaleFactor(float factor) { _constantScale = factor > 0 ? factor : 1.0f; }

    // Screen pixels per canvas unit.
    float ScaleFactor() const { return ScaleFactorFor(ScreenSize()); }
    float ScaleFactorFor(Vector2 screenSize) const;
    Vector2 CanvasSize() const { return CanvasSizeFor(ScreenSize()); }
    Vector2 CanvasSizeFor(Vector2 screenSize) const;
    // The size of the screen this canvas is on (the bound Screen; 1920 × 1080 when none is bound).
    Vector2 ScreenSize() const;
    // The bound Screen's text scale (1 when none is bound).
    float TextScale() const;

    Vector2 CanvasToScreen(Vector2 canvasPoint, Vector2 screenSize) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint, Vector2 screenSize) const;
    Rect CanvasToScreen(const Rect& canvasRect, Vector2 screenSize) const;

    // True when no ancestor holds a Canvas.
    bool IsRootCanvas() const;
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // Drawn as a tree of its own: a root canvas, or a nested one that overrides sorting.
    bool IsDrawRoot() const { return _overrideSorting || IsRootCanvas(); }
    // The root canvas above (or this one).
    const Canvas& Root() const;

private:
    float ScaleWithScreen(Vector2 screenSize) const;

    const Screen* _screen = nullptr;
    int _sortingOrder = 0;
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 _referenceResolution{1920.0f, 1080.0f};
    float _match = 0.5f;
    float _constantScale = 1.0f;
    bool _overrideSorting = false;
    // The scale last worked out and what it was worked out from: layouts ask for it many times a frame on a
    // screen whose size rarely changes, and a logarithm and a power each time showed in every profile.
    struct ScaleMemo {
        Vector2 screen{-1.0f, -1.0f};
        Vector2 reference;
        float match = 0.0f;
        float scale = 1.0f;
    };
    mutable ScaleMemo _scaleMemo;
};

class CanvasGroup : public Component {
public:
    CanvasGroup() { MarkKind(ComponentKind::CanvasGroup); }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The combined state of every enabled group on an object and its ancestors.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        // The disabled look of a selectable that cannot act, on this object or above it (drawing only).
        float saturation = 1.0f;
        Color tint = Color::White();
    };
    static State StateOf(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

template <>
struct ComponentKindOf<Canvas> {
    static constexpr ComponentKind value = ComponentKind::Canvas;
    static constexpr bool exact = true;
};

template <>
struct ComponentKindOf<CanvasGroup> {
    static constexpr ComponentKind value = ComponentKind::CanvasGroup;
    static constexpr bool exact = true;
};

}  // namespace Engine
