#pragma once
// What the scene builders share when they build windows: a window's layout from the content (a missing one is
// a wiring fault: validation checks the shipped set) and an on/off switch on a button widget with its "Off"
// mark.

#include <string>

namespace Zuzuvidi {

class GameContent;
class UiWidgets;
struct UiLayout;
namespace UI {
class Switcher;
}

const UiLayout& RequiredWindowLayout(const GameContent& content, const std::string& name);
UI::Switcher& MakeSwitcher(const UiWidgets& widgets, const std::string& path);

}  // namespace Zuzuvidi
