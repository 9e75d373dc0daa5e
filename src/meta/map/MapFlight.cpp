/*
 * Builds a pooled copy of a template image and carries it from a canvas point to a moving target.
 * Fly is a coroutine that takes its copy through the prefab made by FlightCopy, places it, lets it
 * rest, awaits the shared arc, hands the copy back to the pool and only then calls the landing
 * callback. EnclosingCanvas gives callers the parent that Fly needs.
 */
#include "meta/map/MapFlight.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/flying/FlightArc.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi {
namespace {

// Seconds the copy rests where it appeared before it flies.
constexpr double RestBeforeFlight = 0.5;

}  // namespace

// Null when the object has no RectTransform or no root canvas; Fly given that null as its parent
// ends without spawning or calling back.
Engine::GameObject* EnclosingCanvas(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    Engine::Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    return canvas != nullptr ? &canvas->GetGameObject() : nullptr;
}

Pool::Prefab FlightCopy(const Engine::GameObject& itemTemplate) {
    const auto* sourceRect = itemTemplate.GetComponent<Engine::RectTransform>();
    const auto* sourceImage = itemTemplate.GetComponent<Engine::Image>();
    const Engine::Vector2 size = sourceRect != nullptr ? sourceRect->Size() : Engine::Vector2{};
    // A template without an image or a rect still gives a prefab, with an empty sprite name or a
    // default size.
    std::string sprite = sourceImage != nullptr ? sourceImage->Sprite() : std::string();
    // The factory holds copies of the name, size and sprite, so it can run later without touching
    // the template.
    return Pool::Prefab(itemTemplate.Name(),
                        [name = itemTemplate.Name(), size, sprite](
                            Engine::Scene& scene, Engine::GameObject* parent) -> Engine::GameObject& {
                            auto& copy = scene.CreateObject(name, parent);
                            copy.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
                            auto& image = copy.AddComponent<Engine::Image>();
                            image.SetSprite(sprite);
                            image.SetPreserveAspect(true);
                            // The copy is only decoration, so it must not catch presses meant for
                            // the buttons beneath it.
                            image.SetRaycastTarget(false);
                            return copy;
                        });
}

Engine::Routine Fly(Engine::Component& owner, MapFlight flight) {
    // Height, duration and landed may keep their defaults, but these four are required; if one is
    // null the routine ends and landed is not called.
    if (flight.pool == nullptr || flight.itemTemplate == nullptr || flight.parentCanvas == nullptr ||
        flight.target == nullptr) {
        co_return;
    }
    Engine::GameObject* copy =
        flight.pool->SpawnFromPool(FlightCopy(*flight.itemTemplate), {}, 0.0f, flight.parentCanvas);
    auto* rect = copy != nullptr ? copy->GetComponent<Engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        co_return;
    }
    // As large as the template is drawn now (a portrait screen scales the map's pictures up).
    copy->GetTransform().SetLocalScale(flight.itemTemplate->GetTransform().LocalScale());
    // Placed before the wait, otherwise the copy would spend its rest at the spawn position
    // instead of the start.
    rect->SetCanvasPosition(flight.start);
    co_await Engine::WaitSeconds(RestBeforeFlight);

    // The flight is stepped by a routine rather than a tween, so it stops with its owner (a tween would keep
    // moving the copy after its owner was switched off).
    const Engine::RectTransform* target = flight.target;
    // The target is passed as a function so that its position can be read again during the flight;
    // the target must therefore outlive it.
    co_await FlyAlongArc(owner.GetTime(), ArcFlight{.object = rect,
                                                    .start = flight.start,
                                                    .target = [target] { return target->CanvasPosition(); },
                                                    .height = flight.height,
                                                    .duration = flight.duration});
    flight.pool->Return(*copy);
    if (flight.landed) {
        flight.landed();
    }
}

}  // namespace Zuzuvidi
