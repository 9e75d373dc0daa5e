#pragma once
// The size an SVG image was authored at, read from its root element without rasterising it: the width and
// height attributes where they are absolute lengths, each otherwise the viewBox's. This is the size SDL_image
// gives an SVG loaded at its natural size, so aspect ratios agree with what gets drawn.

#include <optional>
#include <string_view>

namespace Engine::Sdl {

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

// Nothing when the text has no <svg> root element or neither source gives a positive width and height.
std::optional<SvgSize> ReadSvgSize(std::string_view svg);

}  // namespace Engine::Sdl
