#pragma once
// Pointer and key input for one world, dispatched at the start of every frame (a FrameSystem).
//
// The window backend (or a test, a bot, a script) queues pointer presses and keys between frames; BeginFrame
// delivers them in the order they came:
//   - a press is a tap: it goes to the topmost UI element under the point (canvases by sorting order, then
//     hierarchy order, later siblings and children on top). A UI element that catches pointers (a graphic
//     that is a raycast target, an input blocker) takes the tap even when it cannot act on it (an inactive
//     button's picture still covers what is below); a CanvasGroup that does not block raycasts lets taps
//     through its elements. The tap reaches the nearest Selectable on the hit object or its parents, when
//     that one is interactable.
//   - a tap no UI element took goes to the topmost world TouchArea under the point through the main camera
//     (highest sorting order, then lowest z, then later in the hierarchy).
// Components waiting for their Start are started before each tap, so no tap acts on one that has not.
// Every tap carries the real time of the frame that delivered it, so double taps can be told apart.
// Keys are "down" for exactly the frame that delivered them (Escape is the back key).

#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Key.h"
#include "engine/Math.h"
#include "engine/Tape.h"
#include "engine/World.h"
#include "engine/display/Screen.h"
#include "engine/display/Tap.h"

namespace Engine {

class Canvas;
class Selectable;
class TouchArea;

// Where a dispatched tap went (for tests, the tutorial and debugging).
struct TapResult {
    enum class Target { None, Ui, World };
    Tap tap;
    Target target = Target::None;
    GameObject* hitObject = nullptr;  // the UI object under the point, or the touch area's object
    Selectable* receiver = nullptr;   // the UI element that acted on it (null: blocked or not interactable)
    TouchArea* touchArea = nullptr;
};

class Input : public FrameSystem {
public:
    explicit Input(Screen& screen) : _screen(screen) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Queued for the next frame. A tap or press outside the screen is refused (false, nothing queued): no
    // finger can touch there, so whoever aimed it (a bot, a script) is wrong and must hear about it.
    bool InjectTap(Vector2 screenPoint, int pointerId = 0);
    bool InjectPress(int pointerId, Vector2 screenPoint);
    void InjectRelease(int pointerId, Vector2 screenPoint);
    // A held pointer moving drags the element that took its press while it stays over it (sliders).
    void InjectMove(int pointerId, Vector2 screenPoint);
    void InjectKeyDown(Key key);

    // The window backend's notifications (same meaning as the Inject calls).
    void PointerDown(int pointerId, Vector2 screen) { InjectPress(pointerId, screen); }
    void PointerUp(int pointerId, Vector2 screen) { InjectRelease(pointerId, screen); }
    void PointerMoved(int pointerId, Vector2 screen) { InjectMove(pointerId, screen); }
    void KeyDown(Key key) { InjectKeyDown(key); }
    void ScreenResized(int width, int height);

    // True during the frame that delivered the key.
    bool GetKeyDown(Key key) const;
    bool IsPointerDown(int pointerId = 0) const;

    // Told of every event queued and every resize, as it comes (a recording of the run); null: none.
    void SetTapeListener(TapeListener* listener) { _tape = listener; }

    // Input off (a loading screen): queued events are dropped.
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Enabled() const { return _enabled; }

    Screen& GetScreen() const { return _screen; }
    // Inside the screen's pixels: 0 <= x < width and 0 <= y < height.
    bool OnScreen(Vector2 screenPoint) const;
    // Raised after each tap was dispatched, with where it went.
    Event<const TapResult&> TapDispatched;
    const std::vector<TapResult>& LastFrameTaps() const { return _lastFrameTaps; }

    // Dispatches one tap at once (BeginFrame does this for every queued press).
    TapResult Dispatch(World& world, Tap tap);

    void BeginFrame(World& world) override;

private:
    struct Queued {
        enum class Kind { Press, Release, Move, KeyDown } kind;
        int pointerId = 0;
        Vector2 point;
        Key key = Key::Escape;
    };
    GameObject* HitUi(World& world, Vector2 screenPoint, Selectable*& selectable) const;
    void Drag(World& world, int pointerId, Vector2 screenPoint);
    void Tape(TapeEntry::Kind kind, int pointerId, Vector2 screenPoint);

    Screen& _screen;
    std::vector<Queued> _queue;
    std::map<int, const Selectable*> _pressed;  // per pointer, the element that took the press
    std::vector<Key> _keysDown;
    std::vector<int> _pointersDown;
    std::vector<TapResult> _lastFrameTaps;
    bool _enabled = true;
    TapeListener* _tape = nullptr;
};

}  // namespace Engine
