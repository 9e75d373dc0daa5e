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

namespace Zuzuvidi {
namespace {

// Seconds the copy rests where it appeared before it flies.
constexpr double RestBeforeFlight = 0.5;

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

    // The flight is stepped by a routine rather than a tween, so it stops with its owner (a tween would keep
    // moving the copy after its owner was switched off).
    const Engine::RectTransform* target = flight.target;
    co_await FlyAlongArc(owner.GetTime(), ArcFlight{.object = &rect,
                                                    .start = flight.start,
                                                    .target = [target] { return target->CanvasPosition(); },
                                                    .height = flight.height,
                                                    .duration = flight.duration});
    copy.SetActive(false);
    scene.Destroy(copy);
    if (flight.landed) {
        flight.landed();
    }
}

}  // namespace Zuzuvidi
