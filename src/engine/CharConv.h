#pragma once
// std::to_chars and std::from_chars for every number, floating-point ones included. Where the standard
// library has no floating-point forms yet (the libc++ of the WebAssembly toolchain), they are made from the C
// library's printf and strtod and give the same text: the shortest that reads back as the same number, in
// fixed or scientific notation, whichever is shorter.

#include <charconv>
#include <type_traits>

namespace Engine {

// The C library's forms, used where the standard library has none; maxDigits is 9 for a float, 17 for a
// double.
std::to_chars_result FloatingToChars(char* first, char* last, double value, int maxDigits);
std::from_chars_result FloatingFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatingFromChars(const char* first, const char* last, float& value);

template <typename Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
#if defined(__EMSCRIPTEN__)
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatingToChars(first, last, static_cast<double>(value),
                               std::is_same_v<Number, float> ? 9 : 17);
    } else {
        return std::to_chars(first, last, value);
    }
#else
    return std::to_chars(first, last, value);
#endif
}

template <typename Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
#if defined(__EMSCRIPTEN__)
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatingFromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

}  // namespace Engine
