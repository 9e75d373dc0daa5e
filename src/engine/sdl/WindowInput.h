#pragma once
// What the window tells the engine's input, in game screen pixels (top-left origin, inside the game's
// viewport): pointer presses and releases of the mouse (pointer 0) and of fingers (1, 2, ...), the keys the
// game listens to, and the screen's size. The app connects this to the engine's input system.

#include "engine/Math.h"

namespace Engine::Sdl {

// Escape is the back key; W, L and T are the developer keys (win, lose, tutorial).
enum class WindowKey { Back, W, L, T, R };

class WindowInputSink {
public:
    virtual ~WindowInputSink() = default;
    virtual void PointerDown(int pointerId, Vector2 screen) = 0;
    virtual void PointerUp(int pointerId, Vector2 screen) = 0;
    virtual void PointerMoved(int /*pointerId*/, Vector2 /*screen*/) {}
    virtual void KeyDown(WindowKey key) = 0;
    // The game's screen in pixels; sent once at start and after every resize.
    virtual void ScreenResized(int /*width*/, int /*height*/) {}
};

}  // namespace Engine::Sdl
