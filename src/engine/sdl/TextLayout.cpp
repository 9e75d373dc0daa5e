/*
 * Cuts the runs into tokens, packs these into lines one after another, then turns each line's
 * items into placed pieces. LayoutText does this once for given metrics; LayoutTextToFit repeats
 * it at several font sizes and keeps the largest one found to fit. A line's width is kept equal to
 * the sum of its items' widths, because wrapping, alignment and the fit test all rely on it, so
 * code that changes an item must change the line by the same amount.
 */
#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::Sdl {

namespace {

// One unit the line breaker moves as a whole.
struct Token {
    // A Space holds one blank for each space or tab it stands for, a Sprite holds the sprite's
    // name, and a Break holds nothing.
    enum class Kind { Word, Space, Sprite, Break };
    Kind kind;
    std::string value;
};

// Gives a newline inside a text run the same Break as a LineBreak run. "a \tb\n" becomes Word "a",
// Space of two blanks, Word "b", Break. Runs are cut separately, so a word split over two runs is
// two tokens and may wrap between them.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        if (run.kind == TextRun::Kind::LineBreak) {
            tokens.push_back({Token::Kind::Break, {}});
            continue;
        }
        if (run.kind == TextRun::Kind::Sprite) {
            tokens.push_back({Token::Kind::Sprite, run.value});
            continue;
        }
        std::size_t i = 0;
        const std::string& text = run.value;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                tokens.push_back({Token::Kind::Break, {}});
                ++i;
            } else if (c == ' ' || c == '\t') {
                std::size_t j = i;
                while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) {
                    ++j;
                }
                // Tabs turn into blanks here, so the trimming further down need look only for ' '.
                tokens.push_back({Token::Kind::Space, std::string(j - i, ' ')});
                i = j;
            } else {
                // The character at i is neither blank nor newline, so j moves on by at least one
                // and the outer loop ends.
                std::size_t j = i;
                while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') {
                    ++j;
                }
                tokens.push_back({Token::Kind::Word, text.substr(i, j - i)});
                i = j;
            }
        }
    }
    return tokens;
}

struct LineItem {
    bool sprite = false;
    std::string value;
    float width = 0.0f;
};

struct Line {
    std::vector<LineItem> items;
    float width = 0.0f;
};

// Appends text to the line, merging it with a text item before it so a line draws as few pieces as possible.
void AppendText(Line& line, const std::string& text, const TextMetrics& metrics) {
    // The joined text is measured afresh because its width need not be the sum of its parts
    // (kerning, rounding). The line takes on only the difference.
    if (!line.items.empty() && !line.items.back().sprite) {
        LineItem& last = line.items.back();
        last.value += text;
        const float before = last.width;
        last.width = metrics.measure(last.value);
        line.width += last.width - before;
    } else {
        const float width = metrics.measure(text);
        line.items.push_back({false, text, width});
        line.width += width;
    }
}

// Looks at the last item alone, which is enough: AppendText merges neighbouring texts, so before a
// text there is a sprite or nothing. "ab  " has its last non-space at index 1 and is cut to two
// characters, while a text of blanks only is removed whole.
void TrimTrailingSpaces(Line& line, const TextMetrics& metrics) {
    if (line.items.empty() || line.items.back().sprite) {
        return;
    }
    LineItem& last = line.items.back();
    const std::size_t end = last.value.find_last_not_of(' ');
    if (end == std::string::npos) {
        line.width -= last.width;
        line.items.pop_back();
        return;
    }
    if (end + 1 < last.value.size()) {
        last.value.resize(end + 1);
        const float before = last.width;
        last.width = metrics.measure(last.value);
        line.width += last.width - before;
    }
}

}  // namespace

// Works in two passes, since alignment needs the finished widths and the line count: the first
// fills the lines, the second places them. Without wrap the rectangle's width matters only to
// alignment.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const Rect& rect, TextAlign align,
                            TextVerticalAlign verticalAlign, bool wrap, const TextMetrics& metrics) {
    const std::vector<Token> tokens = Tokenise(runs);
    const float lineHeight = metrics.lineHeight;
    // Starting with one line keeps lines.back() valid and makes an empty text one line high, with
    // no pieces.
    std::vector<Line> lines(1);
    std::string pendingSpace;  // spaces wait until something follows them on the same line

    for (const Token& token : tokens) {
        Line* line = &lines.back();
        switch (token.kind) {
            case Token::Kind::Break:
                TrimTrailingSpaces(*line, metrics);
                lines.emplace_back();
                // Spaces still waiting before a break are dropped, so they do not shift a centred
                // or right-aligned line.
                pendingSpace.clear();
                break;
            case Token::Kind::Space:
                pendingSpace += token.value;
                break;
            case Token::Kind::Word:
            case Token::Kind::Sprite: {
                const bool sprite = token.kind == Token::Kind::Sprite;
                const float itemWidth =
                    sprite ? metrics.spriteWidth(token.value, lineHeight) : metrics.measure(token.value);
                const float spaceWidth = pendingSpace.empty() ? 0.0f : metrics.measure(pendingSpace);
                // The first item of a line is placed however wide it is, so an overlong word
                // overflows instead of leaving an empty line above it. Half a pixel of excess is
                // let through: in a width of 100, a line of 60 with a space of 5 takes a word of
                // 35.4 but wraps one of 36.
                if (wrap && !line->items.empty() &&
                    line->width + spaceWidth + itemWidth > rect.width + 0.5f) {
                    lines.emplace_back();
                    // Adding a line can move the vector's storage, so the pointer must be taken
                    // again.
                    line = &lines.back();
                    pendingSpace.clear();
                }
                // Spaces at the start of the text or after a break survive as an indent; those at
                // a wrap were cleared just above.
                if (!pendingSpace.empty()) {
                    AppendText(*line, pendingSpace, metrics);
                    pendingSpace.clear();
                }
                if (sprite) {
                    line->items.push_back({true, token.value, itemWidth});
                    line->width += itemWidth;
                } else {
                    AppendText(*line, token.value, metrics);
                }
                break;
            }
        }
    }
    TrimTrailingSpaces(lines.back(), metrics);

    TextLayoutResult result;
    result.lineCount = static_cast<int>(lines.size());
    float blockWidth = 0.0f;
    for (const Line& line : lines) {
        blockWidth = std::max(blockWidth, line.width);
    }
    result.size = {blockWidth, lineHeight * static_cast<float>(lines.size())};

    // With a rectangle at y 10 and 100 high, a block of 60 starts at 10, 30 or 50. A block taller
    // than the rectangle makes the remainder negative, so Middle spills over both edges and Bottom
    // over the top one.
    float top = rect.y;
    if (verticalAlign == TextVerticalAlign::Middle) {
        top = rect.y + (rect.height - result.size.y) * 0.5f;
    } else if (verticalAlign == TextVerticalAlign::Bottom) {
        top = rect.y + rect.height - result.size.y;
    }

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = rect.x;
        if (align == TextAlign::Center) {
            x = rect.x + (rect.width - line.width) * 0.5f;
        } else if (align == TextAlign::Right) {
            x = rect.x + rect.width - line.width;
        }
        const float y = top + lineHeight * static_cast<float>(i);
        for (const LineItem& item : line.items) {
            TextPiece piece;
            piece.kind = item.sprite ? TextRun::Kind::Sprite : TextRun::Kind::Text;
            piece.value = item.value;
            piece.rect = {x, y, item.width, lineHeight};
            result.pieces.push_back(std::move(piece));
            x += item.width;
        }
    }
    return result;
}

namespace {

// The block fits when no line is wider than the rectangle and the lines stand within its height; the
// leading below the last line is not counted, as it holds no glyphs.
bool Fits(const TextLayoutResult& layout, const Rect& rect, float lineHeight, int pixelSize) {
    // Three lines of 24 at pixel size 20 need 48 + 20 = 68 pixels, not 72. The minimum keeps the
    // last line from counting for more than its line height.
    const float lines = static_cast<float>(layout.lineCount);
    const float height = lineHeight * (lines - 1.0f) + std::min(lineHeight, static_cast<float>(pixelSize));
    return layout.size.x <= rect.width + 0.5f && height <= rect.height + 0.5f;
}

}  // namespace

TextLayoutResult LayoutTextToFit(const std::vector<TextRun>& runs, const Rect& rect, TextAlign align,
                                 TextVerticalAlign verticalAlign, bool wrap, int pixelSize,
                                 const MetricsAtSize& metricsAt, float floor) {
    // Lays out at one size, notes that size in the result and reports through fits whether it
    // stayed inside.
    auto layoutAt = [&](int size, bool& fits) {
        const TextMetrics metrics = metricsAt(size);
        TextLayoutResult layout = LayoutText(runs, rect, align, verticalAlign, wrap, metrics);
        layout.pixelSize = size;
        fits = Fits(layout, rect, metrics.lineHeight, size);
        return layout;
    };
    bool fits = false;
    TextLayoutResult asked = layoutAt(pixelSize, fits);
    // Rounding up keeps the size from falling below the floor: 32 at 0.6 is 19.2, so 20. The size
    // is at least 1.
    const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(pixelSize) * floor)));
    if (fits || rect.width <= 0.0f || rect.height <= 0.0f || smallest >= pixelSize) {
        return asked;
    }
    // A smaller font never needs more room, so the largest size that fits is found by halving the range;
    // each step opens one font size instead of trying every size below the asked one.
    TextLayoutResult best = layoutAt(smallest, fits);
    // If even the smallest size overflows, no larger one can fit, so there is nothing to search.
    if (!fits) {
        return best;
    }
    // The best layout stays the one made at low. From 20 and 32, with 27 the largest that fits,
    // the sizes tried are 26, 29, 27 and 28.
    int low = smallest;    // fits
    int high = pixelSize;  // does not fit
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        bool middleFits = false;
        TextLayoutResult layout = layoutAt(middle, middleFits);
        if (middleFits) {
            low = middle;
            best = std::move(layout);
        } else {
            high = middle;
        }
    }
    return best;
}

}  // namespace Engine::Sdl
