#pragma once
// Position (z orders drawing: lower z in front), scale and rotation of an object, relative to its parent.

#include "engine/Math.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector2 scale) { _localScale = scale; }
    // Degrees, counter-clockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    // World values, through the parent chain.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector2 LossyScale() const;
    float Rotation() const;

    // A point given relative to this transform, in world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const;
    GameObject& Owner() const { return _owner; }

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Vector2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;
};

}  // namespace Engine
