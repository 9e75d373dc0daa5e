#pragma once
// Keeps the tutorial's dialog panel and skip button off what the current step highlights, off what the
// player must keep seeing (the clients' order bubbles, the pause button), and off each other, on any screen
// shape. The panel stays in the corner its step names unless that covers any of them; then it tries the
// corner above or below, then the ones across, then the free places along the screen's sides and middle
// nearest the named corner. Skip sits beside the panel (above a bottom one, below a top one) when that is on
// screen and clear; otherwise in the screen corner clear of all that is farthest from the highlight. Skip's
// gap to the screen edges, the panel and the highlight is content.

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace Engine {
class RectTransform;
}

namespace Zuzuvidi::Tutorial {

// Pins a rectangle to a corner of its parent (0 or 1 per axis, y up), `offset` from it.
void PinToCorner(Engine::RectTransform& rect, Engine::Vector2 corner, Engine::Vector2 offset = {});

// Whether two screen rectangles share any area (touching edges do not).
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b);

struct TutorialPlacement {
    // Null or inactive: no panel is shown.
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* skip = nullptr;
    // Skip's gap to the screen edges (x, y) and, beside the panel, to the panel's edge (y).
    Engine::Vector2 skipMargin{24.0f, 30.0f};

    // Places both for a highlight at `target` (screen space), the panel starting from `panelCorner`;
    // `keepClear` (screen space) is what neither may cover besides the highlight.
    void Place(const std::optional<Engine::Rect>& target, Engine::Vector2 panelCorner,
               const std::vector<Engine::Rect>& keepClear = {}) const;

private:
    void PlacePanel(const std::optional<Engine::Rect>& target, Engine::Vector2 corner,
                    const std::vector<Engine::Rect>& keepClear) const;
    void PlaceSkip(const std::optional<Engine::Rect>& target, const std::optional<Engine::Rect>& panelRect,
                   std::optional<Engine::Vector2> panelCorner,
                   const std::vector<Engine::Rect>& keepClear) const;
};

}  // namespace Zuzuvidi::Tutorial
