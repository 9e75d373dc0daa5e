/*
 * Renders SVG text to pixels, either in one go or as separate row ranges of a shared image.
 * PlanSvgBands works out the final size and scale once; RasteriseSvgRows then has SvgBandText
 * rewrite the root element for its rows, renders that text through RasteriseSvg, converts it with
 * ToArgb and copies the rows into place. The plan must come from the same SVG text as the bands,
 * and the image must be given its planned size before the first band is drawn.
 */
#include "engine/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/sdl/SvgSize.h"

namespace Engine::Sdl {

namespace {

// Aspects closer than this are the same (authoring tools round sizes).
constexpr float AspectTolerance = 1e-4f;

// Nine significant digits are enough to carry a float through text unchanged.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// Whether a length may be a percentage of the viewport, which a band changes. Percentages in a gradient that
// spans its shape's bounds (the default) and stop offsets are not, and they are the only ones let through.
bool UsesViewportPercentages(std::string_view svg) {
    // Looks at the tag around each percent sign: a stop with offset="50%" is passed over, while a
    // rect with width="50%" ends the search with true.
    for (std::size_t at = svg.find('%'); at != std::string_view::npos; at = svg.find('%', at + 1)) {
        const std::size_t open = svg.rfind('<', at);
        const std::size_t close = svg.find('>', at);
        if (open == std::string_view::npos || close == std::string_view::npos ||
            svg.substr(open, at - open).find('>') != std::string_view::npos) {
            return true;  // outside a tag (a style sheet, text): assume the worst
        }
        const std::string_view tag = svg.substr(open, close - open);
        const bool gradient = tag.starts_with("<linearGradient") || tag.starts_with("<radialGradient") ||
                              tag.starts_with("<stop");
        // With userSpaceOnUse the gradient's percentages refer to the viewport, so they would
        // shift from band to band.
        if (!gradient || tag.find("userSpaceOnUse") != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The stream reads the text in place, so svg must stay valid during the call. The caller owns the
// returned surface and frees it.
SDL_Surface* RasteriseSvg(std::string_view svg, int width, int height) {
    // SDL_image leaves the stream open.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface =
        width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return surface;
}

// The source surface stays with the caller, and image is left untouched when the conversion fails.
bool ToArgb(SDL_Surface* surface, ArgbImage& image) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return false;
    }
    image.width = argb->w;
    image.height = argb->h;
    image.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    // Copies row by row because a surface's pitch may include padding, while the rows in image are
    // packed with none.
    for (int y = 0; y < argb->h; ++y) {
        std::memcpy(
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
            static_cast<std::size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

std::optional<SvgBandPlan> PlanSvgBands(std::string_view svg, int width, int height) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    // A self-closing root has no content to show, and at least one requested side must be positive
    // to give a scale.
    if (!root || root->selfClosing || (width <= 0 && height <= 0) || UsesViewportPercentages(svg)) {
        return std::nullopt;
    }
    const float authoredWidth = root->size.width;
    const float authoredHeight = root->size.height;
    SvgViewBox view = root->viewBox.value_or(SvgViewBox{0.0f, 0.0f, authoredWidth, authoredHeight});
    const float viewAspect = view.width / view.height;
    const float rootAspect = authoredWidth / authoredHeight;
    // The tolerance is relative: a 200 × 100 root has aspect 2, so the viewBox may differ by up to
    // 0.0002.
    if (std::fabs(viewAspect - rootAspect) > AspectTolerance * rootAspect) {
        return std::nullopt;
    }
    // The scale and size SDL_image gives the whole image for this request, computed the same way.
    float scale = 1.0f;
    // With both sides given, the tighter one wins: 100 × 50 asked for at 400 × 100 gets min(4, 2)
    // = 2 and becomes 200 × 100.
    if (width > 0 && height > 0) {
        scale =
            std::min(static_cast<float>(width) / authoredWidth, static_cast<float>(height) / authoredHeight);
    } else if (width > 0) {
        scale = static_cast<float>(width) / authoredWidth;
    } else {
        scale = static_cast<float>(height) / authoredHeight;
    }
    SvgBandPlan plan;
    // Rounding up keeps a partly covered last row or column: 10 × 5 at scale 2.5 is 25 × 12.5 and
    // becomes 25 × 13.
    plan.width = static_cast<int>(std::ceil(authoredWidth * scale));
    plan.height = static_cast<int>(std::ceil(authoredHeight * scale));
    if (plan.width <= 0 || plan.height <= 0) {
        return std::nullopt;
    }
    // Combines both scalings: a root 48 wide with a viewBox 24 wide, drawn at scale 2, has 2 × 48
    // / 24 = 4 pixels per unit.
    plan.pixelsPerUnit = scale * authoredWidth / view.width;
    plan.viewX = view.x;
    plan.viewY = view.y;
    plan.viewWidth = view.width;
    return plan;
}

std::optional<std::string> SvgBandText(std::string_view svg, const SvgBandPlan& plan, int top, int bottom) {
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root || root->selfClosing || bottom <= top) {
        return std::nullopt;
    }
    const double perUnit = plan.pixelsPerUnit;
    const double rows = bottom - top;
    std::string text;
    text.reserve(svg.size() + 160);
    text.append(svg.substr(0, root->tagBegin));
    text.append("<svg");
    text.append(root->otherAttributes);
    // The width is left unrounded so that the scale is the same in every band. At 4 pixels per
    // unit with viewY 0, rows 32 to 64 get height 32 and a viewBox starting at y 8 and 8 units
    // high.
    text.append(" width=\"" + Number(static_cast<double>(plan.viewWidth) * perUnit) + "\"");
    text.append(" height=\"" + Number(rows) + "\"");
    text.append(" viewBox=\"" + Number(plan.viewX) + " " + Number(plan.viewY + top / perUnit) + " " +
                Number(plan.viewWidth) + " " + Number(rows / perUnit) + "\"");
    text.append(" preserveAspectRatio=\"none\">");
    text.append(svg.substr(root->tagEnd));
    return text;
}

// Threads may share one image as long as their row ranges do not overlap: the pixel buffer is
// checked here but never resized, and the rest is local to the call.
bool RasteriseSvgRows(std::string_view svg, const SvgBandPlan& plan, int top, int bottom, ArgbImage& image) {
    top = std::max(top, 0);
    bottom = std::min(bottom, plan.height);
    if (image.width != plan.width || image.height != plan.height ||
        image.pixels.size() != static_cast<std::size_t>(plan.width) * static_cast<std::size_t>(plan.height)) {
        SDL_SetError("the image is not the planned size");
        return false;
    }
    // A range that is empty after clamping, such as one wholly below the image, counts as success.
    if (bottom <= top) {
        return true;
    }
    const std::optional<std::string> band = SvgBandText(svg, plan, top, bottom);
    if (!band) {
        SDL_SetError("the SVG has no root element to cut into bands");
        return false;
    }
    // Zero sizes are passed because the band's root already states its size in pixels.
    SDL_Surface* surface = RasteriseSvg(*band, 0, 0);
    ArgbImage rows;
    const bool ok = surface != nullptr && ToArgb(surface, rows);
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    if (!ok) {
        return false;
    }
    // The band's width is the whole image's up to rounding of its last, partly covered column.
    const int columns = std::min(rows.width, plan.width);
    // Taking the smaller count on both axes keeps the copy inside both buffers when the rendered
    // band differs from the plan by a row or column.
    const int count = std::min(rows.height, bottom - top);
    for (int y = 0; y < count; ++y) {
        std::uint32_t* target =
            &image.pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(plan.width)];
        std::memcpy(target, &rows.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rows.width)],
                    static_cast<std::size_t>(columns) * 4);
    }
    return true;
}

}  // namespace Engine::Sdl
