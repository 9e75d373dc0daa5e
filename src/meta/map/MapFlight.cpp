#include "meta/map/MapFlight.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/dish/MovingPatterns.h"

namespace Zuzuvidi {
namespace {

// Seconds the copy rests where it appeared before it flies.
constexpr double RestBeforeFlight = 0.5;

Engine::Vector3 Point(Engine::Vector2 p) {
    return {p.x, p.y, 0.0f};
}

}  // namespace

Engine::GameObject* EnclosingCanvas(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    Engine::Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    return canvas != nullptr ? &canvas->GetGameObject() : nullptr;
}

Engine::Routine Fly(Engine::Component& owner, MapFlight flight) {
    if (flight.itemTemplate == nullptr || flight.parentCanvas == nullptr || flight.target == nullptr) {
        co_return;
    }
    auto& scene = owner.GetGameObject().GetScene();
    auto& copy = scene.CreateObject(flight.itemTemplate->Name(), flight.parentCanvas);
    auto& rect = copy.AddComponent<Engine::RectTransform>();
    if (const auto* source = flight.itemTemplate->GetComponent<Engine::RectTransform>()) {
        rect.SetSizeDelta(source->Size());
    }
    auto& image = copy.AddComponent<Engine::Image>();
    if (const auto* sourceImage = flight.itemTemplate->GetComponent<Engine::Image>()) {
        image.SetSprite(sourceImage->Sprite());
        image.SetPreserveAspect(true);
    }
    rect.SetCanvasPosition(flight.start);
    co_await Engine::WaitSeconds(RestBeforeFlight);

    // The flight is stepped here rather than by a tween, so it stops with its routine (a tween would keep
    // moving the copy after its owner was switched off).
    const Engine::Vector3 start = Point(flight.start);
    const auto& time = owner.GetWorld().GetTime();
    float elapsed = 0.0f;
    while (true) {
        const float t = flight.duration > 0.0f ? Engine::Mathf::Clamp01(elapsed / flight.duration) : 1.0f;
        const auto p =
            MovingPatterns::Parabola(start, Point(flight.target->CanvasPosition()), flight.height, t);
        rect.SetCanvasPosition({p.x, p.y});
        if (t >= 1.0f) {
            break;
        }
        co_await Engine::NextFrame();
        elapsed += time.DeltaTime();
    }
    copy.SetActive(false);
    scene.Destroy(copy);
    if (flight.landed) {
        flight.landed();
    }
}

}  // namespace Zuzuvidi
