#pragma once
// The size an SVG image was authored at, read from its root element without rasterising it: the width and
// height attributes where they are absolute lengths, each otherwise the viewBox's. This is the size SDL_image
// gives an SVG loaded at its natural size, so aspect ratios agree with what gets drawn.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Sdl {

struct SvgSize {
    float width = 0.0f;
    float height = 0.0f;
};

// Nothing when the text has no <svg> root element or neither source gives a positive width and height.
std::optional<SvgSize> ReadSvgSize(std::string_view svg);

struct SvgViewBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The root element as written, for tools that rewrite it.
struct SvgRoot {
    SvgSize size;                       // as ReadSvgSize gives it
    std::optional<SvgViewBox> viewBox;  // when it has a valid one
    std::size_t tagBegin = 0;           // where its start tag's '<' is
    std::size_t tagEnd = 0;             // just past that tag's '>'
    // Its attributes other than width, height, viewBox and preserveAspectRatio, each with its leading space.
    std::string otherAttributes;
    bool selfClosing = false;
};

std::optional<SvgRoot> ReadSvgRoot(std::string_view svg);

}  // namespace Engine::Sdl
