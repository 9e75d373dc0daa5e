// The SVG root reader the art cache sizes images with: a size it gives is positive and finite, and the root
// tag it finds lies inside the text.

#include <cmath>

#include "FuzzInput.h"
#include "engine/sdl/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Zuzuvidi::Fuzz::Text(data, size);
    if (const auto svg = Engine::Sdl::ReadSvgSize(text)) {
        if (!(svg->width > 0.0f) || !(svg->height > 0.0f) || !std::isfinite(svg->width) ||
            !std::isfinite(svg->height)) {
            Zuzuvidi::Fuzz::Broken("an SVG size that is not positive and finite");
        }
    }
    if (const auto root = Engine::Sdl::ReadSvgRoot(text)) {
        if (root->tagBegin >= root->tagEnd || root->tagEnd > size) {
            Zuzuvidi::Fuzz::Broken("an SVG root tag outside the text");
        }
    }
    return 0;
}
