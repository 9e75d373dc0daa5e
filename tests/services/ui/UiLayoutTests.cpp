/*
 * Follows a UI layout from JSON text to live widgets. LoadUiLayout turns the text into a UiLayout
 * or refuses it with errors that name the field, CheckUiLayout compares a loaded layout with the
 * art, the texts and the widgets a game relies on, and BuildUiLayout creates the objects under a
 * canvas and returns a lookup for them. Paths that join widget names with slashes, such as
 * Panel/Label, serve to find widgets in the layout, in the list of needs and among the built
 * objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/display/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localization/TextTable.h"
#include "services/ui/UiLayout.h"
#include "services/ui/UiLayoutBuilder.h"
#include "support/TestWorld.h"

namespace {

using namespace Zuzuvidi;

// Shared by several tests, which rely on its details. Label gives a pivot that differs from its
// anchor, Go takes the disabled look of the whole layout while Own brings one, and only Panel
// names a sprite. Adding a widget, a sprite or a text key here changes the counts and indexes
// those tests expect.
const char* const PanelLayout = R"({
 "disabledLook": {"saturation": 0.2, "tint": "#C0C0C0"},
 "widgets": [
  {"name": "Panel", "anchor": "topRight", "position": [-20, -16], "size": [300, 104], "image": "ui/panel",
   "children": [
    {"name": "Label", "anchor": "left", "pivot": "center", "size": [180, 70], "text": "greeting", "fontSize": 44,
     "textColor": "#FFFFFF", "outline": "#3B2A2080"},
    {"name": "Go", "anchor": [0.25, 0], "size": [80, 40], "image": "", "color": "#00000080", "catchTaps": true,
     "button": true, "active": false},
    {"name": "Own", "size": [80, 40], "image": "", "catchTaps": true, "button": true,
     "disabledLook": {"saturation": 0.5}}
   ]},
  {"name": "Shade", "stretch": true, "image": "", "fill": "horizontal", "fillAmount": 0.5}
 ]
})";

// A refused text marks the test as failed but does not stop it: the caller gets an empty layout.
// Code that indexes into the widgets should therefore assert their number first.
UiLayout Parse(const std::string& text) {
    Engine::ContentErrors errors;
    auto layout = LoadUiLayout(text, "layouts/test.json", errors);
    EXPECT_TRUE(layout) << errors.ToString();
    return layout ? *layout : UiLayout{};
}

// Takes lines of the form key;text. Errors are dropped here, and a table that cannot be parsed
// comes back empty, so a mistake shows up only as a missing text.
TextTable Texts(const char* text) {
    Engine::ContentErrors errors;
    auto table = TextTable::Parse(text, "t.txt", errors);
    return table ? *table : TextTable{};
}

TEST(UiLayout, ReadsAnchorsPivotsSizesColoursAndChildren) {
    const UiLayout layout = Parse(PanelLayout);
    ASSERT_EQ(layout.widgets.size(), 2u);
    const auto& panel = layout.widgets[0];
    EXPECT_EQ(panel.anchorMin, (Engine::Vector2{1, 1}));
    EXPECT_EQ(panel.pivot, (Engine::Vector2{1, 1})) << "the pivot follows the anchor unless given";
    const auto* label = FindWidget(layout, "Panel/Label");
    ASSERT_NE(label, nullptr);
    // The named point "left" is the middle of the left edge, (0, 0.5). The pivot would follow it,
    // but the layout asks for "center", which gives (0.5, 0.5).
    EXPECT_EQ(label->anchorMin, (Engine::Vector2{0, 0.5f}));
    EXPECT_EQ(label->pivot, (Engine::Vector2{0.5f, 0.5f}));
    ASSERT_TRUE(label->text);
    // The colour is read as red, green, blue, alpha: #3B2A2080 has the bytes 59, 42, 32 and 128,
    // each divided by 255.
    EXPECT_EQ(label->text->outline, (Engine::Color{59 / 255.0f, 42 / 255.0f, 32 / 255.0f, 128 / 255.0f}));
    const auto* shade = FindWidget(layout, "Shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->anchorMax, (Engine::Vector2{1, 1}));
    EXPECT_EQ(shade->image->fill, Engine::FillMethod::Horizontal);
    EXPECT_EQ(FindWidget(layout, "Panel/Nothing"), nullptr);
}

struct BadLayout {
    const char* widget;
    // Part of the message is enough: the first case includes the file name in brackets, the others
    // start at the field path.
    const char* expected;
};

class BadUiLayout : public ::testing::TestWithParam<BadLayout> {};

TEST_P(BadUiLayout, IsRefusedNamingTheField) {
    Engine::ContentErrors errors;
    // The widget becomes the only entry of the list, which is why the expected paths begin with
    // widgets[0].
    const std::string text = std::string(R"({"widgets": [)") + GetParam().widget + "]}";
    EXPECT_FALSE(LoadUiLayout(text, "layouts/hud.json", errors));
    EXPECT_TRUE(errors.Contains(GetParam().expected)) << errors.ToString();
}

// The cases cover unknown fields, values out of range, and fields that need or exclude another
// one: a size is required, yet refused on a stretched widget, and a colour needs an image. A name
// may not contain a slash, because paths use it as the separator. The portrait block is checked by
// similar rules, with its own name added to the field path.
INSTANTIATE_TEST_SUITE_P(
    Widgets, BadUiLayout,
    ::testing::Values(
        BadLayout{R"({"name": "A", "size": [1, 1], "colour": "#FFFFFF"})",
                  "[layouts/hud.json] widgets[0].colour: unknown field"},
        BadLayout{R"({"name": "A", "size": [1, 1], "anchor": "middle"})",
                  "widgets[0].anchor: unknown point \"middle\""},
        BadLayout{R"({"name": "A", "size": [1, 1], "pivot": [0.5, 2]})",
                  "widgets[0].pivot: x and y are fractions"},
        BadLayout{R"({"name": "A"})", "widgets[0].size: required field is missing"},
        BadLayout{R"({"name": "A", "size": [-1, 1]})",
                  "widgets[0].size: width and height must not be negative"},
        BadLayout{R"({"name": "A", "stretch": true, "size": [1, 1]})",
                  "widgets[0].size: a stretched widget fills its parent"},
        BadLayout{R"({"name": "A", "size": [1, 1], "image": "", "color": "red"})",
                  "widgets[0].color: expected a colour"},
        BadLayout{R"({"name": "A", "size": [1, 1], "color": "#FFFFFF"})",
                  "widgets[0].color: belongs to an image"},
        BadLayout{R"({"name": "A", "size": [1, 1], "text": "k"})",
                  "widgets[0].fontSize: required field is missing"},
        BadLayout{R"({"name": "A/B", "size": [1, 1]})", "widgets[0].name: a widget name is not empty"},
        BadLayout{R"({"name": "P", "size": [1, 1], "children": [{"name": "A", "size": [1, 1]},
                                                             {"name": "A", "size": [1, 1]}]})",
                  "widgets[0].children[1].name: two widgets here are named \"A\""},
        BadLayout{R"({"name": "A", "size": [1, 1], "portrait": {"sise": [1, 1]}})",
                  "widgets[0].portrait.sise: unknown field"},
        BadLayout{R"({"name": "A", "size": [1, 1], "portrait": {"scale": 0}})",
                  "widgets[0].portrait.scale: must be above 0"},
        BadLayout{R"({"name": "A", "size": [1, 1], "portrait": {"stretch": true, "anchor": "top"}})",
                  "widgets[0].portrait.anchor: a stretched widget fills its parent"},
        BadLayout{R"({"name": "A", "size": [1, 1], "portrait": {"image": "ui/tall"}})",
                  "widgets[0].portrait.image: belongs to an image"},
        // Buttons state how they look when they cannot act.
        BadLayout{R"({"name": "P", "size": [1, 1], "children": [{"name": "B", "size": [1, 1],
                                                             "button": true}]})",
                  "widgets[0].children[0].button: a button needs a look for when it cannot act"},
        BadLayout{R"({"name": "A", "size": [1, 1], "disabledLook": {"saturation": 0}})",
                  "widgets[0].disabledLook: belongs to a button"},
        BadLayout{R"({"name": "A", "size": [1, 1], "button": true,
                                    "disabledLook": {"saturation": 2}})",
                  "widgets[0].disabledLook.saturation: must be from 0 (grey) to 1"},
        BadLayout{R"({"name": "A", "size": [1, 1], "button": true,
                                    "disabledLook": {"saturation": 0, "tint": "grey"}})",
                  "widgets[0].disabledLook.tint: expected a colour"}));

// A corner panel and a picture with places of their own on a screen taller than wide: the places follow the
// screen's shape from the first frame and whenever it changes; the other fields keep the landscape values.
TEST(UiLayoutBuilder, WidgetsTakeTheirPortraitPlacesOnATallScreenAndBackOnAWideOne) {
    // Each widget overrides something different. Panel changes only its scale, Picture goes from a
    // fixed size to filling its parent and swaps its sprite, and Truck moves its anchor and
    // position but gives no portrait pivot.
    const UiLayout layout = Parse(R"({"widgets": [
      {"name": "Panel", "anchor": "topLeft", "position": [20, -16], "size": [300, 104],
       "portrait": {"scale": 1.8}},
      {"name": "Picture", "size": [2640, 1080], "image": "map/wide",
       "portrait": {"stretch": true, "image": "map/tall"}},
      {"name": "Truck", "anchor": "center", "pivot": "bottom", "position": [-600, -200], "size": [480, 470],
       "portrait": {"anchor": [0.28, 0.18], "position": [0, 0]}}]})");
    TestWorld world;
    // Bound before the layout is built, so that the portrait places can already apply at the
    // start. 1080 by 2400 is taller than wide.
    auto& screen = world.World().ProjectContainer().BindNew<Engine::Screen>(1080, 2400);
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    const auto widgets = BuildUiLayout(world.Scene(), canvas, layout, Texts("k;K"));
    world.Advance(0.1);
    // These are looked up once and used after each turn, so a change of shape must update the
    // existing objects and not rebuild them.
    const auto& panel = widgets.Object("Panel");
    const auto* picture = widgets.Object("Picture").GetComponent<Engine::RectTransform>();
    const auto* truck = widgets.Object("Truck").GetComponent<Engine::RectTransform>();
    const auto expectPortrait = [&](bool portrait, const char* when) {
        const float scale = portrait ? 1.8f : 1.0f;
        EXPECT_EQ(panel.GetTransform().LocalScale(), (Engine::Vector2{scale, scale})) << when;
        EXPECT_EQ(panel.GetComponent<Engine::RectTransform>()->AnchoredPosition(), (Engine::Vector2{20, -16}))
            << when;
        EXPECT_EQ(widgets.Image("Picture").Sprite(), portrait ? "map/tall" : "map/wide") << when;
        EXPECT_EQ(picture->AnchorMax(), portrait ? (Engine::Vector2{1, 1}) : (Engine::Vector2{0.5f, 0.5f}))
            << when;
        EXPECT_EQ(picture->SizeDelta(), portrait ? (Engine::Vector2{}) : (Engine::Vector2{2640, 1080}))
            << when;
        EXPECT_EQ(truck->AnchorMin(),
                  portrait ? (Engine::Vector2{0.28f, 0.18f}) : (Engine::Vector2{0.5f, 0.5f}))
            << when;
        // Truck's landscape pivot "bottom", (0.5, 0), is not carried over: in portrait the pivot
        // becomes (0.28, 0.18), the same as the new anchor.
        EXPECT_EQ(truck->Pivot(), portrait ? (Engine::Vector2{0.28f, 0.18f}) : (Engine::Vector2{0.5f, 0}))
            << when << ": the pivot follows a new anchor unless given";
        EXPECT_EQ(truck->AnchoredPosition(), portrait ? (Engine::Vector2{}) : (Engine::Vector2{-600, -200}))
            << when;
    };
    expectPortrait(true, "at the start on a tall screen");
    // No frame runs between the new size and the check, so the places have to change during
    // SetSize itself.
    screen.SetSize(2400, 1080);
    expectPortrait(false, "turned sideways");
    // A different height from the first one, since what counts is that the screen is taller than
    // wide.
    screen.SetSize(1080, 1920);
    expectPortrait(true, "upright again");
}

TEST(UiLayout, CheckFindsMissingArtTextKeysAndTheWidgetsTheGameNeeds) {
    const UiLayout layout = Parse(PanelLayout);
    Engine::ContentErrors errors;
    // Answers no for every name, so each sprite the check asks about is reported.
    const auto noArt = [](const std::string&) { return false; };
    using Part = UiWidgetNeed::Part;
    // The first two needs are met by the layout and must stay silent. Label has no image and
    // Panel/Gone does not exist, so the last two are reported, each with its own wording.
    CheckUiLayout(layout, "layouts/test.json", Texts("other;Other"), noArt,
                  {{"Panel/Label", Part::Text},
                   {"Panel/Go", Part::Button},
                   {"Panel/Label", Part::Image},
                   {"Panel/Gone", Part::Object}},
                  errors);
    EXPECT_TRUE(errors.Contains("[layouts/test.json] widgets[0].image: no art named \"ui/panel\""));
    EXPECT_TRUE(errors.Contains("widgets[0].children[0].text: no text with the key \"greeting\""));
    EXPECT_TRUE(errors.Contains("Panel/Label: the game needs a widget with an \"image\" at this path"));
    EXPECT_TRUE(
        errors.Contains("Panel/Gone: the game needs a widget at this path; there is no widget there"));
    // The four are the sprite ui/panel, the key greeting and the two unmet needs. Go, Own and
    // Shade have an empty image name and add nothing, and a problem reported twice would break the
    // count.
    EXPECT_EQ(errors.Size(), 4u) << errors.ToString() << "images without a sprite need no art";

    Engine::ContentErrors portraitErrors;
    // The landscape image is empty, so the only name to look up is the portrait one.
    CheckUiLayout(Parse(R"({"widgets": [{"name": "A", "size": [1, 1], "image": "",
                                         "portrait": {"image": "map/tall"}}]})"),
                  "layouts/test.json", Texts("k;K"), noArt, {}, portraitErrors);
    EXPECT_TRUE(portraitErrors.Contains("widgets[0].portrait.image: no art named \"map/tall\""))
        << portraitErrors.ToString();
}

TEST(UiLayoutBuilder, BuildsTheWidgetsWithTheirTextsAndReachesThemByPath) {
    TestWorld world;
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    const auto widgets = BuildUiLayout(world.Scene(), canvas, Parse(PanelLayout), Texts("greeting;Hello"));
    auto& rect = *widgets.Object("Panel").GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{-20, -16}));
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{300, 104}));
    EXPECT_EQ(widgets.Object("Panel/Label").Parent(), &widgets.Object("Panel"));
    EXPECT_EQ(widgets.Text("Panel/Label").GetText(), "Hello");
    EXPECT_FLOAT_EQ(widgets.Text("Panel/Label").FontSize(), 44.0f);
    // Catching taps is opt-in: Go sets catchTaps and becomes a raycast target, while Panel has an
    // image but does not ask for it.
    EXPECT_TRUE(widgets.Image("Panel/Go").RaycastTarget());
    EXPECT_FALSE(widgets.Image("Panel").RaycastTarget());
    EXPECT_FALSE(widgets.Object("Panel/Go").ActiveSelf());
    // The layout's disabled look, unless the button has its own.
    EXPECT_EQ(widgets.Button("Panel/Go").GetDisabledLook(),
              (Engine::DisabledLook{0.2f, Engine::Color::FromHex(0xC0C0C0)}));
    // A look of its own replaces the layout's as a whole. Own gives only a saturation, so its tint
    // is white and not the layout's #C0C0C0.
    EXPECT_EQ(widgets.Button("Panel/Own").GetDisabledLook(),
              (Engine::DisabledLook{0.5f, Engine::Color::White()}));
    EXPECT_FLOAT_EQ(widgets.Image("Shade").FillAmount(), 0.5f);
    // The lookup throws where FindWidget returns null. It does so for an unknown path and also for
    // a widget that exists without the requested part, such as Panel, which has no text.
    EXPECT_THROW(widgets.Object("Panel/Nothing"), std::logic_error);
    EXPECT_THROW(widgets.Text("Panel"), std::logic_error);
}

}  // namespace
