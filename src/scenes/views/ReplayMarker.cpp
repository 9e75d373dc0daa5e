/*
 * Puts the "replaymarker" layout on a canvas of its own, with texts from the content; nothing here
 * updates or removes it later.
 */
#include "scenes/views/ReplayMarker.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameContent.h"
#include "scenes/WindowBuilding.h"
#include "services/ui/UiLayoutBuilder.h"

namespace Zuzuvidi::Views {

void BuildReplayMarker(Engine::Scene& projectScene, const GameContent& content) {
    auto& canvasObject = projectScene.CreateObject("ReplayMarkerCanvas");
    // 950 is above the 900 of the save problem banner.
    canvasObject.AddComponent<Engine::Canvas>().SetSortingOrder(ReplayMarkerSortingOrder);
    BuildUiLayout(projectScene, canvasObject, RequiredWindowLayout(content, "replaymarker"), content.Texts());
}

}  // namespace Zuzuvidi::Views
