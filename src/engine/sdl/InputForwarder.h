#pragma once
// Connects the window's input to the engine's Input frame system: pointers and keys are queued for the next
// frame, and the window's screen size becomes the bound Screen's size.

#include "engine/input/Input.h"
#include "engine/sdl/WindowInput.h"

namespace Engine::Sdl {

class InputForwarder : public WindowInputSink {
public:
    explicit InputForwarder(Input& input) : _input(input) {}

    void PointerDown(int pointerId, Vector2 screen) override { _input.PointerDown(pointerId, screen); }
    void PointerUp(int pointerId, Vector2 screen) override { _input.PointerUp(pointerId, screen); }
    void KeyDown(WindowKey key) override { _input.KeyDown(ToKey(key)); }
    void ScreenResized(int width, int height) override { _input.ScreenResized(width, height); }

    static Key ToKey(WindowKey key);

private:
    Input& _input;
};

}  // namespace Engine::Sdl
