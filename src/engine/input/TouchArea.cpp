/*
 * Lists an enabled area in its scene under the TouchArea type, delists it when disabled, and tests
 * whether a world point lies inside its scaled shape.
 */
#include "engine/input/TouchArea.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace Engine {

void TouchArea::OnEnable() {
    GetScene().AddEnabled(typeid(TouchArea), *this);
}

void TouchArea::OnDisable() {
    GetScene().RemoveEnabled(typeid(TouchArea), *this);
}

bool TouchArea::Contains(Vector2 worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector2 scale = transform.LossyScale();
    // Absolute scale keeps the extents positive on a mirrored object, while the centre below uses
    // the signed scale, so the offset flips too.
    const Vector2 sx{std::fabs(scale.x), std::fabs(scale.y)};
    const Vector3 position = transform.Position();
    const Vector2 center{position.x + _offset.x * scale.x, position.y + _offset.y * scale.y};
    const Vector2 d = worldPoint - center;
    if (_shape == Shape::Circle) {
        const float radius = _radius * std::max(sx.x, sx.y);
        return d.x * d.x + d.y * d.y <= radius * radius;
    }
    return std::fabs(d.x) <= _size.x * sx.x * 0.5f && std::fabs(d.y) <= _size.y * sx.y * 0.5f;
}

}  // namespace Engine
