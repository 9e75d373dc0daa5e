/*
 * Collects pointer and key events between frames and turns them into taps, drags and key states
 * when BeginFrame runs. Each press goes through Dispatch, which asks HitUi for a UI target first
 * and tries the world touch areas only when there is none. An interactable element that takes a
 * press is remembered per pointer, and later moves reach it through Drag until the release. Events
 * are told to the tape listener when they are queued, not when they are delivered, so events later
 * dropped by disabled input are recorded too.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// The far edges are excluded: on a screen 1920 wide, x = 1919.5 is inside and x = 1920 is not.
bool Input::OnScreen(Vector2 screenPoint) const {
    return screenPoint.x >= 0.0f && screenPoint.y >= 0.0f &&
           screenPoint.x < static_cast<float>(_screen.Width()) &&
           screenPoint.y < static_cast<float>(_screen.Height());
}

// A refused press queues no release either. Both events are handled in the same BeginFrame, so the
// pointer is no longer down once that call returns.
bool Input::InjectTap(Vector2 screenPoint, int pointerId) {
    if (!InjectPress(pointerId, screenPoint)) {
        return false;
    }
    InjectRelease(pointerId, screenPoint);
    return true;
}

bool Input::InjectPress(int pointerId, Vector2 screenPoint) {
    if (!OnScreen(screenPoint)) {
        return false;
    }
    // The key is only a filler here; BeginFrame reads it for KeyDown events alone.
    _queue.push_back({Queued::Kind::Press, pointerId, screenPoint, Key::Escape});
    Tape(TapeEntry::Kind::Press, pointerId, screenPoint);
    return true;
}

// Unlike a press, a release is accepted outside the screen: a pointer may leave it while held and
// would otherwise stay down.
void Input::InjectRelease(int pointerId, Vector2 screenPoint) {
    _queue.push_back({Queued::Kind::Release, pointerId, screenPoint, Key::Escape});
    Tape(TapeEntry::Kind::Release, pointerId, screenPoint);
}

void Input::InjectMove(int pointerId, Vector2 screenPoint) {
    _queue.push_back({Queued::Kind::Move, pointerId, screenPoint, Key::Escape});
    Tape(TapeEntry::Kind::Move, pointerId, screenPoint);
}

void Input::InjectKeyDown(Key key) {
    _queue.push_back({Queued::Kind::KeyDown, 0, {}, key});
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = TapeEntry::Kind::Key;
        entry.key = key;
        _tape->Record(entry);
    }
}

// Takes effect at once instead of waiting in the queue, so presses injected afterwards are checked
// against the new size. The tape gets the size as passed in, before SetSize raises values below 1,
// and also when nothing changed.
void Input::ScreenResized(int width, int height) {
    _screen.SetSize(width, height);
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = TapeEntry::Kind::Resize;
        entry.width = width;
        entry.height = height;
        _tape->Record(entry);
    }
}

void Input::Tape(TapeEntry::Kind kind, int pointerId, Vector2 screenPoint) {
    if (_tape != nullptr) {
        TapeEntry entry;
        entry.kind = kind;
        entry.pointer = pointerId;
        entry.point = screenPoint;
        _tape->Record(entry);
    }
}

bool Input::GetKeyDown(Key key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

bool Input::IsPointerDown(int pointerId) const {
    return std::find(_pointersDown.begin(), _pointersDown.end(), pointerId) != _pointersDown.end();
}

void Input::BeginFrame(World& world) {
    _keysDown.clear();
    _lastFrameTaps.clear();
    // The queue is taken out before the loop, so an event injected by a handler during delivery
    // waits for the next frame and cannot disturb the iteration.
    auto queue = std::move(_queue);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty.
    _queue.clear();
    if (!_enabled) {
        // Releases are dropped along with the rest, so held pointers are forgotten too; otherwise
        // one could still count as down after input is enabled again.
        _pointersDown.clear();
        _pressed.clear();
        return;
    }
    const Time& time = world.GetTime();
    for (const Queued& event : queue) {
        switch (event.kind) {
            case Queued::Kind::KeyDown:
                // The same key queued twice in one frame is listed once.
                if (!GetKeyDown(event.key)) {
                    _keysDown.push_back(event.key);
                }
                break;
            case Queued::Kind::Release:
                std::erase(_pointersDown, event.pointerId);
                _pressed.erase(event.pointerId);
                break;
            case Queued::Kind::Move:
                // Moves of a pointer that is not held, such as a hovering mouse, do nothing.
                if (IsPointerDown(event.pointerId)) {
                    Drag(world, event.pointerId, event.point);
                }
                break;
            case Queued::Kind::Press: {
                // A tap acts only on started components: what a scene built or a tap opened since the
                // last pass starts before the tap is delivered (the first frame of a scene is drawn
                // before its Starts, and an earlier tap of this frame may have opened a window).
                world.ProjectScene().RunStarts();
                world.ActiveScene().RunStarts();
                // A second press without a release between adds no second entry, so one release is
                // enough to clear it, but it is still dispatched as a tap.
                if (!IsPointerDown(event.pointerId)) {
                    _pointersDown.push_back(event.pointerId);
                }
                Tap tap;
                tap.pointerId = event.pointerId;
                tap.screenPosition = event.point;
                tap.time = time.RealtimeSinceStartup();
                tap.frame = time.FrameCount();
                // The result is stored after Dispatch returns, so handlers running inside it do
                // not yet find their own tap in LastFrameTaps.
                _lastFrameTaps.push_back(Dispatch(world, tap));
                break;
            }
        }
    }
}

// Finds the topmost object that catches the point and, separately, the element that should act for
// it. The hit may come without a Selectable, and the Selectable may not be interactable; callers
// check both.
GameObject* Input::HitUi(World& world, Vector2 screenPoint, Selectable*& selectable) const {
    const Vector2 screenSize = _screen.Size();
    GameObject* hit = nullptr;
    const auto canvases = SortedRootCanvases(world);
    // Canvases are sorted bottom to top, so they are visited in reverse and the search ends at the
    // first one with a hit. Inside a canvas the walk runs to its end, as a later match replaces an
    // earlier one.
    for (auto it = canvases.rbegin(); it != canvases.rend() && hit == nullptr; ++it) {
        WalkCanvas(**it, [&](GameObject& object, const CanvasGroup::State& state) {
            if (!state.blocksRaycasts) {
                return;
            }
            for (const auto& component : object.Components()) {
                const auto* graphic = ComponentCast<const Graphic>(component.get());
                if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) {
                    continue;
                }
                if (graphic->Catches(screenPoint, screenSize)) {
                    hit = &object;  // later in the walk is on top
                }
            }
        });
    }
    // The nearest active Selectable on the hit object or its parents.
    selectable = nullptr;
    // Interactability plays no part in the choice: an active but non-interactable button inside an
    // interactable parent is still the one chosen, so the parent does not get the tap.
    for (GameObject* object = hit; object != nullptr && selectable == nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* candidate = ComponentCast<Selectable>(component.get());
            if (candidate != nullptr && candidate->IsActiveAndEnabled()) {
                selectable = candidate;
                break;
            }
        }
    }
    return hit;
}

void Input::Drag(World& world, int pointerId, Vector2 screenPoint) {
    auto pressed = _pressed.find(pointerId);
    // No entry means the press landed on no interactable element, so there is nothing to drag.
    if (pressed == _pressed.end()) {
        return;
    }
    // The element that took the press is only compared, never used: it may be gone since.
    Selectable* selectable = nullptr;
    HitUi(world, screenPoint, selectable);
    // Leaving the element only pauses the drag: the entry stays until the release, so coming back
    // over it resumes. The world position of a drag's tap keeps its default.
    if (selectable == nullptr || selectable != pressed->second || !selectable->IsInteractable()) {
        return;
    }
    Tap tap;
    tap.pointerId = pointerId;
    tap.screenPosition = screenPoint;
    tap.time = world.GetTime().RealtimeSinceStartup();
    tap.frame = world.GetTime().FrameCount();
    selectable->ReceiveDrag(tap);
}

TapResult Input::Dispatch(World& world, Tap tap) {
    const Vector2 screenSize = _screen.Size();
    Camera* camera = Camera::Main(world);
    // Without a main camera UI taps still work, but the world step below is skipped.
    if (camera != nullptr) {
        tap.worldPosition = camera->ScreenToWorldPoint(tap.screenPosition, screenSize);
    }
    TapResult result;
    result.tap = tap;

    // UI: the topmost raycast target under the point, canvases from the top down.
    Selectable* selectable = nullptr;
    GameObject* hit = HitUi(world, tap.screenPosition, selectable);
    // A UI hit ends the tap here even when nothing can act on it, so the world beneath is not
    // reached.
    if (hit != nullptr) {
        result.target = TapResult::Target::Ui;
        result.hitObject = hit;
        if (selectable != nullptr && selectable->IsInteractable()) {
            result.receiver = selectable;
            // Stored before the call, after which the element is not used again here, only its
            // address kept in the result.
            _pressed[tap.pointerId] = selectable;
            selectable->ReceiveTap(tap);
        }
        TapDispatched.Invoke(result);
        return result;
    }

    // World: the topmost touch area under the point.
    if (camera != nullptr) {
        TouchArea* best = nullptr;
        for (Scene* scene : {&world.ActiveScene(), &world.ProjectScene()}) {
            for (Component* listed : scene->Enabled(typeid(TouchArea))) {
                auto* area = static_cast<TouchArea*>(listed);
                if (!area->Contains(tap.worldPosition.XY())) {
                    continue;
                }
                // Order decides first, then lower z: of two areas with order 5, z -1 beats z 0,
                // yet order 6 at z 10 beats both. On a full tie the later one wins, so an area of
                // the project scene wins over one of the active scene.
                if (best == nullptr || area->SortingOrder() > best->SortingOrder() ||
                    (area->SortingOrder() == best->SortingOrder() &&
                     area->GetTransform().Position().z <= best->GetTransform().Position().z)) {
                    best = area;
                }
            }
        }
        if (best != nullptr) {
            result.target = TapResult::Target::World;
            result.hitObject = &best->GetGameObject();
            result.touchArea = best;
            best->ReceiveTap(tap);
        }
    }
    // Also raised for a tap that hit nothing, with the target None.
    TapDispatched.Invoke(result);
    return result;
}

}  // namespace Engine
