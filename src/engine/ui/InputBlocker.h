#pragma once
// A full-screen catcher of taps: while active, nothing below it in its canvas order or in the world gets a
// tap (ad breaks, tutorial steps, window transitions). Drawn as its colour when that is not transparent.
// A hole (a tutorial step's highlighted button) lets taps inside one element's rectangle through.

#include "engine/ui/Graphic.h"

namespace Engine {

class InputBlocker : public Graphic {
public:
    InputBlocker() { _color = Color::Clear(); }
    Rect HitRect(const RectTransform* rect, Vector2 screenSize) const override;
    bool Catches(Vector2 screenPoint, Vector2 screenSize) const override;
    // Taps inside the rectangle pass through (null: no hole). The rectangle must outlive the blocker or be
    // cleared first.
    void SetHole(const RectTransform* hole) { _hole = hole; }
    const RectTransform* Hole() const { return _hole; }

private:
    const RectTransform* _hole = nullptr;
    void Draw(UIDrawContext& context) const override;
};

}  // namespace Engine
