/*
 * Builds the triangles for the visible part of an image in two steps: the fill is cut out in the
 * unit square, then a Mapper places each point on screen with its texture coordinate. Straight
 * fills become one quad and radial fills a fan around the centre. Because rotation and mirroring
 * happen only in the Mapper, the fill code can ignore both.
 */
#include "engine/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

namespace {

struct Mapper {
    // Held by reference, so a Mapper must not outlive the image it was made from.
    const DrawImage& image;
    float cosA;
    float sinA;
    Vector2 pivotPoint;

    explicit Mapper(const DrawImage& source)
        : image(source),
          cosA(std::cos(source.rotationDegrees * Mathf::Pi / 180.0f)),
          sinA(std::sin(source.rotationDegrees * Mathf::Pi / 180.0f)),
          pivotPoint{source.rect.x + source.pivot.x * source.rect.width,
                     source.rect.y + source.pivot.y * source.rect.height} {}

    // uv in the unit square (v down) to a vertex: position in the rotated rectangle, texture coordinate
    // flipped.
    FillVertex operator()(Vector2 uv) const {
        const Vector2 local{image.rect.x + uv.x * image.rect.width, image.rect.y + uv.y * image.rect.height};
        const Vector2 d = local - pivotPoint;
        // Clockwise on screen (y down).
        const Vector2 position{pivotPoint.x + d.x * cosA - d.y * sinA,
                               pivotPoint.y + d.x * sinA + d.y * cosA};
        // Only the texture coordinate is mirrored, not the position: a fill from the left stays on
        // the left of a flipped image, where u 0.25 samples 0.75.
        return {position, {image.flipX ? 1.0f - uv.x : uv.x, uv.y}};
    }
};

void AddQuad(FillGeometry& geometry, const Mapper& map, float u0, float v0, float u1, float v1) {
    const int base = static_cast<int>(geometry.vertices.size());
    geometry.vertices.push_back(map({u0, v0}));
    geometry.vertices.push_back(map({u1, v0}));
    geometry.vertices.push_back(map({u1, v1}));
    geometry.vertices.push_back(map({u0, v1}));
    geometry.indices.insert(geometry.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The point where a ray from the square's centre at the given angle (radians from twelve o'clock, clockwise)
// leaves the unit square.
Vector2 EdgePoint(float angle) {
    const float dx = std::sin(angle);
    const float dy = -std::cos(angle);
    // Stretches the direction until its longer component reaches half the square's side. At 45°
    // both are about 0.707, so t is about 0.707 and the point is the top right corner (1, 0). The
    // longer component is never near zero, so the division holds.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

// An amount of 0.5 sweeps 180°: the angles 0°, 45°, 135° and 180° give three triangles around the
// centre. Counter-clockwise negates the angles, which mirrors the pie.
void AddRadial(FillGeometry& geometry, const Mapper& map, float amount, bool clockwise) {
    const float sweep = amount * 2.0f * Mathf::Pi;
    const float direction = clockwise ? 1.0f : -1.0f;
    std::vector<float> angles{0.0f};
    // The square's corners lie at 45°, 135°, 225° and 315° from twelve o'clock in either direction.
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = (45.0f + 90.0f * static_cast<float>(corner)) * Mathf::Pi / 180.0f;
        // Corners inside the sweep need a vertex of their own, or a triangle's straight side would
        // cut them off. One exactly at the sweep is left to the final angle, so it is not added
        // twice.
        if (cornerAngle < sweep) {
            angles.push_back(cornerAngle);
        }
    }
    angles.push_back(sweep);

    const int centre = static_cast<int>(geometry.vertices.size());
    geometry.vertices.push_back(map({0.5f, 0.5f}));
    for (float angle : angles) {
        geometry.vertices.push_back(map(EdgePoint(direction * angle)));
    }
    for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) {
        geometry.indices.insert(geometry.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
    }
}

}  // namespace

FillGeometry BuildFillGeometry(const DrawImage& image) {
    FillGeometry geometry;
    const Mapper map(image);
    const float amount = image.fill == FillMethod::None ? 1.0f : Mathf::Clamp01(image.fillAmount);
    if (amount <= 0.0f) {
        return geometry;
    }
    // Past this point the amount lies strictly between 0 and 1.
    if (amount >= 1.0f) {
        AddQuad(geometry, map, 0.0f, 0.0f, 1.0f, 1.0f);
        return geometry;
    }
    switch (image.fill) {
        case FillMethod::Horizontal:
            if (image.fillClockwise) {
                AddQuad(geometry, map, 0.0f, 0.0f, amount, 1.0f);
            } else {
                AddQuad(geometry, map, 1.0f - amount, 0.0f, 1.0f, 1.0f);
            }
            break;
        case FillMethod::Vertical:
            if (image.fillClockwise) {
                // v runs downwards, so a quarter filled from the bottom covers v 0.75 to 1.
                AddQuad(geometry, map, 0.0f, 1.0f - amount, 1.0f, 1.0f);
            } else {
                AddQuad(geometry, map, 0.0f, 0.0f, 1.0f, amount);
            }
            break;
        case FillMethod::Radial360:
            AddRadial(geometry, map, amount, image.fillClockwise);
            break;
        case FillMethod::None:
            break;
    }
    return geometry;
}

}  // namespace Engine::Sdl
