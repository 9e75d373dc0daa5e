/*
 * A goal event passes the level filter, plays the spawn sound and starts one Spawning routine,
 * which carries a pooled icon from the client to the counter. Several routines can run at once;
 * they share `_out`, the list of icons taken from the pool, and a counter position cached per
 * frame. Each icon leaves through Land, whether it arrives, turns out unusable or is cut short by
 * OnDisable.
 */
#include "meta/flying/BaseFlyingIcon.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/clients/Client.h"
#include "meta/flying/FlightArc.h"
#include "services/pool/ObjectPooler.h"

namespace Zuzuvidi::UI {

void BaseFlyingIcon::Construct(Engine::Container& container) {
    _events = &container.Get<LevelEvents>();
    _level = &container.Get<Level>();
    _pooler = &container.Get<Pool::ObjectPooler>();
}

// Without these three settings nothing is subscribed, so no event starts a flight; the later code
// relies on this and uses the canvas and counter unchecked.
void BaseFlyingIcon::Start() {
    if (_parentCanvas == nullptr || _goalCounter == nullptr || !_flyingIconPrefab.IsSet()) {
        Engine::Log::Error("Flying icons " + Name() + ": no canvas, counter or icon template");
        return;
    }
    Subscribe(*_events);
}

void BaseFlyingIcon::Subscribe(LevelEvents& events) {
    _subscriptions +=
        events.CountChangeByClientHandler.Subscribe([this](Client& client) { OnGoalCountChange(client); });
}

// Both filters must agree when both are on. With neither on, the level's config is not needed;
// with one on and no config, the goal is unknown and nothing flies.
bool BaseFlyingIcon::FliesInThisLevel() const {
    if (!_goal.Enabled() && !_excludedGoal.Enabled()) {
        return true;
    }
    if (!_level->HasConfig()) {
        return false;
    }
    const LevelGoals goal = _level->Config().LevelGoal();
    return (!_goal.Enabled() || goal == _goal.Value()) &&
           (!_excludedGoal.Enabled() || goal != _excludedGoal.Value());
}

void BaseFlyingIcon::PlaySpawnSound() {
    if (_spawnSound != nullptr) {
        _spawnSound->Play();
    }
}

void BaseFlyingIcon::OnGoalCountChange(Client& client) {
    if (!FliesInThisLevel()) {
        return;
    }
    PlaySpawnSound();
    StartRoutine(Spawning(StartPoint(client)));
}

Engine::Vector2 BaseFlyingIcon::StartPoint(Client& client) const {
    return WorldToCanvas(client.Point().Position() + Engine::Vector3{0.0f, RaiseAboveClient, 0.0f});
}

// Falls back to the canvas point (0, 0) when there is no canvas or main camera, so the icon still
// flies, only from there.
Engine::Vector2 BaseFlyingIcon::WorldToCanvas(Engine::Vector3 world) const {
    // The icons' parent is a canvas or an object laid out on one.
    const Engine::Canvas* canvas = _parentCanvas->GetComponent<Engine::Canvas>();
    if (canvas == nullptr) {
        const auto* rect = _parentCanvas->GetComponent<Engine::RectTransform>();
        canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    }
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (canvas == nullptr || camera == nullptr) {
        return {};
    }
    const Engine::Vector2 screen = canvas->ScreenSize();
    return canvas->ScreenToCanvas(camera->WorldToScreenPoint(world, screen), screen);
}

Engine::Routine BaseFlyingIcon::Spawning(Engine::Vector2 start) {
    Engine::GameObject* icon = _pooler->SpawnFromPool(_flyingIconPrefab, {}, 0.0f, _parentCanvas);
    if (icon == nullptr) {
        co_return;
    }
    // Listed before the first wait, so OnDisable can return the icon if the routine is stopped
    // midway.
    _out.push_back(icon);
    auto* rect = icon->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        Engine::Log::Error("Flying icon " + icon->Name() + " has no RectTransform");
        Land(*icon);
        co_return;
    }
    rect->SetCanvasPosition(start);
    co_await Engine::WaitSeconds(RestBeforeFlight);
    // The target is a callback, not a fixed point, so the flight follows a counter that moves. A
    // `_height` of 2 makes an arc height of 200 canvas units.
    co_await FlyAlongArc(GetTime(), ArcFlight{.object = rect,
                                              .start = start,
                                              .target = [this] { return CounterPoint(); },
                                              .height = _height * 100.0f,
                                              .duration = _duration});
    Land(*icon);
    // Counted only after a full flight; icons returned early by OnDisable or for lack of a
    // RectTransform are not.
    ++_landed;
    if (_goalSound != nullptr) {
        _goalSound->Play();
    }
}

// Read once a frame for all the icons in the air (a bill's coins share it).
Engine::Vector2 BaseFlyingIcon::CounterPoint() {
    const long long frame = GetTime().FrameCount();
    // `_counterFrame` starts at -1, which no real frame matches, so the first call reads the
    // position.
    if (frame != _counterFrame) {
        _counterFrame = frame;
        _counterPoint = _goalCounter->CanvasPosition();
    }
    return _counterPoint;
}

void BaseFlyingIcon::Land(Engine::GameObject& icon) {
    // Taken off the list before it goes back, so `_out` never holds an icon the pool may hand out
    // again.
    _out.erase(std::remove(_out.begin(), _out.end(), &icon), _out.end());
    _pooler->Return(icon);
}

// The flights stop with the component; their icons go back to the pool rather than hang on the canvas.
void BaseFlyingIcon::OnDisable() {
    // Routines stop first, or a flight could go on moving an icon already returned. The loop ends
    // because Land removes the icon it is given from `_out`.
    StopAllRoutines();
    while (!_out.empty()) {
        Land(*_out.back());
    }
}

}  // namespace Zuzuvidi::UI
