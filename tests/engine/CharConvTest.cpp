// The C library's number forms, which the browser build uses, give the standard library's text.
#include "engine/CharConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// to_chars writes no terminating zero, so the string is built from the returned end pointer.
std::string StandardText(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// A separate overload is needed because the shortest text depends on the type: 0.1f widened to
// double would need many more digits than 0.1.
std::string StandardText(float value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// maxDigits is the number of significant digits that surely restores a value: 17 for double and 9
// for float.
std::string FallbackText(double value, int maxDigits) {
    char buffer[64];
    const auto result = Engine::FloatingToChars(buffer, buffer + sizeof buffer, value, maxDigits);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

TEST(CharConv, FallbackWritesTheStandardShortestText) {
    // The values cover signed zero, the switch between plain and exponent form, and both ends of
    // the double range, where 5e-324 is the smallest positive value.
    const double doubles[] = {0.0,      -0.0,   1.0,
                              -1.5,     0.1,    100.0,
                              1e20,     1e21,   123456789.0,
                              1e-5,     1e-7,   0.000123,
                              2.5e-300, 1e308,  600.0,
                              1e16,     1e15,   12345678901234567.0,
                              1.0 / 3,  5e-324, std::numeric_limits<double>::max(),
                              4.35,     -2e-3};
    for (const double value : doubles) {
        EXPECT_EQ(FallbackText(value, 17), StandardText(value)) << value;
    }
    const float floats[] = {0.1f, 0.3f, 1.0f / 3, 16777216.0f, 3.4e38f, 1e-45f, 2.75f, 1e10f, 123456.7f};
    for (const float value : floats) {
        EXPECT_EQ(FallbackText(value, 9), StandardText(value)) << value;
    }
    EXPECT_EQ(FallbackText(std::numeric_limits<double>::infinity(), 17), "inf");
    EXPECT_EQ(FallbackText(-std::numeric_limits<double>::infinity(), 17), "-inf");
}

// 0.125 needs five characters and the buffer has three, so the call must report the error instead
// of writing a cut-off number.
TEST(CharConv, FallbackRefusesATooSmallBuffer) {
    char buffer[3];
    EXPECT_EQ(Engine::FloatingToChars(buffer, buffer + sizeof buffer, 0.125, 17).ec,
              std::errc::value_too_large);
}

TEST(CharConv, FallbackReadsWhatTheStandardReads) {
    // Some texts are read only in part: 12abc stops after 12, and 1e stops after 1 because no
    // exponent digits follow. The standard function refuses a leading plus or space, so the
    // fallback must as well.
    const std::string_view texts[] = {"1.5",  "-0.25", "1e3", "2.5E-2", "12abc", "+1",
                                      " 1",   "",      "-",   "abc",    ".5",    "5.",
                                      "0x10", "1e",    "inf", "-nan",   "1e400", "7e-3x"};
    for (const std::string_view text : texts) {
        // Both start from the same value, and the results are compared only when the standard call
        // succeeds.
        double standard = -7.0;
        double fallback = -7.0;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
        const auto got = Engine::FloatingFromChars(text.data(), text.data() + text.size(), fallback);
        EXPECT_EQ(got.ec, expected.ec) << text;
        if (expected.ec == std::errc()) {
            EXPECT_EQ(got.ptr - text.data(), expected.ptr - text.data()) << text;
            // NaN is unequal even to itself, so two NaN results need their own check.
            EXPECT_TRUE(fallback == standard || (std::isnan(fallback) && std::isnan(standard))) << text;
        }
    }
}

TEST(CharConv, FloatReadingReportsAValueOutOfTheFloatRange) {
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so reading it as a double
    // and narrowing without a check would miss the error.
    const std::string_view text = "1e39";
    float value = 2.0f;
    const auto result = Engine::FloatingFromChars(text.data(), text.data() + text.size(), value);
    const auto standard = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, standard.ec);
    // Both calls were given this variable, so the unchanged 2 shows that neither stored a result
    // on failure.
    EXPECT_EQ(value, 2.0f);
}

}  // namespace
