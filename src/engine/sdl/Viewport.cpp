/*
 * Chooses the part of a drawable area that shows the game and maps pointer positions into it. Both
 * mappings scale to drawable pixels first and then subtract the viewport's corner. Points are not
 * clamped, so one on a black bar comes out negative or beyond the screen's size.
 */
#include "engine/sdl/Viewport.h"

#include <cmath>

namespace Engine::Sdl {

Viewport FitViewport(int drawableWidth, int drawableHeight) {
    Viewport viewport{0, 0, drawableWidth > 0 ? drawableWidth : 0, drawableHeight > 0 ? drawableHeight : 0};
    // Returning here keeps the division below from meeting a zero height.
    if (viewport.width == 0 || viewport.height == 0) {
        return viewport;
    }
    const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
    // 2560 x 1000 is 2.56 wide, so the width becomes 2333 and x becomes 227 / 2 = 113.
    if (aspect > MaxScreenAspect) {
        viewport.width = static_cast<int>(std::lround(static_cast<float>(viewport.height) * MaxScreenAspect));
    } else if (aspect < MinScreenAspect && aspect >= 1.0f) {
        // A portrait window is the game's screen whole: the game lays portrait screens out itself (the
        // kitchen across the width, sky above and pavement below). Only near-square landscape is barred.
        viewport.height = static_cast<int>(std::lround(static_cast<float>(viewport.width) / MinScreenAspect));
    }
    viewport.x = (drawableWidth - viewport.width) / 2;
    viewport.y = (drawableHeight - viewport.height) / 2;
    return viewport;
}

Vector2 WindowPointToScreen(Vector2 point, int windowWidth, int windowHeight, int drawableWidth,
                            int drawableHeight, const Viewport& viewport) {
    // A window without a size keeps a scale of 1 instead of dividing by zero.
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    return {point.x * scaleX - static_cast<float>(viewport.x),
            point.y * scaleY - static_cast<float>(viewport.y)};
}

Vector2 NormalisedTouchToScreen(Vector2 normalised, int drawableWidth, int drawableHeight,
                                const Viewport& viewport) {
    return {normalised.x * static_cast<float>(drawableWidth) - static_cast<float>(viewport.x),
            normalised.y * static_cast<float>(drawableHeight) - static_cast<float>(viewport.y)};
}

}  // namespace Engine::Sdl
