#pragma once
// A window built from its content layout: the layout's top-level widget is the window's object (a full-screen
// backdrop that takes taps, so nothing below reacts while the window is open), its children the window's
// parts. Widgets named "HideButton" and "SecondHideButton", on the window or on its "Panel", become the
// window's hide buttons.

#include <string>
#include <utility>

#include "meta/windows/BaseWindow.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi::UI {

template <typename T, typename... Args>
T& MakeWindow(const UiWidgets& widgets, const std::string& root, Args&&... args) {
    auto& window = AddWindow<T>(widgets.Object(root), std::forward<Args>(args)...);
    for (const std::string& place : {root + "/", root + "/Panel/"}) {
        if (widgets.Has(place + "HideButton")) {
            window._hideButton = &widgets.Button(place + "HideButton");
        }
        if (widgets.Has(place + "SecondHideButton")) {
            window._secondHideButton = &widgets.Button(place + "SecondHideButton");
        }
    }
    return window;
}

// Builds a window's layout under the UI's canvas object and puts the window on it; the widgets are handed
// back for the window's own parts.
template <typename T, typename... Args>
T& BuildWindow(Engine::Scene& scene, Engine::GameObject& canvasObject, const UiLayout& layout,
               const TextTable& texts, const std::string& root, UiWidgets& widgets, Args&&... args) {
    widgets = BuildUiLayout(scene, canvasObject, layout, texts);
    return MakeWindow<T>(widgets, root, std::forward<Args>(args)...);
}

}  // namespace Zuzuvidi::UI
