#include "meta/tutorial/TutorialPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zuzuvidi::Tutorial {
namespace {

using Engine::Rect;
using Engine::Vector2;

float SharedArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0.0f;
}

bool FitsScreen(const Rect& r, Vector2 screen) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y;
}

float CentreDistance(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// An offset from a corner that points into the screen.
Vector2 InwardOffset(Vector2 corner, Vector2 amount) {
    return {corner.x < 0.5f ? amount.x : -amount.x, corner.y < 0.5f ? amount.y : -amount.y};
}

// Between the panel and what it slides up to, so rounding never lets them share a pixel.
constexpr float ObstacleGap = 4.0f;

bool PartShown(const Engine::RectTransform* rect) {
    return rect != nullptr && rect->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void PinToCorner(Engine::RectTransform& rect, Vector2 corner, Vector2 offset) {
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition(offset);
}

bool Overlaps(const Rect& a, const Rect& b) {
    return SharedArea(a, b) > 0.0f;
}

void TutorialPlacement::Place(const std::optional<Rect>& target, Vector2 panelCorner,
                              const std::vector<Rect>& keepClear) const {
    const bool panelShown = PartShown(panel);
    if (panelShown) {
        PlacePanel(target, panelCorner, keepClear);
    }
    if (skip == nullptr) {
        return;
    }
    PlaceSkip(target, panelShown ? std::optional(panel->ScreenRect()) : std::nullopt,
              panelShown ? std::optional(panel->AnchorMin()) : std::nullopt, keepClear);
}

void TutorialPlacement::PlacePanel(const std::optional<Rect>& target, Vector2 corner,
                                   const std::vector<Rect>& keepClear) const {
    PinToCorner(*panel, corner);
    if (!target && keepClear.empty()) {
        return;
    }
    // How much of the highlight, then of the rest, a panel at `rect` covers: lower is better.
    const auto cover = [&](const Rect& rect) {
        float rest = 0.0f;
        for (const Rect& clear : keepClear) {
            rest += SharedArea(rect, clear);
        }
        return std::pair{target ? SharedArea(rect, *target) : 0.0f, rest};
    };
    // The named corner, the one above or below it, then across.
    const std::array<Vector2, 4> corners{corner, Vector2{corner.x, 1 - corner.y},
                                         Vector2{1 - corner.x, corner.y},
                                         Vector2{1 - corner.x, 1 - corner.y}};
    Vector2 best = corner;
    std::pair<float, float> bestCover{-1.0f, -1.0f};
    for (const Vector2 candidate : corners) {
        PinToCorner(*panel, candidate);
        const auto covered = cover(panel->ScreenRect());
        if (covered == std::pair{0.0f, 0.0f}) {
            return;
        }
        if (bestCover.first < 0.0f || covered < bestCover) {
            best = candidate;
            bestCover = covered;
        }
    }
    // Every corner covers something: slide the panel up or down the left side, the right side or the middle
    // until it sits just above or below what it would cover, and take the free place nearest the named
    // corner. A panel's top moves linearly with its vertical anchor, so two pins give any height.
    PinToCorner(*panel, corner);
    const Vector2 named = panel->ScreenRect().Center();
    const float height = panel->ScreenRect().height;
    PinToCorner(*panel, {corner.x, 0});
    const float bottomTop = panel->ScreenRect().y;
    PinToCorner(*panel, {corner.x, 1});
    const float topTop = panel->ScreenRect().y;
    if (topTop == bottomTop) {
        PinToCorner(*panel, best);
        return;
    }
    std::vector<Rect> obstacles = keepClear;
    if (target) {
        obstacles.push_back(*target);
    }
    std::optional<Vector2> nearest;
    float nearestDistance = 0.0f;
    for (const float x : {corner.x, 1 - corner.x, 0.5f}) {
        std::vector<float> tops{topTop, bottomTop};
        for (const Rect& obstacle : obstacles) {
            tops.push_back(obstacle.y + obstacle.height + ObstacleGap);
            tops.push_back(obstacle.y - height - ObstacleGap);
        }
        for (const float top : tops) {
            const float t = (top - bottomTop) / (topTop - bottomTop);
            if (t < 0.0f || t > 1.0f) {
                continue;  // off the screen
            }
            const Vector2 candidate{x, t};
            PinToCorner(*panel, candidate);
            const Rect rect = panel->ScreenRect();
            const auto covered = cover(rect);
            const float distance = CentreDistance(rect.Center(), named);
            if (covered == std::pair{0.0f, 0.0f} && (!nearest || distance < nearestDistance)) {
                nearest = candidate;
                nearestDistance = distance;
            } else if (covered < bestCover) {
                best = candidate;
                bestCover = covered;
            }
        }
    }
    PinToCorner(*panel, nearest.value_or(best));
}

void TutorialPlacement::PlaceSkip(const std::optional<Rect>& target, const std::optional<Rect>& panelRect,
                                  std::optional<Vector2> panelCorner,
                                  const std::vector<Rect>& keepClear) const {
    struct Spot {
        Vector2 corner;
        Vector2 offset;
        bool besidePanel;
    };
    std::vector<Spot> spots;
    if (panelCorner && panel != nullptr) {
        spots.push_back(
            {*panelCorner, InwardOffset(*panelCorner, {skipMargin.x, panel->Size().y + skipMargin.y}), true});
    }
    for (const Vector2 corner : {Vector2{1, 0}, Vector2{0, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        spots.push_back({corner, InwardOffset(corner, skipMargin), false});
    }
    const Engine::Canvas* canvas = skip->RootCanvas();
    const Vector2 screen = canvas != nullptr ? canvas->ScreenSize() : Vector2{1920, 1080};
    // Skip keeps the same gap from the highlight as from the screen's edges, so a tap on one never
    // lands on the other.
    const std::optional<Rect> keepOut =
        target ? std::optional(Rect{target->x - skipMargin.x, target->y - skipMargin.y,
                                    target->width + 2 * skipMargin.x, target->height + 2 * skipMargin.y})
               : std::nullopt;
    // A free spot beats a blocked one, the spot beside the panel any other, then the farther from the
    // highlight; among equals the earlier one.
    const Spot* best = nullptr;
    std::tuple<bool, bool, float> bestScore;
    for (const Spot& spot : spots) {
        PinToCorner(*skip, spot.corner, spot.offset);
        const Rect rect = skip->ScreenRect();
        const bool free = FitsScreen(rect, screen) && !(panelRect && Overlaps(rect, *panelRect)) &&
                          !(keepOut && Overlaps(rect, *keepOut)) &&
                          std::none_of(keepClear.begin(), keepClear.end(),
                                       [&rect](const Rect& clear) { return Overlaps(rect, clear); });
        const float distance = target ? CentreDistance(rect.Center(), target->Center()) : 0.0f;
        const std::tuple<bool, bool, float> score{free, free && spot.besidePanel, distance};
        if (best == nullptr || score > bestScore) {
            best = &spot;
            bestScore = score;
        }
    }
    PinToCorner(*skip, best->corner, best->offset);
}

}  // namespace Zuzuvidi::Tutorial
