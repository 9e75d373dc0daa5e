/*
 * Fetches window layouts by name, throwing where the content would give null, and puts switch
 * components on button widgets.
 */
#include "scenes/WindowBuilding.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "meta/windows/Switcher.h"
#include "scenes/GameContent.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {

const UiLayout& RequiredWindowLayout(const GameContent& content, const std::string& name) {
    const UiLayout* layout = content.Layout(name);
    if (layout == nullptr) {
        throw std::logic_error("Scene: no layout layouts/" + name + ".json in the content");
    }
    return *layout;
}

// `path` must name a button with a child called "Off": "Panel/Sound" needs "Panel/Sound/Off" as
// well.
UI::Switcher& MakeSwitcher(const UiWidgets& widgets, const std::string& path) {
    auto& switcher = widgets.Object(path).AddComponent<UI::Switcher>();
    switcher.button = &widgets.Button(path);
    switcher.offMark = &widgets.Object(path + "/Off");
    return switcher;
}

}  // namespace Zuzuvidi
