/*
 * Turns a sprite into one screen-space image for the frame's draw list, adding nothing when the
 * name is empty or the colour is fully transparent.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/camera/Camera.h"

namespace Engine {

void SpriteRenderer::Draw(const Camera& camera, Vector2 screenSize, DrawList& list) const {
    if (_sprite.empty() || _color.a <= 0.0f) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector2 scale = transform.LossyScale();
    const float ppu = camera.PixelsPerUnit(screenSize);
    const Vector2 center = camera.WorldToScreenPoint(transform.Position(), screenSize);
    const float width = std::fabs(_size.x * scale.x) * ppu;
    const float height = std::fabs(_size.y * scale.y) * ppu;
    DrawImage image;
    image.sprite = _sprite;
    image.rect = {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    image.color = _color;
    // Positive degrees in the draw list turn clockwise on screen, hence the sign change.
    image.rotationDegrees = -transform.Rotation();
    // The size above dropped the scale's sign, so mirroring is kept here: a flip and a negative
    // scale cancel out.
    image.flipX = _flipX != (scale.x < 0);
    image.flipY = _flipY != (scale.y < 0);
    image.flash = std::clamp(_fillPhase, 0.0f, 1.0f);
    list.Add(std::move(image));
}

}  // namespace Engine
