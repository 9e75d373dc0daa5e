#pragma once
// Lays out a rich text (plain runs, inline sprites, line breaks) inside a rectangle: greedy word wrapping,
// then horizontal alignment per line and vertical alignment of the block. Inline sprites are as tall as a
// line and keep their aspect. Measuring is injected, so the layout is tested without fonts.
//
// Best fit: a text whose lines would not fit its rectangle at its font size is laid out at the largest
// smaller whole pixel size that fits, down to a floor (a share of the asked size); below the floor it is
// drawn at the floor and may overflow. Scaled-up text (the larger-text option) stays inside its box this way.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DrawList.h"

namespace Engine::Sdl {

struct TextMetrics {
    // Width in pixels of a piece of text on one line.
    std::function<float(std::string_view)> measure;
    // Width of an inline sprite drawn at the given height.
    std::function<float(const std::string& sprite, float height)> spriteWidth;
    float lineHeight = 0.0f;
};

struct TextPiece {
    TextRun::Kind kind = TextRun::Kind::Text;  // Text or Sprite
    std::string value;                         // the text, or the sprite name
    Rect rect;                                 // screen pixels; a text piece's rect is one line high
};

struct TextLayoutResult {
    std::vector<TextPiece> pieces;
    int lineCount = 0;
    Vector2 size;       // of the laid-out block, before alignment
    int pixelSize = 0;  // the font size the text was laid out at (set by LayoutTextToFit)
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const Rect& rect, TextAlign align,
                            TextVerticalAlign verticalAlign, bool wrap, const TextMetrics& metrics);

// The metrics of the font at a whole pixel size.
using MetricsAtSize = std::function<TextMetrics(int pixelSize)>;

// The smallest share of its asked size a text is shrunk to.
inline constexpr float BestFitFloor = 0.6f;

// Lays the text out at pixelSize, or at the largest smaller size down to floor * pixelSize whose block fits
// the rectangle (a degenerate rectangle takes the text as asked).
TextLayoutResult LayoutTextToFit(const std::vector<TextRun>& runs, const Rect& rect, TextAlign align,
                                 TextVerticalAlign verticalAlign, bool wrap, int pixelSize,
                                 const MetricsAtSize& metricsAt, float floor = BestFitFloor);

}  // namespace Engine::Sdl
