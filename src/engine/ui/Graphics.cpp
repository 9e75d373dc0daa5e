/*
 * Turns graphics into draw-list entries and decides which screen points they catch. Each Draw
 * takes its rectangle, group alpha and look from the context that the caller fills in, and appends
 * one entry at most. Hit testing goes through the virtual HitRect, so a graphic can catch more
 * than its layout rectangle, as the input blocker does with the whole screen.
 */
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
Color WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return color;
}
}  // namespace

Color ApplyLook(Color color, float saturation, Color tint) {
    if (saturation >= 1.0f) {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};  // exact for white
    }
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const auto toward = [&](float channel) { return grey + (channel - grey) * saturation; };
    return {toward(color.r) * tint.r, toward(color.g) * tint.g, toward(color.b) * tint.b, color.a * tint.a};
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetComponent<RectTransform>();
}

Rect Graphic::HitRect(const RectTransform* rect, Vector2 screenSize) const {
    return rect ? rect->ScreenRect(screenSize) : Engine::Rect{};
}

// Without a RectTransform nothing is caught, whatever an overriding HitRect would return.
bool Graphic::Catches(Vector2 screenPoint, Vector2 screenSize) const {
    const RectTransform* rect = GetRectTransform();
    return rect != nullptr && HitRect(rect, screenSize).Contains(screenPoint);
}

void Image::Draw(UIDrawContext& context) const {
    const Color color = WithAlpha(ApplyLook(_color, context.saturation, context.tint), context.alpha);
    if (_sprite.empty()) {
        // A fully transparent rectangle is left out of the list.
        if (color.a > 0.0f) {
            context.list.Add(DrawRect{context.screenRect, color});
        }
        return;
    }
    DrawImage image;
    image.sprite = _sprite;
    image.rect = context.screenRect;
    image.color = color;
    image.fill = _fillMethod;
    // Without a fill method the whole sprite is drawn, even if a smaller fill amount is stored.
    image.fillAmount = _fillMethod == FillMethod::None ? 1.0f : _fillAmount;
    image.fillClockwise = _fillClockwise;
    image.preserveAspect = _preserveAspect;
    // Passed on as well, because the colour above cannot grey the sprite's own pixels.
    image.saturation = context.saturation;
    context.list.Add(std::move(image));
}

void Text::SetText(std::string text) {
    // Equal text skips the parse, unless the text is not empty and has no runs yet; then it is
    // parsed again.
    if (text == _text && !(_runs.empty() && !text.empty())) {
        return;
    }
    _text = std::move(text);
    _runs = ParseRichText(_text);
}

void Text::Draw(UIDrawContext& context) const {
    if (_runs.empty()) {
        return;
    }
    DrawText text;
    text.runs = _runs;
    text.rect = context.screenRect;
    // Font size 20 at scale 1.5 and text scale 1.2 is drawn at 36 pixels.
    text.fontSize = _fontSize * context.scaleFactor * context.textScale;
    text.color = WithAlpha(ApplyLook(_color, context.saturation, context.tint), context.alpha);
    text.align = _align;
    text.verticalAlign = _verticalAlign;
    text.wrap = _wrap;
    text.bold = _bold;
    text.outline = WithAlpha(ApplyLook(_outline, context.saturation, context.tint), context.alpha);
    text.spriteSaturation = context.saturation;
    context.list.Add(std::move(text));
}

// Ignores the layout rectangle, so a blocker works without a RectTransform.
Rect InputBlocker::HitRect(const RectTransform* /*rect*/, Vector2 screenSize) const {
    return {0, 0, screenSize.x, screenSize.y};
}

// The hole counts only while it is active and enabled; otherwise taps over it are caught too.
bool InputBlocker::Catches(Vector2 screenPoint, Vector2 screenSize) const {
    if (_hole != nullptr && _hole->IsActiveAndEnabled() &&
        _hole->ScreenRect(screenSize).Contains(screenPoint)) {
        return false;
    }
    return HitRect(GetRectTransform(), screenSize).Contains(screenPoint);
}

// Transparency affects drawing alone: the default clear colour adds nothing to the list, yet
// Catches still takes taps.
void InputBlocker::Draw(UIDrawContext& context) const {
    const Color color = WithAlpha(_color, context.alpha);
    if (color.a > 0.0f) {
        context.list.Add(DrawRect{{0, 0, context.screenSize.x, context.screenSize.y}, color});
    }
}

}  // namespace Engine
