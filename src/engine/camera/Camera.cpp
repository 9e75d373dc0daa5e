/*
 * Converts between world units and screen pixels for a flat view, and finds the camera the world
 * is seen through. Enabling and disabling keep the scene's list of cameras up to date, and Main
 * searches that list.
 */
#include "engine/camera/Camera.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/display/Screen.h"

namespace Engine {

void Camera::Construct(Container& container) {
    // Optional: a world without a screen (tools, tests) lays out at the 1920 × 1080 reference.
    _screen = container.TryGet<Screen>();
}

void Camera::OnEnable() {
    GetScene().AddEnabled(typeid(Camera), *this);
}

void Camera::OnDisable() {
    GetScene().RemoveEnabled(typeid(Camera), *this);
}

Vector2 Camera::ScreenSize() const {
    return _screen ? _screen->Size() : Vector2{1920.0f, 1080.0f};
}

float Camera::Aspect() const {
    const Vector2 size = ScreenSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

// The screen's height covers twice the size: 1080 pixels at size 5 give 108 per unit. The setter
// ignores sizes that are not positive, so this never divides by zero.
float Camera::PixelsPerUnit(Vector2 screenSize) const {
    return screenSize.y / (2.0f * _size);
}

// The camera's position lands in the middle of the screen, and y is subtracted because it grows
// downwards there. With the camera at the origin, 1920 × 1080 and 108 pixels per unit, world (1,
// 1) becomes (1068, 432).
Vector2 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const Vector3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnit(screenSize);
    return {screenSize.x * 0.5f + (world.x - eye.x) * ppu, screenSize.y * 0.5f - (world.y - eye.y) * ppu};
}

// The inverse of WorldToScreenPoint, except that depth is lost: z is 0 wherever the camera stands.
Vector3 Camera::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const {
    const Vector3 eye = GetTransform().Position();
    const float ppu = PixelsPerUnit(screenSize);
    return {eye.x + (screen.x - screenSize.x * 0.5f) / ppu, eye.y + (screenSize.y * 0.5f - screen.y) / ppu,
            0.0f};
}

// The active scene is searched first, so its main camera wins over one in the project scene.
Camera* Camera::Main(World& world) {
    for (Scene* scene : {&world.ActiveScene(), &world.ProjectScene()}) {
        for (Component* listed : scene->Enabled(typeid(Camera))) {
            auto* camera = static_cast<Camera*>(listed);
            if (camera->IsMain()) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace Engine
