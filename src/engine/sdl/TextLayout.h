#pragma once
// Lays out a rich text (plain runs, inline sprites, line breaks) inside a rectangle: greedy word wrapping,
// then horizontal alignment per line and vertical alignment of the block. Inline sprites are as tall as a
// line and keep their aspect. Measuring is injected, so the layout is tested without fonts.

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
    Vector2 size;  // of the laid-out block, before alignment
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const Rect& rect, TextAlign align,
                            TextVerticalAlign verticalAlign, bool wrap, const TextMetrics& metrics);

}  // namespace Engine::Sdl
