#pragma once
// The screen the game draws to, in pixels. The window backend sets it at start and after every resize;
// headless runs and tests set it directly. Bound in the project container, so canvases, cameras and input
// read one size.

#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {

class Screen {
public:
    Screen() = default;
    Screen(int width, int height) : _width(width), _height(height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // width / height; 1 for a degenerate screen.
    float Aspect() const {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }

    // Sizes below one pixel are taken as one pixel.
    void SetSize(int width, int height) {
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
        if (width == _width && height == _height) {
            return;
        }
        _width = width;
        _height = height;
        Resized.Invoke(_width, _height);
    }
    Event<int, int> Resized;

    // The player's text size: every UI text's font size is multiplied by it (texts shrink back to fit their
    // boxes where they must). Non-positive factors are taken as 1.
    float TextScale() const { return _textScale; }
    void SetTextScale(float scale) { _textScale = scale > 0.0f ? scale : 1.0f; }

private:
    int _width = 1920;
    int _height = 1080;
    float _textScale = 1.0f;
};

}  // namespace Engine
