#pragma once
// A full-screen catcher of taps: while active, nothing below it in its canvas order or in the world gets a
// tap (ad breaks, tutorial steps, window transitions). Drawn as its colour when that is not transparent.

#include "engine/ui/Graphic.h"

namespace Engine {

class InputBlocker : public Graphic {
public:
    InputBlocker() { _color = Color::Clear(); }
    Rect HitRect(const RectTransform* rect, Vector2 screenSize) const override;
    void Draw(UIDrawContext& context) const override;
};

}  // namespace Engine
