/*
 * Checks how runs of text, sprites and breaks are split into lines, aligned in a rectangle and
 * shrunk to fit it. The font metrics are made up, so every expected position can be worked out by
 * hand. Wrapping, alignment and sprites use one fixed set of metrics; the best-fit test passes a
 * function instead, because widths and line heights change with each pixel size. Lines turns a
 * layout back into one string per line, so that wrapping can be compared as plain text.
 */
#include <gtest/gtest.h>

#include "engine/sdl/TextLayout.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Every character is 10 px wide, a line 20 px high; sprites keep a 2:1 aspect.
TextMetrics FixedMetrics() {
    TextMetrics metrics;
    metrics.measure = [](std::string_view text) { return 10.0f * static_cast<float>(text.size()); };
    metrics.spriteWidth = [](const std::string&, float height) { return 2.0f * height; };
    metrics.lineHeight = 20.0f;
    return metrics;
}

TextRun Plain(std::string text) {
    return {TextRun::Kind::Text, std::move(text), 0};
}
TextRun Sprite(std::string name) {
    return {TextRun::Kind::Sprite, std::move(name), 0};
}
TextRun Break() {
    return {TextRun::Kind::LineBreak, {}, 0};
}

// Pieces with the same y form one line, so this relies on pieces arriving line by line and on
// sprites sharing the y of the text beside them. Sprites appear as their name in brackets.
std::vector<std::string> Lines(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    // Must differ from the first piece's y: that difference opens the first line, and without it
    // lines.back() would be called on an empty vector.
    float lastY = -1.0f;
    for (const TextPiece& piece : layout.pieces) {
        if (piece.rect.y != lastY) {
            lines.emplace_back();
            lastY = piece.rect.y;
        }
        lines.back() += piece.kind == TextRun::Kind::Sprite ? "[" + piece.value + "]" : piece.value;
    }
    return lines;
}

TEST(TextLayout, WrapsAtWordsAndBreaksDropTheSpacesAtLineEnds) {
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // At 10 px a character, "one two" takes 70 of the 80 px, and adding " three" would need 130.
    // The sprite is 2 × 20 = 40 px wide, so after the 80 px of "1234567 " it would end at 120,
    // past 90, and moves down whole.
    const std::vector<Case> cases{
        {"fits", {Plain("one two")}, 100, true, {"one two"}},
        {"wraps", {Plain("one two three")}, 80, true, {"one two", "three"}},
        {"no wrap", {Plain("one two three")}, 80, false, {"one two three"}},
        {"long word overflows alone",
         {Plain("a supercalifragilistic b")},
         60,
         true,
         {"a", "supercalifragilistic", "b"}},
        {"line break run", {Plain("one "), Break(), Plain("two")}, 200, true, {"one", "two"}},
        {"newline in text", {Plain("one\ntwo")}, 200, true, {"one", "two"}},
        {"sprite inline", {Plain("10 "), Sprite("coin"), Plain(" more")}, 200, true, {"10 [coin] more"}},
        {"sprite wraps like a word", {Plain("1234567 "), Sprite("coin")}, 90, true, {"1234567", "[coin]"}},
    };
    for (const Case& c : cases) {
        const TextLayoutResult layout = LayoutText(c.runs, {0, 0, c.width, 200}, TextAlign::Left,
                                                   TextVerticalAlign::Top, c.wrap, FixedMetrics());
        EXPECT_EQ(Lines(layout), c.lines) << c.name;
    }
}

TEST(TextLayout, AlignsEachLineAndTheBlockInsideTheRect) {
    const Rect rect{100, 50, 200, 100};
    const std::vector<TextRun> runs{Plain("abcd"), Break(), Plain("ab")};  // 40 and 20 px wide, 40 px high
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        float firstX;
        float secondX;
        float top;
    };
    // Each line is aligned by its own width, the block by its total height. Centred, the lines
    // start at 100 + (200 - 40) / 2 = 180 and 100 + (200 - 20) / 2 = 190, and the block at 50 +
    // (100 - 40) / 2 = 80.
    for (const Case& c : {Case{TextAlign::Left, TextVerticalAlign::Top, 100, 100, 50},
                          Case{TextAlign::Center, TextVerticalAlign::Middle, 180, 190, 80},
                          Case{TextAlign::Right, TextVerticalAlign::Bottom, 260, 280, 110}}) {
        const TextLayoutResult layout = LayoutText(runs, rect, c.align, c.vertical, true, FixedMetrics());
        // The break leaves no piece of its own, so index 0 is the first line and index 1 the
        // second.
        ASSERT_EQ(layout.pieces.size(), 2u);
        EXPECT_FLOAT_EQ(layout.pieces[0].rect.x, c.firstX);
        EXPECT_FLOAT_EQ(layout.pieces[1].rect.x, c.secondX);
        EXPECT_FLOAT_EQ(layout.pieces[0].rect.y, c.top);
        EXPECT_FLOAT_EQ(layout.pieces[1].rect.y, c.top + 20);
    }
}

TEST(TextLayout, SpritesAreALineHighAndKeepTheirAspect) {
    const TextLayoutResult layout = LayoutText({Plain("x "), Sprite("coin")}, {0, 0, 200, 20},
                                               TextAlign::Left, TextVerticalAlign::Top, true, FixedMetrics());
    ASSERT_EQ(layout.pieces.size(), 2u);
    EXPECT_EQ(layout.pieces[1].kind, TextRun::Kind::Sprite);
    // "x " takes 20 px, its space kept because the sprite follows on the same line. The sprite is
    // then 20 high and 2 × 20 wide, which makes 60 in all.
    EXPECT_EQ(layout.pieces[1].rect, (Rect{20, 0, 40, 20}));
    EXPECT_EQ(layout.size, Vector2(60, 20));
}

// A font whose characters are half its pixel size wide and whose lines are a quarter taller than it.
TextMetrics MetricsAt(int pixelSize) {
    const float size = static_cast<float>(pixelSize);
    TextMetrics metrics;
    metrics.measure = [size](std::string_view text) { return 0.5f * size * static_cast<float>(text.size()); };
    metrics.spriteWidth = [](const std::string&, float height) { return height; };
    // At size 40 a line is 50 px high, and 10 of those are leading.
    metrics.lineHeight = 1.25f * size;
    return metrics;
}

TEST(TextLayout, BestFitDrawsATextThatWouldLeaveItsBoxAtTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        int asked;
        Rect rect;
        int size;
        int lines;
    };
    // Ten characters take 5 px per unit of size, so 160 px allows 160 / 5 = 32. For "aaaa bbbb" it
    // is 4.5, so 22 gives 99 px and fits on one line, while 23 gives 103.5 and wraps into two
    // lines too tall for 40 px. A text that already fits is not enlarged. At the floor, 24 for an
    // asked 40, the text is still 120 px wide in a box of 50 and is left to overflow.
    const std::vector<Case> cases{
        {"fits as asked", "abcd", true, 20, {0, 0, 200, 40}, 20, 1},
        {"one unwrapped line too wide", "abcdefghij", false, 40, {0, 0, 160, 100}, 32, 1},
        {"a word wider than the box", "supercalifragilistic", true, 20, {0, 0, 150, 100}, 15, 1},
        // at 30 it wraps into two lines, too tall; at 22 it stands on one line again
        {"wrapped lines too tall", "aaaa bbbb", true, 30, {0, 0, 100, 40}, 22, 1},
        {"wraps into lines that fit", "aaaa bbbb cccc", true, 20, {0, 0, 100, 60}, 20, 2},
        {"the leading under the last line is not counted", "ab", true, 40, {0, 0, 100, 40}, 40, 1},
        {"shrinks no further than the floor", "abcdefghij", false, 40, {0, 0, 50, 100}, 24, 1},
        {"a box without area keeps the asked size", "abcdefghij", true, 40, {0, 0, 0, 0}, 40, 1},
    };
    for (const Case& c : cases) {
        // MetricsAt goes in as a function, so the layout can ask for the metrics of any size it
        // tries.
        const TextLayoutResult layout =
            LayoutTextToFit({Plain(c.text)}, c.rect, TextAlign::Center, TextVerticalAlign::Middle, c.wrap,
                            c.asked, MetricsAt);
        EXPECT_EQ(layout.pixelSize, c.size) << c.name;
        EXPECT_EQ(layout.lineCount, c.lines) << c.name;
        // The pieces are laid out at the chosen size.
        const TextLayoutResult expected = LayoutText({Plain(c.text)}, c.rect, TextAlign::Center,
                                                     TextVerticalAlign::Middle, c.wrap, MetricsAt(c.size));
        EXPECT_EQ(Lines(layout), Lines(expected)) << c.name;
        EXPECT_EQ(layout.size, expected.size) << c.name;
    }
}

}  // namespace
