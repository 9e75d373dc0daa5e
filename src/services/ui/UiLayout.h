#pragma once
// A screen-space UI layout as content (content/layouts/<name>.json): a tree of named widgets, each a
// rectangle laid out against its parent (anchor, pivot, position, size in canvas units of the 1920 × 1080
// reference) that may show an image, a text (by localisation key) and act as a button. Game code reaches
// widgets by their path of names ("GoalPanel/Count"), never by position in the file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/Math.h"
#include "engine/display/DrawList.h"
#include "engine/ui/Selectable.h"

namespace Zuzuvidi {

class TextTable;

struct UiImageLayout {
    std::string sprite;  // empty: the game sets it, or a plain rectangle of the colour
    Engine::Color color = Engine::Color::White();
    Engine::FillMethod fill = Engine::FillMethod::None;
    float fillAmount = 1.0f;
    bool catchesTaps = false;  // takes taps, so nothing under it reacts
};

struct UiTextLayout {
    std::string key;  // localisation key; empty: the game fills the text
    float fontSize = 36.0f;
    Engine::Color color = Engine::Color::FromHex(0x3B2A20);
    Engine::Color outline = Engine::Color::Clear();
    bool bold = true;
};

// Where a widget stands on a portrait screen (taller than wide), when that differs from the landscape
// layout: the rectangle, a scale about the pivot (so a corner panel keeps the size a player knows from the
// phone held sideways) and, for a picture drawn for the other shape, its art.
struct UiPortraitPlacement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size;
    float scale = 1.0f;
    std::string sprite;  // empty: the landscape art
};

struct UiWidgetLayout {
    std::string name;
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position;
    Engine::Vector2 size;
    std::optional<UiImageLayout> image;
    std::optional<UiTextLayout> text;
    bool button = false;
    // A button's look while it cannot act, when it differs from the layout's.
    std::optional<Engine::DisabledLook> disabledLook;
    bool active = true;
    // Unset: the same place on every screen.
    std::optional<UiPortraitPlacement> portrait;
    std::vector<UiWidgetLayout> children;
};

struct UiLayout {
    std::vector<UiWidgetLayout> widgets;
    // How the layout's buttons look while they cannot act ("disabledLook": {"saturation": 0, "tint":
    // "#C8C8C8"}): every layout with buttons states it, so no button that does nothing looks tappable.
    std::optional<Engine::DisabledLook> disabledLook;
};

// What the game needs of a layout: a widget at a path, with the part the code drives.
struct UiWidgetNeed {
    enum class Part { Object, Image, Text, Button };
    std::string path;
    Part part = Part::Object;
};

// The widget's own (landscape) place as a placement: its rectangle, scale 1 and its art.
UiPortraitPlacement LandscapePlacement(const UiWidgetLayout& widget);

// Reads a layout file: unknown fields, unknown anchor names, bad sizes and colours, and sibling widgets with
// the same name are reported with the file and the field. Nothing when any error was found.
std::optional<UiLayout> LoadUiLayout(std::string_view text, const std::string& address,
                                     Engine::ContentErrors& errors);

// Checks a layout against what the game ships and needs: every sprite is art that exists, every text key is
// in the text table, every widget the game reaches is there with the part it drives.
void CheckUiLayout(const UiLayout& layout, const std::string& address, const TextTable& texts,
                   const std::function<bool(const std::string&)>& artExists,
                   const std::vector<UiWidgetNeed>& needs, Engine::ContentErrors& errors);

// Checks only that every widget the game reaches is there with the part it drives (CheckUiLayout does this
// too, after checking the art and the text keys).
void CheckUiLayoutNeeds(const UiLayout& layout, const std::string& address,
                        const std::vector<UiWidgetNeed>& needs, Engine::ContentErrors& errors);
// The widget at a path of names ("GoalPanel/Count"), or null.
const UiWidgetLayout* FindWidget(const UiLayout& layout, std::string_view path);

}  // namespace Zuzuvidi
