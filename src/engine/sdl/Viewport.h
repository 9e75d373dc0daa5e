#pragma once
// Where the game's screen sits inside a window's drawable area. The game supports any landscape aspect from
// 4:3 to 21:9 and any portrait one; a landscape window narrower or wider than that shows the game at the
// nearest supported aspect, centred, with black bars. Also maps window events (in window points) to game
// screen pixels (top-left origin) on high-DPI displays.

#include "engine/Math.h"

namespace Engine::Sdl {

constexpr float MinScreenAspect = 4.0f / 3.0f;
constexpr float MaxScreenAspect = 21.0f / 9.0f;

struct Viewport {
    int x = 0;  // drawable pixels
    int y = 0;
    int width = 0;
    int height = 0;
};

// The whole drawable area when it is portrait, else the largest rectangle with an aspect inside [4:3, 21:9]
// centred in it.
Viewport FitViewport(int drawableWidth, int drawableHeight);

// A point in window coordinates (points, as SDL's mouse events report them) to game screen pixels, given the
// window's size in points, its drawable size in pixels and the viewport inside it.
Vector2 WindowPointToScreen(Vector2 point, int windowWidth, int windowHeight, int drawableWidth,
                            int drawableHeight, const Viewport& viewport);

// A touch position normalised to the window (0..1 on both axes) to game screen pixels.
Vector2 NormalisedTouchToScreen(Vector2 normalised, int drawableWidth, int drawableHeight,
                                const Viewport& viewport);

}  // namespace Engine::Sdl
