/*
 * Switches the object's sprite renderer on or off by testing its scaled rectangle against the main
 * camera's screen, once in Start and again in each LateUpdate. Only the renderer is switched, not
 * the object.
 */
#include "engine/render/DrawnWhenInView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

bool DrawnWhenInView::InView(const Camera& camera, Vector2 screenSize, Vector3 center, Vector2 size) {
    const float ppu = camera.PixelsPerUnit(screenSize);
    const Vector2 point = camera.WorldToScreenPoint(center, screenSize);
    // Half the width in pixels: 2 units at 100 pixels per unit give 100. fabs keeps a mirrored,
    // negative scale from turning the rectangle inside out.
    const float halfWidth = std::fabs(size.x) * ppu * 0.5f;
    const float halfHeight = std::fabs(size.y) * ppu * 0.5f;
    // Strict comparisons, so a rectangle that merely touches an edge is out of view.
    return point.x + halfWidth > 0.0f && point.x - halfWidth < screenSize.x && point.y + halfHeight > 0.0f &&
           point.y - halfHeight < screenSize.y;
}

void DrawnWhenInView::Start() {
    _sprite = GetGameObject().GetComponent<SpriteRenderer>();
    Refresh();
}

void DrawnWhenInView::LateUpdate() {
    Refresh();
}

void DrawnWhenInView::Refresh() {
    const Camera* camera = Camera::Main(GetWorld());
    if (_sprite == nullptr || camera == nullptr) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector2 scale = transform.LossyScale();
    const Vector2 size{_sprite->Size().x * scale.x, _sprite->Size().y * scale.y};
    const bool shown = InView(*camera, camera->ScreenSize(), transform.Position(), size);
    if (_sprite->Enabled() != shown) {
        _sprite->SetEnabled(shown);
    }
}

}  // namespace Engine
