#pragma once
// A world-space area that receives taps no UI element took: the touch area of a cooking slot, a food source,
// a client. A rectangle (Size, centred on the object plus Offset) or a circle (Radius), both scaled by the
// object's scale. Among areas under a tap the one with the highest sorting order wins, then the lowest z
// (nearest), then the one later in the hierarchy.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/Input.h"

namespace Engine {

class TouchArea : public Component {
public:
    enum class Shape { Rectangle, Circle };

    Shape GetShape() const { return _shape; }
    void SetRectangle(Vector2 size, Vector2 offset = {}) {
        _shape = Shape::Rectangle;
        _size = size;
        _offset = offset;
    }
    void SetCircle(float radius, Vector2 offset = {}) {
        _shape = Shape::Circle;
        _radius = radius;
        _offset = offset;
    }
    Vector2 Size() const { return _size; }
    float Radius() const { return _radius; }
    Vector2 Offset() const { return _offset; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool Contains(Vector2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // Raised for every tap this area receives, with its time.
    Event<const Tap&> OnTap;
    void ReceiveTap(const Tap& tap) { OnTap.Invoke(tap); }

private:
    Shape _shape = Shape::Rectangle;
    Vector2 _size{1.0f, 1.0f};
    Vector2 _offset{0.0f, 0.0f};
    float _radius = 0.5f;
    int _sortingOrder = 0;
};

}  // namespace Engine
