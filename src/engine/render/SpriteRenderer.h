#pragma once
// Things drawn in the world through the main camera. A WorldRenderer has a sorting order (higher on top);
// among equal orders the farther z is drawn first, then hierarchy order.
//
// SpriteRenderer: a sprite of Size world units centred on its object (times the object's scale), tinted,
// optionally flipped, optionally lit up by its fill phase.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/display/DrawList.h"

namespace Engine {

class Camera;

class WorldRenderer : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    virtual void Draw(const Camera& camera, Vector2 screenSize, DrawList& list) const = 0;

protected:
    int _sortingOrder = 0;
};

class SpriteRenderer : public WorldRenderer {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // The sprite's "_FillPhase": 0 draws it plainly, up to 1 lights it up (the flash of a fresh upgrade).
    float FillPhase() const { return _fillPhase; }
    void SetFillPhase(float phase) { _fillPhase = phase; }

    void Draw(const Camera& camera, Vector2 screenSize, DrawList& list) const override;

private:
    std::string _sprite;
    Color _color = Color::White();
    Vector2 _size{1.0f, 1.0f};
    bool _flipX = false;
    bool _flipY = false;
    float _fillPhase = 0.0f;
};

}  // namespace Engine
