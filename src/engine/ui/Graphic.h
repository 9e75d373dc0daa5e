#pragma once
// A visible UI element on a RectTransform: a colour and whether it catches pointers (raycast target).
// Image, Text, SkeletonGraphic and the input blocker are graphics. Drawn only while active and enabled.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/display/DrawList.h"

namespace Engine {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself: the list, its rectangle on screen and the alpha of its groups.
struct UIDrawContext {
    DrawList& list;
    const Canvas& canvas;
    Vector2 screenSize;
    Rect screenRect;
    float alpha = 1.0f;
    float scaleFactor = 1.0f;  // screen pixels per canvas unit, with the UI scales applied
    float textScale = 1.0f;    // the player's text size on top of it (texts only)
    // The disabled look of a selectable above that cannot act: 1 and white draw as authored.
    float saturation = 1.0f;
    Color tint = Color::White();
};

// A colour drawn towards its grey (the same brightness) by 1 - saturation, then multiplied by a tint.
Color ApplyLook(Color color, float saturation, Color tint);

class Graphic : public Component {
public:
    Graphic() { MarkKind(ComponentKind::Graphic); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The RectTransform on the same object (null when there is none: nothing is drawn).
    RectTransform* GetRectTransform() const;

    // The screen rectangle that catches pointers; the layout rectangle unless a graphic covers more.
    virtual Rect HitRect(const RectTransform* rect, Vector2 screenSize) const;
    // Whether a tap at a screen point is caught by this graphic (inside its hit rectangle unless it says
    // otherwise).
    virtual bool Catches(Vector2 screenPoint, Vector2 screenSize) const;
    virtual void Draw(UIDrawContext& context) const = 0;

protected:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

template <>
struct ComponentKindOf<Graphic> {
    static constexpr ComponentKind value = ComponentKind::Graphic;
    static constexpr bool exact = true;
};

}  // namespace Engine
