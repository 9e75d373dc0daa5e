/*
 * Turns a layout's JSON text into a tree of widgets and checks that tree against the art, texts
 * and widget paths the game relies on. LoadUiLayout parses the text, then ReadWidgets and
 * ReadWidget call each other down the children, filling out parameters and reporting to one shared
 * ConfigReader. Reading goes on past most bad fields, so one run can report several errors, yet a
 * single error makes the load return nothing. CheckUiLayout takes a layout that is already loaded,
 * walks the same tree and adds what it finds to the ContentErrors it is given.
 */
#include "services/ui/UiLayout.h"

#include <array>
#include <set>

#include "common/ConfigReader.h"
#include "services/localization/TextTable.h"

namespace Zuzuvidi {
namespace {

using Engine::Color;
using Engine::Vector2;

struct NamedPoint {
    std::string_view name;
    Vector2 point;
};

// Y grows upward: the top names have y 1 and the bottom names y 0. The error for an unknown name
// lists this table, so a new entry shows up there by itself, but the array's count has to grow
// with it.
constexpr std::array<NamedPoint, 9> NamedPoints{{{"topLeft", {0, 1}},
                                                 {"top", {0.5f, 1}},
                                                 {"topRight", {1, 1}},
                                                 {"left", {0, 0.5f}},
                                                 {"center", {0.5f, 0.5f}},
                                                 {"right", {1, 0.5f}},
                                                 {"bottomLeft", {0, 0}},
                                                 {"bottom", {0.5f, 0}},
                                                 {"bottomRight", {1, 0}}}};

// A point of the parent rectangle: one of the nine names, or [x, y] with both in 0..1.
bool ReadRectPoint(ConfigReader& reader, const Json& value, const std::string& path, Vector2& out) {
    if (value.is_string()) {
        for (const auto& named : NamedPoints) {
            if (value.get_ref<const std::string&>() == named.name) {
                out = named.point;
                return true;
            }
        }
        std::string known;
        for (const auto& named : NamedPoints) {
            known += (known.empty() ? "" : ", ") + std::string(named.name);
        }
        reader.Error(path, "unknown point " + DescribeJson(value) + " (known: " + known + ")");
        return false;
    }
    // The chain stops at its first true test, so elements 0 and 1 are touched only in an array of
    // exactly two; indexing a const Json array does not check the bounds.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Error(path, "expected a point name or [x, y], got " + DescribeJson(value));
        return false;
    }
    // The result is written before the range check, so after a false return it may hold a point
    // outside 0..1 and must not be used.
    out = {value[0].get<float>(), value[1].get<float>()};
    if (out.x < 0 || out.x > 1 || out.y < 0 || out.y > 1) {
        reader.Error(path, "x and y are fractions of the parent, from 0 to 1");
        return false;
    }
    return true;
}

// Serves both positions and sizes: [-40, 20] is a fine position, but with notNegative set it is
// refused as a size.
bool ReadPair(ConfigReader& reader, const Json& value, const std::string& path, Vector2& out,
              bool notNegative) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Error(path, "expected [x, y], got " + DescribeJson(value));
        return false;
    }
    out = {value[0].get<float>(), value[1].get<float>()};
    if (notNegative && (out.x < 0 || out.y < 0)) {
        reader.Error(path, "width and height must not be negative");
        return false;
    }
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadColor(ConfigReader& reader, const Json& value, const std::string& path, Color& out) {
    const bool isText = value.is_string();
    const std::string text = isText ? value.get<std::string>() : std::string();
    // The search starts at 1 to skip the "#". A lone "#" or an empty text has no digits and fails
    // on its length.
    const bool hexDigits =
        text.size() > 1 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isText || text[0] != '#' || (text.size() != 7 && text.size() != 9) || !hexDigits) {
        reader.Error(path, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(value));
        return false;
    }
    // Two hex digits become a fraction of 255. For "#3B2A20" the calls at 1, 3 and 5 read 3B, 2A
    // and 20, that is 59, 42 and 32, giving about 0.23, 0.16 and 0.13; with no digits at 7 the
    // alpha is 1. The digits were checked above, so std::stoi cannot throw here.
    const auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

bool ReadFill(ConfigReader& reader, const Json& value, const std::string& path, Engine::FillMethod& out) {
    // A value that is not a string becomes an empty text, which matches no name and so ends in the
    // error below.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    if (text == "none") {
        out = Engine::FillMethod::None;
    } else if (text == "horizontal") {
        out = Engine::FillMethod::Horizontal;
    } else if (text == "vertical") {
        out = Engine::FillMethod::Vertical;
    } else if (text == "radial") {
        out = Engine::FillMethod::Radial360;
    } else {
        reader.Error(path, "expected \"none\", \"horizontal\", \"vertical\" or \"radial\", got " +
                               DescribeJson(value));
        return false;
    }
    return true;
}

// Reads `key` of `object` with `read` when it is there.
template <typename T, typename Read>
bool Optional(const Json& object, const std::string& path, std::string_view key, T& out, Read read) {
    // A missing key counts as success and leaves `out` as the caller set it, so the default has to
    // be in place before the call. A key that is there gives the result of `read`.
    const auto it = object.find(key);
    return it == object.end() || read(*it, FieldPath(path, key), out);
}

// {"saturation": 0..1, "tint": "#RRGGBB[AA]"}; the tint may be left out (white).
bool ReadDisabledLook(ConfigReader& reader, const Json& value, const std::string& path,
                      Engine::DisabledLook& out) {
    if (!reader.ExpectObject(value, path, {"saturation", "tint"})) {
        return false;
    }
    bool ok = reader.RequiredField(value, path, "saturation", out.saturation);
    // The range is tested only when the field was read, so a missing saturation does not bring a
    // second error.
    if (ok && (out.saturation < 0 || out.saturation > 1)) {
        reader.Error(FieldPath(path, "saturation"), "must be from 0 (grey) to 1 (the art's own colours)");
        ok = false;
    }
    if (const auto it = value.find("tint"); it != value.end()) {
        // ReadColor stands before the &&, so a bad tint is reported even when the saturation has
        // already failed.
        ok = ReadColor(reader, *it, FieldPath(path, "tint"), out.tint) && ok;
    }
    return ok;
}

// Every button of a layout without a look of its own needs the layout's.
void CheckButtonsHaveALook(ConfigReader& reader, const std::vector<UiWidgetLayout>& widgets,
                           const std::string& path, bool layoutHasLook) {
    // Walks the whole tree, because a button may sit at any depth. Either look is enough: with one
    // on the layout no button can fail, and without it each button needs its own.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const std::string widgetPath = IndexPath(path, i);
        if (widgets[i].button && !widgets[i].disabledLook && !layoutHasLook) {
            reader.Error(widgetPath + ".button",
                         "a button needs a look for when it cannot act: give the layout (or the button) a "
                         "\"disabledLook\"");
        }
        CheckButtonsHaveALook(reader, widgets[i].children, widgetPath + ".children", layoutHasLook);
    }
}

// Declared ahead because ReadWidgets and ReadWidget call each other, one level of the tree at a
// time.
bool ReadWidget(ConfigReader& reader, const Json& value, const std::string& path, UiWidgetLayout& out);

bool ReadWidgets(ConfigReader& reader, const Json& value, const std::string& path,
                 std::vector<UiWidgetLayout>& out) {
    if (!value.is_array()) {
        reader.Error(path, "expected a list of widgets, got " + DescribeJson(value));
        return false;
    }
    bool ok = true;
    std::set<std::string> names;
    for (std::size_t i = 0; i < value.size(); ++i) {
        UiWidgetLayout widget;
        const std::string widgetPath = IndexPath(path, i);
        // A widget that failed is left out of the list and its name is not recorded, but the loop
        // goes on so that its siblings' errors are reported too.
        if (!ReadWidget(reader, value[i], widgetPath, widget)) {
            ok = false;
            continue;
        }
        // Names have to be unique among siblings only, since the set is made anew for each list:
        // "GoalPanel/Count" and "ShopPanel/Count" can both exist, two "Count" under one parent
        // cannot.
        if (!names.insert(widget.name).second) {
            reader.Error(widgetPath + ".name", "two widgets here are named \"" + widget.name + "\"");
            ok = false;
        }
        out.push_back(std::move(widget));
    }
    return ok;
}

// The "stretch" flag; a stretched widget names no rectangle of its own.
bool ReadStretch(ConfigReader& reader, const Json& value, const std::string& path, bool& stretch) {
    bool ok = reader.Field(value, path, "stretch", stretch);
    // Each rectangle field that is present gets its own error, whatever its value, rather than
    // being silently ignored.
    if (stretch) {
        for (const char* key : {"anchor", "pivot", "position", "size"}) {
            if (value.contains(key)) {
                reader.Error(FieldPath(path, key), "a stretched widget fills its parent; leave this out");
                ok = false;
            }
        }
    }
    return ok;
}

// A portrait placement starts from the widget's own and changes what it names.
bool ReadPortraitPlacement(ConfigReader& reader, const Json& value, const std::string& path,
                           const UiWidgetLayout& widget, UiPortraitPlacement& out) {
    if (!reader.ExpectObject(value, path,
                             {"anchor", "pivot", "position", "size", "stretch", "scale", "image"})) {
        return false;
    }
    // The copy is taken from what has been read so far, so the widget's own rectangle has to be
    // complete before this is called.
    out = LandscapePlacement(widget);
    out.sprite.clear();  // the portrait art only when named
    const auto point = [&](const Json& v, const std::string& p, Vector2& o) {
        return ReadRectPoint(reader, v, p, o);
    };
    const auto pair = [&](bool notNegative) {
        // The flag is captured by value because the returned reader outlives this call's
        // parameter; a reference to it would dangle.
        return [&reader, notNegative](const Json& v, const std::string& p, Vector2& o) {
            return ReadPair(reader, v, p, o, notNegative);
        };
    };
    bool ok = true;
    bool stretch = false;
    // Here and below the read comes before "&& ok". The other way round, the first failure would
    // skip the later reads and hide their errors.
    ok = ReadStretch(reader, value, path, stretch) && ok;
    // Everything the landscape place may have set is overwritten, or its old position and size
    // would shift and resize the stretched rectangle.
    if (stretch) {
        out.anchorMin = {0, 0};
        out.anchorMax = {1, 1};
        out.pivot = {0.5f, 0.5f};
        out.position = {};
        out.size = {};
    } else if (value.contains("anchor")) {
        Vector2 anchor;
        ok = Optional(value, path, "anchor", anchor, point) && ok;
        // A new anchor moves the pivot with it: a widget at "topLeft" whose portrait names only
        // "anchor": "top" gets {0.5, 1} for both anchors and the pivot, while its position and
        // size stay. The pivot is read after this so that an explicit one wins.
        out.anchorMin = out.anchorMax = out.pivot = anchor;
    }
    ok = Optional(value, path, "pivot", out.pivot, point) && ok;
    ok = Optional(value, path, "position", out.position, pair(false)) && ok;
    ok = Optional(value, path, "size", out.size, pair(true)) && ok;
    ok = reader.Field(value, path, "scale", out.scale) && ok;
    // Written as a negation so that NaN is refused along with zero and negative scales. Without a
    // "scale" the value is the 1 that the landscape placement carries.
    if (!(out.scale > 0.0f)) {
        reader.Error(FieldPath(path, "scale"), "must be above 0");
        ok = false;
    }
    ok = reader.Field(value, path, "image", out.sprite) && ok;
    return ok;
}

bool ReadWidget(ConfigReader& reader, const Json& value, const std::string& path, UiWidgetLayout& out) {
    if (!reader.ExpectObject(
            value, path,
            {"name",    "anchor", "pivot",      "position",     "size",   "stretch",  "image",
             "color",   "fill",   "fillAmount", "catchTaps",    "text",   "fontSize", "textColor",
             "outline", "bold",   "button",     "disabledLook", "active", "portrait", "children"})) {
        return false;
    }
    const auto point = [&](const Json& v, const std::string& p, Vector2& o) {
        return ReadRectPoint(reader, v, p, o);
    };
    const auto color = [&](const Json& v, const std::string& p, Color& o) {
        return ReadColor(reader, v, p, o);
    };
    bool ok = reader.RequiredField(value, path, "name", out.name);
    // Paths join names with "/", so a name such as "A/B" would be split by FindWidget and never be
    // found.
    if (ok && (out.name.empty() || out.name.find('/') != std::string::npos)) {
        reader.Error(FieldPath(path, "name"), "a widget name is not empty and has no \"/\"");
        ok = false;
    }
    bool stretch = false;
    ok = ReadStretch(reader, value, path, stretch) && ok;
    // The pivot, position and size keep their defaults: the centre and two zero vectors. With the
    // anchors at opposite corners that fills the parent.
    if (stretch) {
        out.anchorMin = {0, 0};
        out.anchorMax = {1, 1};
    } else {
        Vector2 anchor{0.5f, 0.5f};
        ok = Optional(value, path, "anchor", anchor, point) && ok;
        // One anchor point sets both anchors and the pivot, so "topRight" alone gives {1, 1} three
        // times and the widget's own corner sits on the parent's. The "pivot" field is read next
        // and may replace the last of them.
        out.anchorMin = out.anchorMax = out.pivot = anchor;
        ok = Optional(value, path, "pivot", out.pivot, point) && ok;
        ok = Optional(value, path, "position", out.position,
                      [&](const Json& v, const std::string& p, Vector2& o) {
                          return ReadPair(reader, v, p, o, false);
                      }) &&
             ok;
        // The size has no usable default outside stretching, so leaving it out is an error and not
        // a widget of zero size.
        if (value.contains("size")) {
            ok = ReadPair(reader, value["size"], FieldPath(path, "size"), out.size, true) && ok;
        } else {
            reader.Error(FieldPath(path, "size"), "required field is missing (or \"stretch\": true)");
            ok = false;
        }
    }

    // The presence of the key makes the widget an image, even when the name is empty: the game may
    // set the art later, or the colour alone is drawn.
    if (value.contains("image")) {
        UiImageLayout image;
        ok = reader.Field(value, path, "image", image.sprite) && ok;
        ok = Optional(value, path, "color", image.color, color) && ok;
        ok = Optional(value, path, "fill", image.fill,
                      [&](const Json& v, const std::string& p, Engine::FillMethod& o) {
                          return ReadFill(reader, v, p, o);
                      }) &&
             ok;
        ok = reader.Field(value, path, "fillAmount", image.fillAmount) && ok;
        if (image.fillAmount < 0 || image.fillAmount > 1) {
            reader.Error(FieldPath(path, "fillAmount"), "must be from 0 to 1");
            ok = false;
        }
        ok = reader.Field(value, path, "catchTaps", image.catchesTaps) && ok;
        out.image = image;
    } else {
        // Without an image these fields would have no effect, so each one is reported instead of
        // being dropped.
        for (const char* key : {"color", "fill", "fillAmount", "catchTaps"}) {
            if (value.contains(key)) {
                reader.Error(FieldPath(path, key), "belongs to an image; the widget has no \"image\"");
                ok = false;
            }
        }
    }

    // As with the image, an empty key still makes a text, one for the game to fill. The font size
    // has to be stated all the same.
    if (value.contains("text")) {
        UiTextLayout text;
        ok = reader.Field(value, path, "text", text.key) && ok;
        ok = reader.RequiredField(value, path, "fontSize", text.fontSize) && ok;
        if (text.fontSize <= 0) {
            reader.Error(FieldPath(path, "fontSize"), "must be above 0");
            ok = false;
        }
        ok = Optional(value, path, "textColor", text.color, color) && ok;
        ok = Optional(value, path, "outline", text.outline, color) && ok;
        ok = reader.Field(value, path, "bold", text.bold) && ok;
        out.text = text;
    } else {
        for (const char* key : {"fontSize", "textColor", "outline", "bold"}) {
            if (value.contains(key)) {
                reader.Error(FieldPath(path, key), "belongs to a text; the widget has no \"text\"");
                ok = false;
            }
        }
    }
    ok = reader.Field(value, path, "button", out.button) && ok;
    // Has to come after "button" is read, since the test below depends on it.
    if (const auto it = value.find("disabledLook"); it != value.end()) {
        if (!out.button) {
            reader.Error(FieldPath(path, "disabledLook"),
                         "belongs to a button; the widget has no \"button\"");
            ok = false;
        } else {
            Engine::DisabledLook look;
            ok = ReadDisabledLook(reader, *it, FieldPath(path, "disabledLook"), look) && ok;
            out.disabledLook = look;
        }
    }
    ok = reader.Field(value, path, "active", out.active) && ok;
    if (const auto it = value.find("portrait"); it != value.end()) {
        UiPortraitPlacement portrait;
        // The widget itself is passed as the starting point, so this stays below the reading of
        // its rectangle and image.
        ok = ReadPortraitPlacement(reader, *it, FieldPath(path, "portrait"), out, portrait) && ok;
        // Portrait art is put on the widget's Image component, and a widget with no "image" is
        // built without one.
        if (!portrait.sprite.empty() && !out.image) {
            reader.Error(FieldPath(FieldPath(path, "portrait"), "image"),
                         "belongs to an image; the widget has no \"image\"");
            ok = false;
        }
        out.portrait = portrait;
    }
    if (const auto it = value.find("children"); it != value.end()) {
        // An error in a child makes this widget fail as well, so the failure climbs to the top of
        // the tree.
        ok = ReadWidgets(reader, *it, FieldPath(path, "children"), out.children) && ok;
    }
    return ok;
}

void CheckWidgets(const std::vector<UiWidgetLayout>& widgets, const std::string& path,
                  const std::string& address, const TextTable& texts,
                  const std::function<bool(const std::string&)>& artExists, Engine::ContentErrors& errors) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const auto& widget = widgets[i];
        const std::string widgetPath = IndexPath(path, i);
        // An empty name is skipped, because it stands for art the game sets or for a plain
        // rectangle.
        if (widget.image && !widget.image->sprite.empty() && !artExists(widget.image->sprite)) {
            errors.Add(address, widgetPath + ".image", "no art named \"" + widget.image->sprite + "\"");
        }
        if (widget.portrait && !widget.portrait->sprite.empty() && !artExists(widget.portrait->sprite)) {
            errors.Add(address, widgetPath + ".portrait.image",
                       "no art named \"" + widget.portrait->sprite + "\"");
        }
        // A text the game fills has an empty key and nothing to look up.
        if (widget.text && !widget.text->key.empty() && !texts.Has(widget.text->key)) {
            errors.Add(address, widgetPath + ".text", "no text with the key \"" + widget.text->key + "\"");
        }
        CheckWidgets(widget.children, widgetPath + ".children", address, texts, artExists, errors);
    }
}

const char* PartName(UiWidgetNeed::Part part) {
    // A new part needs a case here and a clause of its own in CheckUiLayoutNeeds; without the
    // clause any widget at the path would pass.
    switch (part) {
        case UiWidgetNeed::Part::Object:
            return "a widget";
        case UiWidgetNeed::Part::Image:
            return "a widget with an \"image\"";
        case UiWidgetNeed::Part::Text:
            return "a widget with a \"text\"";
        case UiWidgetNeed::Part::Button:
            return "a widget with \"button\": true";
    }
    // Reached only by a value outside the enumerators; the function must still return something
    // then.
    return "a widget";
}

}  // namespace

std::optional<UiLayout> LoadUiLayout(std::string_view text, const std::string& address,
                                     Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    // After a failure here nothing below is read, so errors inside the widgets show only once the
    // top level is right.
    if (!document || !reader.ExpectObject(*document, "", {"widgets", "disabledLook"})) {
        return std::nullopt;
    }
    UiLayout layout;
    if (const auto it = document->find("disabledLook"); it != document->end()) {
        Engine::DisabledLook look;
        // A faulty look is not stored, but its error has been reported and the load fails at the
        // end.
        if (ReadDisabledLook(reader, *it, "disabledLook", look)) {
            layout.disabledLook = look;
        }
    }
    if (const auto it = document->find("widgets"); it != document->end()) {
        // The buttons are checked only when every widget was read, since failed widgets are
        // missing from the list. A layout look that is present but faulty counts as given,
        // otherwise its one mistake would bring a further error for each button that relies on it.
        if (ReadWidgets(reader, *it, "widgets", layout.widgets)) {
            CheckButtonsHaveALook(reader, layout.widgets, "widgets",
                                  layout.disabledLook.has_value() || document->contains("disabledLook"));
        }
    } else {
        reader.Error("widgets", "required field is missing");
    }
    // The reader's count decides, not the bools returned on the way, so errors from the button
    // check stop the load too.
    if (reader.ErrorCount() > 0) {
        return std::nullopt;
    }
    return layout;
}

void CheckUiLayout(const UiLayout& layout, const std::string& address, const TextTable& texts,
                   const std::function<bool(const std::string&)>& artExists,
                   const std::vector<UiWidgetNeed>& needs, Engine::ContentErrors& errors) {
    // Both checks run whatever the first one finds, so missing art does not hide a missing widget.
    CheckWidgets(layout.widgets, "widgets", address, texts, artExists, errors);
    CheckUiLayoutNeeds(layout, address, needs, errors);
}

void CheckUiLayoutNeeds(const UiLayout& layout, const std::string& address,
                        const std::vector<UiWidgetNeed>& needs, Engine::ContentErrors& errors) {
    for (const auto& need : needs) {
        const UiWidgetLayout* widget = FindWidget(layout, need.path);
        // Each clause lets through the needs that are not about its part. For a Text need, the
        // Image and Button clauses are true at once and only widget->text decides; an Object need
        // asks for nothing but the widget. The null test comes first because the clauses
        // dereference it.
        const bool fits = widget && (need.part != UiWidgetNeed::Part::Image || widget->image) &&
                          (need.part != UiWidgetNeed::Part::Text || widget->text) &&
                          (need.part != UiWidgetNeed::Part::Button || widget->button);
        if (!fits) {
            errors.Add(address, need.path,
                       std::string("the game needs ") + PartName(need.part) + " at this path" +
                           (widget ? "" : "; there is no widget there"));
        }
    }
}

UiPortraitPlacement LandscapePlacement(const UiWidgetLayout& widget) {
    // The scale is not set here and stays at the default 1. A widget without an image gives an
    // empty sprite name.
    UiPortraitPlacement place;
    place.anchorMin = widget.anchorMin;
    place.anchorMax = widget.anchorMax;
    place.pivot = widget.pivot;
    place.position = widget.position;
    place.size = widget.size;
    place.sprite = widget.image ? widget.image->sprite : std::string();
    return place;
}

const UiWidgetLayout* FindWidget(const UiLayout& layout, std::string_view path) {
    // Goes down one level for each name. For "GoalPanel/Count" the first pass finds "GoalPanel"
    // among the top widgets and leaves "Count", the second searches its children and leaves
    // nothing, which ends the loop. An empty path gives null. The pointer returned points into the
    // layout, so it holds only while the layout lives and its lists are unchanged.
    const std::vector<UiWidgetLayout>* level = &layout.widgets;
    const UiWidgetLayout* found = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Cleared for each name, or a missing child would return its parent as if it had been
        // found.
        found = nullptr;
        for (const auto& widget : *level) {
            if (widget.name == name) {
                found = &widget;
            }
        }
        if (!found) {
            return nullptr;
        }
        level = &found->children;
        // With no slash left the path becomes empty; npos + 1 would wrap to 0 and search the same
        // name again.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return found;
}

}  // namespace Zuzuvidi
