#include "scenes/LoseDebriefBuilder.h"

#include <string>

#include "engine/Container.h"
#include "engine/Scene.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/debrief/LevelMomentLog.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi {

void BuildLoseDebrief(Engine::Scene& scene, UiWidgets& loseWidgets) {
    // An object of its own, active from the start: the window's object is hidden until the level is lost,
    // and the log must hear the whole level.
    auto& object = scene.CreateObject("LevelDebrief");
    auto& log = object.AddComponent<Debrief::LevelMomentLog>();
    scene.GetContainer().Bind(log);
    auto& lines = object.AddComponent<Debrief::DebriefLines>();
    for (const char* line : {"Line1", "Line2", "Line3"}) {
        lines.lines.push_back(&loseWidgets.Text(std::string("LoseWindow/Panel/Debrief/") + line));
    }
}

}  // namespace Zuzuvidi
