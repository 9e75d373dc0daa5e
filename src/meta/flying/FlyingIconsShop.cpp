#include "meta/flying/FlyingIconsShop.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "meta/flying/FlightArc.h"

namespace Zuzuvidi {
namespace {

Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void FlyingIconsShop::Awake() {
    RecordStarts();
}

void FlyingIconsShop::RecordStarts() {
    if (_finishPoints.size() < _icons.size()) {
        Engine::Log::Error("FlyingIconsShop " + Name() + ": fewer finish points than icons");
    }
    _startPositions.clear();
    for (Engine::GameObject* icon : _icons) {
        const auto* rect = RectOf(icon);
        _startPositions.push_back(rect != nullptr ? rect->CanvasPosition() : Engine::Vector2{});
    }
}

void FlyingIconsShop::ShowIcons() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (_startPositions.size() != _icons.size()) {
        RecordStarts();  // icons named after the component woke
    }
    for (std::size_t i = 0; i < _icons.size() && i < _finishPoints.size(); ++i) {
        auto* rect = RectOf(_icons[i]);
        if (rect == nullptr) {
            continue;
        }
        rect->SetCanvasPosition(_startPositions[i]);
        _icons[i]->SetActive(true);
        StartRoutine(StartFly(i));
    }
}

Engine::Routine FlyingIconsShop::StartFly(std::size_t index) {
    ++_flying;
    co_await Engine::WaitSeconds(RestBeforeFlight);
    const auto* finish = RectOf(_finishPoints[index]);
    const Engine::Vector2 end = finish != nullptr ? finish->CanvasPosition() : _startPositions[index];
    co_await FlyAlongArc(GetTime(), ArcFlight{.object = RectOf(_icons[index]),
                                              .start = _startPositions[index],
                                              .target = [end] { return end; },
                                              .height = _height * 100.0f,
                                              .duration = _duration});
    _icons[index]->SetActive(false);
    --_flying;
}

void FlyingIconsShop::OnDisable() {
    StopAllRoutines();
    for (std::size_t i = 0; i < _icons.size() && i < _startPositions.size(); ++i) {
        if (auto* rect = RectOf(_icons[i])) {
            rect->SetCanvasPosition(_startPositions[i]);
        }
        if (_icons[i] != nullptr) {
            _icons[i]->SetActive(false);
        }
    }
    _flying = 0;
}

}  // namespace Zuzuvidi
