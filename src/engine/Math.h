/*
 * Gives plain value types with componentwise arithmetic, and free functions that interpolate,
 * clamp, compare and rotate. A Vector2 turns into a Vector3 without a cast and comes back through
 * XY, which drops z. Equality of the structs is exact, so floats that went through arithmetic may
 * need Approximately instead. The vectors interpolate without a clamp on t, unlike Mathf::Lerp.
 */
#pragma once
// Small value types shared by the engine and the game: 2D/3D vectors, colours and rectangles.

#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A t outside [0, 1] runs past the ends: from x 0 to x 10, t 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engines we model

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Channels are floats with 1 as full strength; a default Color is opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB (opaque).
    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f) {
        // 0xFF8000 gives r 255/255 = 1, g 128/255, about 0.502, and b 0. The masks drop the bits
        // above the lowest 24, so an alpha byte there has no effect.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
};

// An axis-aligned rectangle: x, y is the lower-left corner in y-up spaces, the top-left in screen space.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool Contains(Vector2 point) const {
        // All four edges count as inside, so a point on the border two rectangles share lies in
        // both. A negative width or height contains nothing.
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
constexpr float Pi = 3.14159265358979323846f;
constexpr float Clamp01(float value) {
    // NaN fails both comparisons and comes back as NaN.
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Lerp(float a, float b, float t) {
    // Lerp(10, 20, 1.5) clamps t to 1 and gives 20, where LerpUnclamped gives 25.
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline bool Approximately(float a, float b, float epsilon = 1e-5f) {
    // The tolerance is absolute: near 1000 neighbouring floats lie about 6e-5 apart, so the
    // default accepts only equal values there.
    return std::fabs(a - b) <= epsilon;
}
// A vector turned counter-clockwise by an angle in degrees.
inline Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * Pi / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // (1, 0) turned by 90 degrees has c near 0 and s 1, which gives about (0, 1). With y pointing
    // down the same turn looks clockwise.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace Mathf

}  // namespace Engine
