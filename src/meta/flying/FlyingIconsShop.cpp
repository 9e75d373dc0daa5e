/*
 * Flies each icon to the finish point of the same index, one routine per index. Recording the
 * starts sizes the positions and the routine ids together, and the other methods index both by
 * icon. Showing puts an icon back before starting it, so no index has two flights at once. Landing
 * and putting back both clear the id and lower the count, so whichever comes first leaves nothing
 * for the other to undo.
 */
#include "meta/flying/FlyingIconsShop.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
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
        // An icon without a rect still takes a slot, so later indexes keep matching _icons.
        _startPositions.push_back(rect != nullptr ? rect->AnchoredPosition() : Engine::Vector2{});
    }
    _flights.assign(_icons.size(), 0);
}

// Stops the routine before moving the icon, because a flight still running would set the position
// again on its next step. A stopped routine does not reach its own decrement, so the count is
// lowered here.
void FlyingIconsShop::PutBack(std::size_t index) {
    if (_flights[index] != 0) {
        StopRoutine(_flights[index]);
        _flights[index] = 0;
        --_flying;
    }
    if (auto* rect = RectOf(_icons[index])) {
        rect->SetAnchoredPosition(_startPositions[index]);
    }
}

void FlyingIconsShop::ShowIcons() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (_startPositions.size() != _icons.size()) {
        RecordStarts();  // icons named after the component woke
    }
    bool shown = false;
    for (std::size_t i = 0; i < _icons.size() && i < _finishPoints.size(); ++i) {
        if (RectOf(_icons[i]) == nullptr) {
            continue;
        }
        PutBack(i);
        _icons[i]->SetActive(true);
        ++_flying;
        _flights[i] = StartRoutine(StartFly(i));
        shown = true;
    }
    if (shown && _spawnSound != nullptr) {
        _spawnSound->Play();
    }
}

Engine::Routine FlyingIconsShop::StartFly(std::size_t index) {
    co_await Engine::WaitSeconds(RestBeforeFlight);
    auto* icon = RectOf(_icons[index]);
    const Engine::Vector2 start = icon->CanvasPosition();
    const auto* finish = RectOf(_finishPoints[index]);
    // Without a finish rect the icon ends where it began, and still hides and plays the goal
    // sound.
    const Engine::Vector2 end = finish != nullptr ? finish->CanvasPosition() : start;
    // A _height of 2 gives an arc peak of 200 canvas units.
    co_await FlyAlongArc(GetTime(), ArcFlight{.object = icon,
                                              .start = start,
                                              .target = [end] { return end; },
                                              .height = _height * 100.0f,
                                              .duration = _duration});
    _icons[index]->SetActive(false);
    _flights[index] = 0;
    --_flying;
    if (_goalSound != nullptr) {
        _goalSound->Play();
    }
}

void FlyingIconsShop::OnDisable() {
    for (std::size_t i = 0; i < _icons.size() && i < _startPositions.size(); ++i) {
        PutBack(i);
        if (_icons[i] != nullptr) {
            _icons[i]->SetActive(false);
        }
    }
    StopAllRoutines();
    _flying = 0;
}

}  // namespace Zuzuvidi
