// In the shipped layouts, what a player must read keeps clear of what is drawn over it or beside it: a
// collected day's tick leaves the day's name readable, a guide's text ends above its button, the adventure's
// story keeps its truck and text off its progress bar, a truck's count keeps off its badge's stars, and the
// windows' buttons and the lose window's moments stay off their frame. A text is fitted into its box, so the
// box is where its letters can reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/content/ContentLoader.h"
#include "services/ui/UiLayout.h"

namespace {

using namespace Zuzuvidi;

struct CanvasRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

bool Overlap(const CanvasRect& a, const CanvasRect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// A child's rectangle inside its parent's, as the UI lays it out: the anchors' span plus the size, the pivot
// at the anchors' point of the pivot moved by the position.
CanvasRect Place(const UiWidgetLayout& widget, const CanvasRect& parent) {
    const float ax0 = parent.left + widget.anchorMin.x * (parent.right - parent.left);
    const float ax1 = parent.left + widget.anchorMax.x * (parent.right - parent.left);
    const float ay0 = parent.bottom + widget.anchorMin.y * (parent.top - parent.bottom);
    const float ay1 = parent.bottom + widget.anchorMax.y * (parent.top - parent.bottom);
    const float width = (ax1 - ax0) + widget.size.x;
    const float height = (ay1 - ay0) + widget.size.y;
    const float pivotX = ax0 + (ax1 - ax0) * widget.pivot.x + widget.position.x;
    const float pivotY = ay0 + (ay1 - ay0) * widget.pivot.y + widget.position.y;
    const float left = pivotX - widget.pivot.x * width;
    const float bottom = pivotY - widget.pivot.y * height;
    return {left, bottom, left + width, bottom + height};
}

// The rectangle of the widget at a path ("QuestsWindow/Panel/Days/Day1/Check") on the 1920 x 1080 canvas.
std::optional<CanvasRect> RectAt(const UiLayout& layout, std::string_view path) {
    CanvasRect rect{0.0f, 0.0f, 1920.0f, 1080.0f};
    const std::vector<UiWidgetLayout>* level = &layout.widgets;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const UiWidgetLayout* found = nullptr;
        for (const auto& widget : *level) {
            if (widget.name == name) {
                found = &widget;
            }
        }
        if (found == nullptr) {
            return std::nullopt;
        }
        rect = Place(*found, rect);
        level = &found->children;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return rect;
}

// A shipped layout, read as the game reads it.
std::optional<UiLayout> ShippedLayout(const std::string& address) {
    const Engine::ContentLoader loader(std::filesystem::path(ZZ_SOURCE_DIR) / "content");
    Engine::ContentErrors errors;
    const auto text = loader.LoadTextNow(address, errors);
    auto layout = text ? LoadUiLayout(*text, address, errors) : std::nullopt;
    EXPECT_TRUE(layout) << errors.ToString();
    return layout;
}

struct ApartCase {
    const char* layout;
    const char* text;
    const char* other;
};

constexpr ApartCase Cases[] = {
    {"quests", "QuestsWindow/Panel/Days/Day1/DayText", "QuestsWindow/Panel/Days/Day1/Check"},
    {"quests", "QuestsWindow/Panel/Days/Day1/Amount", "QuestsWindow/Panel/Days/Day1/Check"},
    {"quests", "QuestsWindow/Panel/ComeBack", "QuestsWindow/Panel/Today"},
    {"quests", "QuestsWindow/Panel/ComeBack", "QuestsWindow/Panel/Days"},
    {"rewards", "RewardsWindow/Panel/Strip/Day1/DayText", "RewardsWindow/Panel/Strip/Day1/Check"},
    {"rewards", "RewardsWindow/Panel/Strip/Day1/RewardText", "RewardsWindow/Panel/Strip/Day1/Check"},
    {"adventure", "AdventureMapPopup/Panel/Guide/Step1/Text", "AdventureMapPopup/Panel/Guide/Step1/Next"},
    {"adventure", "AdventureMapPopup/Panel/Guide/Step2/Text", "AdventureMapPopup/Panel/Guide/Step2/Next"},
    {"adventure", "AdventureMapPopup/Panel/Guide/Step3/Text", "AdventureMapPopup/Panel/Guide/Step3/Next"},
    {"adventure", "AdventureMapPopup/Panel/Guide/LastStep/Text",
     "AdventureMapPopup/Panel/Guide/LastStep/Next"},
    {"adventure", "TheStoryPopup/Panel/Story", "TheStoryPopup/Panel/Progress"},
    {"adventure", "TheStoryPopup/Panel/Story", "TheStoryPopup/Panel/Title"},
    {"adventure", "TheStoryPopup/Panel/Truck", "TheStoryPopup/Panel/Progress"},
    {"adventure", "TheStoryPopup/Panel/Locked/UnlockText", "TheStoryPopup/Panel/Progress"},
    {"adventure", "TheStoryPopup/Panel/Locked/UnlockText", "TheStoryPopup/Panel/Locked/Unlock"},
    {"burgers", "RavavudOzivizWindow/Panel/NextLevel", "RavavudOzivizWindow/Panel/Upgrade"},
    {"map", "Map/Trucks/Truck1/Lock/Text", "Map/Trucks/Truck1/Lock/Stars/Star3"},
    {"map", "Map/Trucks/Truck3/Lock/Text", "Map/Trucks/Truck3/Lock/Stars/Star3"},
};

TEST(WindowPartsApart, WhatAPlayerReadsKeepsClearOfWhatIsDrawnBesideIt) {
    for (const ApartCase& c : Cases) {
        const std::string address = std::string("layouts/") + c.layout + ".json";
        const auto layout = ShippedLayout(address);
        ASSERT_TRUE(layout);
        const auto first = RectAt(*layout, c.text);
        const auto second = RectAt(*layout, c.other);
        ASSERT_TRUE(first && second) << address << ": no " << c.text << " or " << c.other;
        EXPECT_FALSE(Overlap(*first, *second))
            << address << ": " << c.text << " (" << first->left << ", " << first->bottom << " to "
            << first->right << ", " << first->top << ") overlaps " << c.other << " (" << second->left << ", "
            << second->bottom << " to " << second->right << ", " << second->top << ")";
    }
}

// The window art's frame is about 40 canvas units wide; what sits inside keeps a little more off it.
constexpr float FrameMargin = 50.0f;

struct InsideCase {
    const char* layout;
    const char* part;
    const char* panel;
};

constexpr InsideCase InsideCases[] = {
    {"lose", "LoseWindow/Panel/Debrief/Line1", "LoseWindow/Panel"},
    {"lose", "LoseWindow/Panel/Debrief/ShowMe1", "LoseWindow/Panel"},
    {"lose", "LoseWindow/Panel/Debrief/Line3", "LoseWindow/Panel"},
    {"lose", "LoseWindow/Panel/Debrief/ShowMe3", "LoseWindow/Panel"},
    {"win", "WinWindow/Panel/Bonus", "WinWindow/Panel"},
    {"win", "WinWindow/Panel/Continue", "WinWindow/Panel"},
    {"adventure", "AdventureMapPopup/Panel/Start", "AdventureMapPopup/Panel"},
    {"loading", "LoadError/Panel/Ok", "LoadError/Panel"},
    {"burgers", "RavavudOzivizWindow/Panel/Upgrade", "RavavudOzivizWindow/Panel"},
};

TEST(WindowPartsApart, WhatAPlayerReadsStaysOffItsWindowsFrame) {
    for (const InsideCase& c : InsideCases) {
        const std::string address = std::string("layouts/") + c.layout + ".json";
        const auto layout = ShippedLayout(address);
        ASSERT_TRUE(layout);
        const auto part = RectAt(*layout, c.part);
        const auto panel = RectAt(*layout, c.panel);
        ASSERT_TRUE(part && panel) << address << ": no " << c.part << " or " << c.panel;
        EXPECT_TRUE(part->left >= panel->left + FrameMargin && part->right <= panel->right - FrameMargin &&
                    part->bottom >= panel->bottom + FrameMargin && part->top <= panel->top - FrameMargin)
            << address << ": " << c.part << " (" << part->left << " to " << part->right << ") comes within "
            << FrameMargin << " of the frame of " << c.panel << " (" << panel->left << " to " << panel->right
            << ")";
    }
}

}  // namespace
