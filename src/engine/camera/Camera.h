#pragma once
// An orthographic camera: it shows OrthographicSize world units above and below its position (half the view
// height), and as much width as the screen's aspect gives. Screen points are pixels with the origin at the
// top-left corner and y down; world y is up. The main camera (IsMain, the first active one found) is the one
// the world is drawn and tapped through.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Screen;
class World;

class Camera : public Component {
public:
    void Construct(Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size > 0 ? size : _size; }
    bool IsMain() const { return _isMain; }
    void SetMain(bool main) { _isMain = main; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // The bound Screen's size (1920 × 1080 when none is bound) and its aspect.
    Vector2 ScreenSize() const;
    float Aspect() const;

    Vector2 WorldToScreenPoint(Vector3 world) const { return WorldToScreenPoint(world, ScreenSize()); }
    Vector3 ScreenToWorldPoint(Vector2 screen) const { return ScreenToWorldPoint(screen, ScreenSize()); }
    Vector2 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    Vector3 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
    // Screen pixels per world unit.
    float PixelsPerUnit(Vector2 screenSize) const;

    // The first active, enabled main camera of the active scene, else of the project scene; null when none.
    static Camera* Main(World& world);

private:
    const Screen* _screen = nullptr;
    float _size = 5.0f;
    bool _isMain = true;
    Color _background = Color::FromHex(0x87CEEB);
};

}  // namespace Engine
