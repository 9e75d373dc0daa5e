/*
 * Checks where UI rectangles land on the screen, how a canvas scales, how rich text splits into
 * runs, and that kind look-ups agree with dynamic_cast. Each test builds a UiWorld with a canvas,
 * hangs objects below it and reads the results straight back. Anchored positions count y upwards,
 * while the expected screen rectangles have their origin at the top left with y running down.
 * Results therefore depend on the screen size, the canvas scale and the transforms of every parent
 * in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/UiWorld.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// A hundredth of a pixel absorbs the float rounding of factors such as 4/3. The label names the
// case, since a failure inside a loop would otherwise not show which screen it came from.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-2) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-2) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-2) << label;
}

TEST(RectTransform, AnchorsPlaceRectanglesOnWideAndWiderScreens) {
    struct Case {
        const char* screen;
        int width;
        int height;
        Rect topRightBadge;  // 200 × 100, 20 units in from the top-right corner
        Rect bottomBar;      // full width, 150 high, on the bottom edge
        Rect centred;        // 300 × 300 at the centre, 50 units right of it
    };
    // The first two screens are 1080 high and scale by 1, so only the horizontal places differ:
    // the badge starts at 1920 - 20 - 200 = 1700 or at 2400 - 220 = 2180. The centred box starts
    // at 960 + 50 - 150 = 860 on the first.
    const std::vector<Case> cases = {
        {"16:9", 1920, 1080, {1700, 20, 200, 100}, {0, 930, 1920, 150}, {860, 390, 300, 300}},
        {"20:9", 2400, 1080, {2180, 20, 200, 100}, {0, 930, 2400, 150}, {1100, 390, 300, 300}},
        // 16:9 at a larger size: the canvas scales by 1440 / 1080.
        {"16:9 large",
         2560,
         1440,
         {2560 - 220 * 4.0f / 3, 20 * 4.0f / 3, 200 * 4.0f / 3, 100 * 4.0f / 3},
         {0, 1440 - 200, 2560, 200},
         {1280 - 150 * 4.0f / 3 + 50 * 4.0f / 3, 720 - 200, 400, 400}},
    };
    for (const auto& c : cases) {
        UiWorld ui(c.width, c.height);
        auto& canvas = ui.MakeCanvas("Canvas");
        auto& badge = ui.world.Create("Badge", &canvas.GetGameObject()).AddComponent<RectTransform>();
        // With anchor and pivot both in the top-right corner, the anchored position is the gap
        // between the two corners. It is negative on both axes because x grows to the right and y
        // upwards.
        badge.SetAnchors({1, 1}, {1, 1});
        badge.SetPivot({1, 1});
        badge.SetAnchoredPosition({-20, -20});
        badge.SetSizeDelta({200, 100});
        auto& bar = ui.world.Create("Bar", &canvas.GetGameObject()).AddComponent<RectTransform>();
        // The anchors span the parent's width, and the size delta is added to that span. Zero
        // therefore means full width, while the vertical anchors coincide and leave 150 as the
        // real height.
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetPivot({0.5f, 0});
        bar.SetSizeDelta({0, 150});
        auto& centred = ui.world.Create("Centred", &canvas.GetGameObject()).AddComponent<RectTransform>();
        // Anchors and pivot keep their defaults here; the expected rectangles rely on both being
        // the centre.
        centred.SetAnchoredPosition({50, 0});
        centred.SetSizeDelta({300, 300});

        ExpectRect(badge.ScreenRect(), c.topRightBadge, std::string(c.screen) + " badge");
        ExpectRect(bar.ScreenRect(), c.bottomBar, std::string(c.screen) + " bar");
        ExpectRect(centred.ScreenRect(), c.centred, std::string(c.screen) + " centred");
    }
}

TEST(RectTransform, ChildrenFollowTheirParentsRectangleAndScale) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    // The panel covers x 760 to 1160 and y 440 to 640. The corner child sits on its lower-left
    // point, so its top is at 640 - 20 = 620.
    auto& panel = ui.MakeRect("Panel", canvas.GetGameObject(), {960, 540}, {400, 200});
    auto& corner = ui.world.Create("Corner", &panel.GetGameObject()).AddComponent<RectTransform>();
    corner.SetAnchors({0, 0}, {0, 0});
    corner.SetPivot({0, 0});
    corner.SetSizeDelta({40, 20});
    ExpectRect(corner.ScreenRect(), {760, 620, 40, 20}, "unscaled");

    panel.GetGameObject().GetTransform().SetLocalScale({2, 2});  // a scale pulse about the panel's centre
    ExpectRect(panel.ScreenRect(), {560, 340, 800, 400}, "panel scaled");
    // The doubled panel now reaches from 560 to 1360 and down to 740. The child keeps to that
    // corner and doubles as well: 740 - 40 = 700 for its top.
    ExpectRect(corner.ScreenRect(), {560, 700, 80, 40}, "child scaled");

    // Placing by screen point moves the pivot there through the anchored position.
    corner.SetScreenPosition({1000, 500});
    // The parent is still scaled by 2, so the conversion back to an anchored position has to undo
    // that scale for the pivot to land on the point.
    EXPECT_NEAR(corner.ScreenPosition().x, 1000, 1e-3);
    EXPECT_NEAR(corner.ScreenPosition().y, 500, 1e-3);
}

// The width asks for 2400 / 1920 = 1.25 and the height for 1080 / 1080 = 1. Halfway between them
// is the geometric mean, about 1.118, and not the average 1.125.
TEST(Canvas, TheScaleFactorBlendsWidthAndHeight) {
    UiWorld ui(2400, 1080);
    auto& canvas = ui.MakeCanvas("Canvas");
    canvas.SetMatchWidthOrHeight(0.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), 1.25f, 1e-5);
    canvas.SetMatchWidthOrHeight(1.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-5);
    canvas.SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(1.25f), 1e-5);
    // The scale follows a resized screen and a new reference, asked for again and again.
    ui.screen.SetSize(1920, 1080);
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-5);
    canvas.SetReferenceResolution({960, 540});
    EXPECT_NEAR(canvas.ScaleFactor(), 2.0f, 1e-5);
    // The second read comes with nothing changed in between and must give the same factor.
    EXPECT_NEAR(canvas.ScaleFactor(), 2.0f, 1e-5);
    canvas.SetReferenceResolution({1920, 1080});
    ui.screen.SetSize(2400, 1080);
    // In this mode neither the screen nor the reference counts: the factor is the one set, and
    // 2400 pixels at 2 make 1200 units.
    canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas.SetConstantScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas.CanvasSize().x, 1200.0f);
}

// The factors are 1080 / 1920 = 0.5625 for the width and 2400 / 1080, about 2.22, for the height.
// The even blend would be 1.118 and leave only some 966 units of width, so on a portrait screen
// the width factor has to win over the match setting.
TEST(Canvas, APortraitScreenKeepsTheWholeWidthOfALandscapeLayout) {
    UiWorld ui(1080, 2400);
    auto& canvas = ui.MakeCanvas("Canvas");
    canvas.SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas.CanvasSize().x, 1920.0f, 1e-2);
}

TEST(RichText, SpriteTagsAndLineBreaksBecomeRuns) {
    using K = TextRun::Kind;
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // A line feed, a carriage return with line feed, and the br tag in either case each give one
    // break. A sprite tag without an index means index 0. A tag that doesn't parse stays in the
    // surrounding text, so a plain "<" does not split a run.
    const std::vector<Case> cases = {
        {"<sprite=\"Glimbleberry\" index=0>15<BR><sprite=\"Sugar\" index=0>30",
         {{K::Sprite, "Glimbleberry", 0},
          {K::Text, "15", 0},
          {K::LineBreak, "", 0},
          {K::Sprite, "Sugar", 0},
          {K::Text, "30", 0}}},
        {"two\nlines", {{K::Text, "two", 0}, {K::LineBreak, "", 0}, {K::Text, "lines", 0}}},
        {"a\r\nb<br>c",
         {{K::Text, "a", 0},
          {K::LineBreak, "", 0},
          {K::Text, "b", 0},
          {K::LineBreak, "", 0},
          {K::Text, "c", 0}}},
        {"<sprite=\"Sugar\">", {{K::Sprite, "Sugar", 0}}},
        {"x<sprite=\"Life\" index=3>", {{K::Text, "x", 0}, {K::Sprite, "Life", 3}}},
        // Not our tags: kept as they are written.
        {"<b>bold</b>", {{K::Text, "<b>bold</b>", 0}}},
        {"<sprite=Sugar>1 < 2", {{K::Text, "<sprite=Sugar>1 < 2", 0}}},
        {"<sprite=\"Sugar\" index=x>", {{K::Text, "<sprite=\"Sugar\" index=x>", 0}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto runs = ParseRichText(c.text);
        // The loop below indexes both lists, so a difference in length must end the test here.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].kind, c.runs[i].kind) << c.text << " run " << i;
            EXPECT_EQ(runs[i].value, c.runs[i].value) << c.text << " run " << i;
            EXPECT_EQ(runs[i].index, c.runs[i].index) << c.text << " run " << i;
        }
    }
}

TEST(Text, SettingTheStringParsesItOnce) {
    UiWorld ui;
    auto& canvas = ui.MakeCanvas("Canvas");
    auto& text = ui.MakeRect("Price", canvas.GetGameObject(), {100, 100}, {200, 50})
                     .GetGameObject()
                     .AddComponent<Text>();
    text.SetText("<sprite=\"Sugar\" index=0>30");
    ASSERT_EQ(text.Runs().size(), 2u);
    // An empty string has to clear the two earlier runs, not leave them standing.
    text.SetText("");
    EXPECT_TRUE(text.Runs().empty());
}

}  // namespace

// The frame code finds graphics, groups, canvases, layouts, buttons and skeletons by a kind bit instead of a
// dynamic_cast; both must find the same component on every object, subclasses and mix-ins included.
TEST(ComponentKinds, AKindLookUpFindsWhatACastFinds) {
    UiWorld ui;
    Canvas& canvas = ui.MakeCanvas("Canvas");
    GameObject& object = ui.world.Create("Everything", &canvas.GetGameObject());
    object.AddComponent<RectTransform>();
    object.AddComponent<CanvasGroup>();
    object.AddComponent<SkeletonGraphic>();  // a Graphic and a SkeletonHolder
    object.AddComponent<Button>();
    GameObject& plain = ui.world.Create("Plain", &canvas.GetGameObject());
    plain.AddComponent<Text>();
    // Each component is tried against all six types, so a look-up that wrongly finds something
    // fails as surely as one that misses. Comparing the pointers matters for the mix-in: a second
    // base class can lie at another address than the Component, and the look-up must adjust for
    // it.
    auto expectSame = [](const GameObject& on, const std::string& label) {
        for (const auto& component : on.Components()) {
            Component* raw = component.get();
            EXPECT_EQ(ComponentCast<Graphic>(raw), dynamic_cast<Graphic*>(raw)) << label;
            EXPECT_EQ(ComponentCast<Canvas>(raw), dynamic_cast<Canvas*>(raw)) << label;
            EXPECT_EQ(ComponentCast<CanvasGroup>(raw), dynamic_cast<CanvasGroup*>(raw)) << label;
            EXPECT_EQ(ComponentCast<RectTransform>(raw), dynamic_cast<RectTransform*>(raw)) << label;
            EXPECT_EQ(ComponentCast<Selectable>(raw), dynamic_cast<Selectable*>(raw)) << label;
            EXPECT_EQ(ComponentCast<SkeletonHolder>(raw), dynamic_cast<SkeletonHolder*>(raw)) << label;
        }
    };
    expectSame(object, "Everything");
    expectSame(plain, "Plain");
    expectSame(canvas.GetGameObject(), "Canvas");
    EXPECT_NE(object.GetComponent<SkeletonHolder>(), nullptr);
    // Asking for the base type has to find the derived component, here the object's Text.
    EXPECT_EQ(plain.GetComponent<Graphic>(), plain.GetComponent<Text>());
}
