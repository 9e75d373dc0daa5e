#pragma once
// Shared helpers of the window-backend tests: the offscreen and dummy drivers, the test art and colour
// checks.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/Math.h"
#include "engine/sdl/SdlDrawer.h"

namespace SdlTest {

// Pure colours the drawing tests paint and look for.
inline constexpr Engine::Color Red{1, 0, 0, 1};
inline constexpr Engine::Color Green{0, 1, 0, 1};
inline constexpr Engine::Color Blue{0, 0, 1, 1};

inline Engine::Sdl::DrawerOptions TestDrawerOptions() {
    Engine::Sdl::DrawerOptions options;
    options.artRoot = std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "art";
    options.fontsFolder = std::filesystem::path(ZZ_SOURCE_DIR) / "content" / "fonts";
    return options;
}

inline std::string Describe(const Engine::Color& c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) +
           ", " + std::to_string(std::lround(c.b * 255)) + ")";
}

// Colours compare within a few steps of 255, so blending and rounding do not matter.
inline ::testing::AssertionResult Near(const Engine::Color& actual, const Engine::Color& expected,
                                       float tolerance = 6.0f / 255.0f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << Describe(actual) << ", expected " << Describe(expected);
}

inline bool IsDark(const Engine::Color& c) {
    return c.r + c.g + c.b < 0.9f;
}

}  // namespace SdlTest
