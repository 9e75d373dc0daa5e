#include "engine/sdl/SvgRaster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Engine::Sdl;

namespace {

constexpr int MaxChannelDifference = 64;

// Shapes that cross every band edge: a gradient over the whole height, a circle, a stroked diagonal line
// and a shape partly outside the view, in a viewBox that neither starts at 0 nor matches the pixel size.
const std::string Fixture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="10 20 800 400">)svg"
    R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ff0000"/>)svg"
    R"svg(<stop offset="100%" stop-color="#0000ff"/></linearGradient></defs>)svg"
    R"svg(<rect x="10" y="20" width="800" height="400" fill="url(#g)"/>)svg"
    R"svg(<circle cx="400" cy="220" r="150" fill="#20c060" fill-opacity="0.7"/>)svg"
    R"svg(<path d="M 30 30 L 790 410" stroke="#000000" stroke-width="12"/>)svg"
    R"svg(<rect x="-50" y="380" width="300" height="200" fill="#ffcc00"/></svg>)svg";

std::string ReadContentArt(const std::string& name) {
    std::ifstream file(std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "art" / (name + ".svg"),
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

ArgbImage Whole(const std::string& svg, int width, int height) {
    ArgbImage image;
    SDL_Surface* surface = RasteriseSvg(svg, width, height);
    EXPECT_NE(surface, nullptr) << SDL_GetError();
    if (surface != nullptr) {
        EXPECT_TRUE(ToArgb(surface, image));
        SDL_FreeSurface(surface);
    }
    return image;
}

// The largest difference of one channel between two pixels.
int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(
            largest, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return largest;
}

TEST(SvgRaster, AnImageRasterisedInBandsMatchesItRasterisedWhole) {
    struct Case {
        std::string name;
        std::string svg;
        int width;
        int height;
        int bands;
    };
    const Case cases[] = {
        {"fixture, one band", Fixture, 300, 150, 1},
        {"fixture, three bands", Fixture, 300, 150, 3},
        {"fixture, odd size, seven bands", Fixture, 257, 131, 7},
        {"fixture, width decides the scale", Fixture, 240, 400, 5},
        {"shipped background", ReadContentArt("r1/kitchen/truck_back"), 1792, 896, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.svg.empty());
        const ArgbImage whole = Whole(c.svg, c.width, c.height);
        const std::optional<SvgBandPlan> plan = PlanSvgBands(c.svg, c.width, c.height);
        ASSERT_TRUE(plan.has_value());
        ASSERT_EQ(plan->width, whole.width);
        ASSERT_EQ(plan->height, whole.height);
        ArgbImage banded;
        banded.width = plan->width;
        banded.height = plan->height;
        banded.pixels.assign(whole.pixels.size(), 0);
        const int rows = (plan->height + c.bands - 1) / c.bands;
        for (int top = 0; top < plan->height; top += rows) {
            ASSERT_TRUE(RasteriseSvgRows(c.svg, *plan, top, top + rows, banded)) << SDL_GetError();
        }
        int largest = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const int difference = ChannelDifference(whole.pixels[i], banded.pixels[i]);
            largest = std::max(largest, difference);
            differing += difference > 2 ? 1 : 0;
        }
        // The rasteriser steps along each edge from where it enters the image, so a long slanted edge lands a
        // few hundredths of a pixel apart and its anti-aliasing differs a little; nothing may be missing or
        // moved by a pixel, which would differ by far more.
        EXPECT_LE(largest, MaxChannelDifference);
        EXPECT_LE(differing, whole.pixels.size() / 50);
    }
}

TEST(SvgRaster, ImagesBandsCannotReproduceAreNotCut) {
    const char* cases[] = {
        // letterboxed: the viewBox has another aspect than the root's size
        R"svg(<svg width="400" height="200" viewBox="0 0 100 100"><rect width="10" height="10"/></svg>)svg",
        // lengths that are percentages of the viewport
        R"svg(<svg width="400" height="200"><rect width="100%" height="50%"/></svg>)svg",
        R"svg(<svg width="400" height="200"><linearGradient id="g" gradientUnits="userSpaceOnUse" y2="100%"/></svg>)svg",
        R"svg(<svg width="400" height="200"><style>rect { height: 50% }</style></svg>)svg",
        // no usable root
        R"svg(<svg width="400" height="200"/>)svg",
        R"svg(<html><body/></html>)svg",
        R"svg(<svg width="50%" height="50%"><rect width="10" height="10"/></svg>)svg",
    };
    for (const char* svg : cases) {
        EXPECT_FALSE(PlanSvgBands(svg, 200, 100).has_value()) << svg;
    }
    EXPECT_TRUE(PlanSvgBands(Fixture, 200, 100).has_value());
}

TEST(SvgRaster, ABandKeepsTheRootsOtherAttributesAndRefusesAWrongSizedImage) {
    const std::optional<SvgBandPlan> plan = PlanSvgBands(Fixture, 300, 150);
    ASSERT_TRUE(plan.has_value());
    const std::optional<std::string> band = SvgBandText(Fixture, *plan, 50, 100);
    ASSERT_TRUE(band.has_value());
    EXPECT_NE(band->find(R"svg(xmlns="http://www.w3.org/2000/svg")svg"), std::string::npos);
    EXPECT_NE(band->find(R"svg(height="50")svg"), std::string::npos);
    EXPECT_NE(band->find(R"svg(preserveAspectRatio="none")svg"), std::string::npos);
    ArgbImage wrong;
    wrong.width = 10;
    wrong.height = 10;
    wrong.pixels.assign(100, 0);
    EXPECT_FALSE(RasteriseSvgRows(Fixture, *plan, 0, 10, wrong));
}

}  // namespace
