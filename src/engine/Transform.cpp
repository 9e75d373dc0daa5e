/*
 * Converts between an object's local space and world space by recursing up the owner's parent
 * chain to the root. Only local values are stored and no world result is cached, so a change to a
 * parent shows in the next query on its descendants.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace Engine {
namespace {}  // namespace

Transform* Transform::Parent() const {
    auto* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Scale, then rotation, then translation. Local (1, 0) with scale 2, rotation 90 and position (5,
// 0) goes to (2, 0), (0, 2) and (5, 2); z is only offset.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
    const Vector2 rotated = Mathf::Rotate(scaled, _localRotation);
    Vector3 inParent{rotated.x + _localPosition.x, rotated.y + _localPosition.y, local.z + _localPosition.z};
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes the ancestors first, from the root down, then this transform's steps in reverse order.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector2 offset{inParent.x - _localPosition.x, inParent.y - _localPosition.y};
    const Vector2 unrotated = Mathf::Rotate(offset, -_localRotation);
    // An axis scaled to 0 has lost its coordinate, so it yields 0 instead of a division by zero.
    const float sx = _localScale.x == 0.0f ? 0.0f : unrotated.x / _localScale.x;
    const float sy = _localScale.y == 0.0f ? 0.0f : unrotated.y / _localScale.y;
    return {sx, sy, inParent.z - _localPosition.z};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Vector2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) {
        return _localScale;
    }
    const Vector2 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y};
}

// Plain sum, not wrapped: 270 under 180 gives 450.
float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

}  // namespace Engine
