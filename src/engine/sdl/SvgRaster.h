#pragma once
// SVG text rasterised by SDL_image, whole or in horizontal bands. One large image is the slowest thing to
// rasterise and one rasteriser cannot be split across threads, so a large size is cut into bands of rows,
// each rasterised on its own (any thread) into its rows of one image. A band is the same SVG with its root
// element made to show only those rows, at the scale the whole image would have.

#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/ArtDiskCache.h"

struct SDL_Surface;

namespace Engine::Sdl {

// Rasterises SVG text; width and height 0 give the size it was authored at. Null (SDL's error set) on
// failure.
SDL_Surface* RasteriseSvg(std::string_view svg, int width, int height);
// The surface's pixels as packed ARGB rows; false when it cannot be converted.
bool ToArgb(SDL_Surface* surface, ArgbImage& image);

// How an SVG asked for at about width × height pixels is laid out: the image's size in pixels (what
// RasteriseSvg gives for that request) and what a band needs to show part of it.
struct SvgBandPlan {
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 0.0f;  // viewBox units to pixels, alike on both axes
    float viewX = 0.0f;
    float viewY = 0.0f;
    float viewWidth = 0.0f;
};

// Nothing when the SVG cannot be cut into bands: no readable root size, or a viewBox whose aspect differs
// from the root's width and height (the image is then letterboxed, which bands do not reproduce).
std::optional<SvgBandPlan> PlanSvgBands(std::string_view svg, int width, int height);
// The SVG text that shows rows [top, bottom) of the planned image at its scale; nothing without a root.
std::optional<std::string> SvgBandText(std::string_view svg, const SvgBandPlan& plan, int top, int bottom);
// Rasterises rows [top, bottom) of the planned image into the same rows of image, which must be
// plan.width × plan.height already. False (SDL's error set) when the band cannot be rasterised.
bool RasteriseSvgRows(std::string_view svg, const SvgBandPlan& plan, int top, int bottom, ArgbImage& image);

}  // namespace Engine::Sdl
