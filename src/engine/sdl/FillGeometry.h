#pragma once
// Triangles for a partly filled image (timer rings, progress bars, sliders): the part of the sprite's unit
// square that the fill shows, mapped into the image's screen rectangle and rotated about its pivot.
//   Radial360: a pie that starts at twelve o'clock and grows clockwise (or counter-clockwise).
//   Horizontal: from the left edge (from the right when not clockwise).
//   Vertical: from the bottom edge (from the top when not clockwise).
// Pure geometry, no SDL: the drawer turns it into SDL_RenderGeometry calls.

#include <vector>

#include "engine/Math.h"
#include "engine/display/DrawList.h"

namespace Engine::Sdl {

struct FillVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // texture coordinates, 0..1, v down
};

struct FillGeometry {
    std::vector<FillVertex> vertices;
    std::vector<int> indices;  // triangles
};

// The whole image (fill None or an amount of 1) is a quad of two triangles; an amount of 0 gives nothing.
FillGeometry BuildFillGeometry(const DrawImage& image);

}  // namespace Engine::Sdl
