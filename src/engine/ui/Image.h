#pragma once
// A sprite (an art asset by name) stretched into its rectangle, tinted by its colour, optionally filled in
// part (bars, timer rings) and optionally kept at the sprite's aspect ratio. An image without a sprite draws
// its colour as a solid rectangle.

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    void Draw(UIDrawContext& context) const override;

private:
    std::string _sprite;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Engine
