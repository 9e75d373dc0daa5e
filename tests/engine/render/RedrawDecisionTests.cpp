/*
 * Drives the choice between drawing a frame and skipping it: a draw list is compared by value with
 * the one drawn last, and an equal list is skipped. Scene builds the same list anew on each call,
 * so a skip can't come from comparing addresses. The second test changes one detail at a time and
 * expects exactly one draw for it.
 */
#include "engine/render/RedrawDecision.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

// The order of the commands matters: the second test edits the image as command 0 and the text as
// command 2.
DrawList Scene() {
    DrawList list;
    list.SetScreenSize({1280, 720});
    DrawImage image;
    image.sprite = "dish/MainDish_cooked";
    image.rect = {10, 20, 100, 100};
    list.Add(image);
    list.Add(DrawRect{{0, 0, 50, 50}, Color{0, 0, 0, 0.5f}});
    DrawText text;
    text.runs = {TextRun{TextRun::Kind::Text, "120", 0}, TextRun{TextRun::Kind::Sprite, "ui/coin", 0}};
    text.rect = {500, 10, 200, 40};
    list.Add(text);
    return list;
}

TEST(RedrawDecision, AnUnchangedListIsDrawnOnceUntilInvalidated) {
    RedrawDecision redraw;
    EXPECT_TRUE(redraw.ShouldDraw(Scene()));
    EXPECT_FALSE(redraw.ShouldDraw(Scene()));
    EXPECT_FALSE(redraw.ShouldDraw(Scene()));
    redraw.Invalidate();  // e.g. the window was uncovered
    EXPECT_TRUE(redraw.ShouldDraw(Scene()));
    EXPECT_FALSE(redraw.ShouldDraw(Scene()));
}

TEST(RedrawDecision, AnyVisibleChangeIsDrawn) {
    struct Case {
        const char* change;
        std::function<void(DrawList&)> apply;
    };
    // Commands() is read through a const view, so the cast is what lets a case edit one command in
    // place; the lists passed in are not const themselves.
    const auto image = [](DrawList& list) -> DrawImage& {
        return std::get<DrawImage>(const_cast<DrawCommand&>(list.Commands()[0]));
    };
    const auto text = [](DrawList& list) -> DrawText& {
        return std::get<DrawText>(const_cast<DrawCommand&>(list.Commands()[2]));
    };
    const Case cases[] = {
        {"an image moves by a fraction of a pixel", [&](DrawList& l) { image(l).rect.x += 0.25f; }},
        {"an image fades", [&](DrawList& l) { image(l).color.a = 0.9f; }},
        {"a timer ring fills", [&](DrawList& l) { image(l).fillAmount = 0.5f; }},
        {"a walker turns", [&](DrawList& l) { image(l).flipX = true; }},
        {"a sprite changes", [&](DrawList& l) { image(l).sprite = "dish/MainDish_burnt"; }},
        {"a text changes", [&](DrawList& l) { text(l).runs[0].value = "121"; }},
        {"an inline sprite changes", [&](DrawList& l) { text(l).runs[1].value = "ui/sugar"; }},
        {"a text gets an outline", [&](DrawList& l) { text(l).outline = Color::Black(); }},
        {"a command is added", [](DrawList& l) { l.Add(DrawRect{}); }},
        {"the screen is resized",
         [](DrawList& l) {
             l.SetScreenSize({1920, 1080});
         }},
        {"the background changes", [](DrawList& l) { l.SetBackground(Color::Black()); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh decision that has drawn Scene(), so no case depends on the
        // one before.
        RedrawDecision redraw;
        ASSERT_TRUE(redraw.ShouldDraw(Scene()));
        DrawList changed = Scene();
        c.apply(changed);
        EXPECT_TRUE(redraw.ShouldDraw(changed)) << c.change;
        EXPECT_FALSE(redraw.ShouldDraw(changed)) << c.change;
        // Going back counts as a change too: the comparison is with the last list drawn, not with
        // every list drawn before.
        EXPECT_TRUE(redraw.ShouldDraw(Scene())) << c.change << ", then back";
    }
}

}  // namespace
