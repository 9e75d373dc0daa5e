#include "scenes/LoseDebriefBuilder.h"

#include <string>

#include "engine/Container.h"
#include "engine/Scene.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/debrief/LevelMomentLog.h"
#include "meta/debrief/ShowMeWindow.h"
#include "meta/windows/WindowLayout.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {

void BuildLoseDebrief(Engine::Scene& scene, Engine::GameObject& canvasObject, const GameContent& content,
                      UiWidgets& loseWidgets) {
    // An object of its own, active from the start: the window's object is hidden until the level is lost,
    // and the log must hear the whole level.
    auto& object = scene.CreateObject("LevelDebrief");
    auto& log = object.AddComponent<Debrief::LevelMomentLog>();
    scene.GetContainer().Bind(log);
    auto& lines = object.AddComponent<Debrief::DebriefLines>();
    for (const char* line : {"1", "2", "3"}) {
        const std::string path = "LoseWindow/Panel/Debrief/";
        lines.lines.push_back(&loseWidgets.Text(path + "Line" + line));
        lines.showMeButtons.push_back(&loseWidgets.Button(path + "ShowMe" + line));
    }
    UiWidgets showMe;
    lines.showMeWindow =
        &UI::BuildWindow<Debrief::ShowMeWindow>(scene, canvasObject, RequiredWindowLayout(content, "showme"),
                                                content.Texts(), "ShowMeWindow", showMe);
    scene.GetContainer().Bind(*lines.showMeWindow);
}

}  // namespace Zuzuvidi
