/*
 * Works out how much a window can be enlarged on a portrait screen. PortraitFitScale has Reach
 * measure how far the window's active descendants extend from the canvas centre, then limits the
 * growth by the screen edge and by the landscape size. The window's own scale changes only while
 * it is measured.
 */
#include "meta/windows/PortraitFit.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zuzuvidi::UI {
namespace {

// The largest distance from the canvas centre that the window's shown parts reach, on each axis.
void Reach(const Engine::GameObject& object, Engine::Vector2 canvasSize, Engine::Vector2& reach) {
    for (const auto& child : object.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        if (const auto* rect = child->GetComponent<Engine::RectTransform>()) {
            const Engine::Rect r = rect->CanvasRect();
            // One unit of slack absorbs rounding. A screen-sized part is left out, but its
            // children are still visited below.
            const bool wholeScreen = r.width >= canvasSize.x - 1.0f && r.height >= canvasSize.y - 1.0f;
            if (!wholeScreen) {
                const Engine::Vector2 centre{canvasSize.x / 2, canvasSize.y / 2};
                reach.x = std::max({reach.x, std::fabs(r.x - centre.x), std::fabs(r.x + r.width - centre.x)});
                reach.y =
                    std::max({reach.y, std::fabs(r.y - centre.y), std::fabs(r.y + r.height - centre.y)});
            }
        }
        Reach(*child, canvasSize, reach);
    }
}

}  // namespace

float PortraitFitScale(Engine::GameObject& window, const Engine::Canvas& canvas) {
    const Engine::Vector2 screen = canvas.ScreenSize();
    if (screen.y <= screen.x) {
        return 1.0f;
    }
    const float here = canvas.ScaleFactorFor(screen);
    const float landscape = canvas.ScaleFactorFor({screen.y, screen.x});
    const Engine::Vector2 before = window.GetTransform().LocalScale();
    window.GetTransform().SetLocalScale({1.0f, 1.0f});  // measure the window as laid out
    const Engine::Vector2 canvasSize = canvas.CanvasSizeFor(screen);
    Engine::Vector2 reach;
    Reach(window, canvasSize, reach);
    window.GetTransform().SetLocalScale(before);
    // With nothing measured or no usable scale the size stays, and the divisions below never meet
    // a zero.
    if (reach.x <= 0.0f || reach.y <= 0.0f || here <= 0.0f) {
        return 1.0f;
    }
    // On a canvas 1000 wide, a reach.x of 300 allows 500 * 0.96 / 300 = 1.6; the tighter axis
    // decides.
    const float fit = std::min(canvasSize.x / 2 * PortraitFitShare / reach.x,
                               canvasSize.y / 2 * PortraitFitShare / reach.y);
    // The inner max keeps the upper bound from falling under the lower, which clamp requires. A
    // fit of 1.6 with landscape / here at 1.5 gives 1.5, and a fit of 0.8 gives 1, so the window
    // is not shrunk.
    return std::clamp(fit, 1.0f, std::max(1.0f, landscape / here));
}

}  // namespace Zuzuvidi::UI
