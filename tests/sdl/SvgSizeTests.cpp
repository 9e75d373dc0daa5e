/*
 * Checks the size read from an SVG's text without drawing it, first on short hand-written texts
 * and then against SDL_image on the art folder. Width and height come from the root element, and
 * the viewBox fills in for either one that is missing or relative. If a dimension is still unknown
 * or not positive, the answer is empty rather than a partial size. The last test ties these rules
 * to the rasteriser, so a change to the parser has to satisfy both.
 */
#include "engine/sdl/SvgSize.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Engine::Sdl;

namespace {

TEST(SvgSize, TheRootElementsAttributesGiveTheAuthoredSize) {
    struct Case {
        const char* svg;
        float width;
        float height;
    };
    // Absolute units count 96 px to the inch, so 1in is 96 and 48pt is 48 × 96 / 72 = 64. The
    // viewBox's numbers may be separated by spaces, commas or both, and its last two are the size
    // whatever its origin.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 16 12">)", 160,
         120},
        {R"(<svg viewBox="0 0 96 48"/>)", 96, 48},
        {R"(<svg viewBox="-10,-5,40,20"></svg>)", 40, 20},
        {R"(<svg viewBox=" 0  0 ,  30 10 ">)", 30, 10},
        {R"(<svg width='64px' height='32px'>)", 64, 32},
        {R"(<svg width="1in" height="48pt">)", 96, 64},
        {R"(<svg width="+2.5e1" height="10">)", 25, 10},
        // A missing or relative length falls back to the viewBox, each dimension on its own.
        {R"(<svg width="100" viewBox="0 0 50 20">)", 100, 20},
        {R"(<svg width="100%" height="50%" viewBox="0 0 50 20">)", 50, 20},
        {R"(<svg width="2em" height="30" viewBox="0 0 50 20">)", 50, 30},
        // Only the root element counts: not comments, the prolog or a doctype before it, nor children.
        {"<?xml version=\"1.0\"?>\n<!-- <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
         "<svg\n  width=\"12\"\n  height=\"6\"><svg width=\"1\" height=\"1\"/></svg>",
         12, 6},
    };
    for (const Case& c : cases) {
        const std::optional<SvgSize> size = ReadSvgSize(c.svg);
        ASSERT_TRUE(size) << c.svg;
        EXPECT_FLOAT_EQ(size->width, c.width) << c.svg;
        EXPECT_FLOAT_EQ(size->height, c.height) << c.svg;
    }
}

// One known dimension is not enough, and neither is a root tag cut off before its end, an unquoted
// value or a viewBox without exactly four numbers.
TEST(SvgSize, TextWithoutAUsableSizeGivesNothing) {
    for (const char* svg : {
             "",
             "this is not an svg file",
             "<html width=\"10\" height=\"10\">",
             "<svgx width=\"10\" height=\"10\">",
             "<svg>",
             "<svg width=\"10\">",
             "<svg width=\"0\" height=\"10\">",
             "<svg width=\"-4\" height=\"10\">",
             "<svg width=\"abc\" height=\"10\">",
             "<svg width=\"10\" height=\"10",
             "<svg width=\"10\" height=10>",
             "<svg width=\"10\" height=\"10\"",
             "<!-- never closed <svg width=\"10\" height=\"10\">",
             "<svg viewBox=\"0 0 10\">",
             "<svg viewBox=\"0 0 10 10 10\">",
             "<svg viewBox=\"0 0 0 10\">",
             "<svg viewBox=\"0 0 10 -1\">",
             "<svg viewBox=\"a b c d\">",
         }) {
        EXPECT_FALSE(ReadSvgSize(svg)) << svg;
    }
}

// The size read from the text is the one the rasteriser uses for an image at its natural size, for every
// shipped image: aspect ratios are taken from it without rasterising.
TEST(SvgSize, AgreesWithTheRasteriserForEveryShippedImage) {
    const std::filesystem::path root = std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "art";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Files named broken.svg are left out in every folder, since each file that passes here
        // must both give a size and rasterise.
        if (entry.path().extension() != ".svg" || entry.path().stem() == "broken") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::optional<SvgSize> size = ReadSvgSize(svg);
        ASSERT_TRUE(size) << entry.path();
        // The stream reads the string's memory in place, so svg must stay alive and unchanged
        // until the stream is closed.
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* natural = IMG_LoadSVG_RW(stream);
        // The loader leaves the stream open. Closing it before the assertion means a failed load
        // does not leak it.
        SDL_RWclose(stream);
        ASSERT_NE(natural, nullptr) << entry.path();
        // A surface has whole pixels while an authored size may have a fraction, hence the
        // tolerance of one pixel.
        EXPECT_NEAR(size->width, natural->w, 1.0f) << entry.path();
        EXPECT_NEAR(size->height, natural->h, 1.0f) << entry.path();
        SDL_FreeSurface(natural);
        ++checked;
    }
    // Without this, a folder with no images would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

}  // namespace
