/*
 * Works out where on the screen a tap must land for a given object, and looks that object up in
 * the active scene.
 */
#include "scenes/bot/ScreenPoints.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Zuzuvidi::Bot {

std::optional<Engine::Vector2> ScreenPointOf(Engine::World& world, const Engine::GameObject& object) {
    // An object with a rectangle but no root canvas falls through to the camera and is placed as a
    // world object.
    if (const auto* rect = object.GetComponent<Engine::RectTransform>(); rect && rect->RootCanvas()) {
        return rect->ScreenRect().Center();
    }
    const Engine::Camera* camera = Engine::Camera::Main(world);
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(object.GetTransform().Position());
}

Engine::GameObject* FindSceneObject(Engine::World& world, const std::string& nameOrPath) {
    return world.ActiveScene().FindObject(nameOrPath);
}

}  // namespace Zuzuvidi::Bot
