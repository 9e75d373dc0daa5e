/*
 * Reads a truck's play button straight from the map scene's objects, without touching progress or
 * the map's own components.
 */
#include "scenes/map/MapQueries.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "scenes/map/MapSceneBuilder.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {

std::optional<MapTruckLook> LookAtMapTruck(Engine::World& world, int restNum) {
    auto& scene = world.ActiveScene();
    if (scene.Name() != SceneLoader::MapScene) {
        return std::nullopt;
    }
    const std::string truck = "MapUI/" + MapTruckWidget(restNum);
    const auto* play = scene.FindObject(truck + "/Play");
    const auto* label = scene.FindObject(truck + "/Play/Disc/Level");
    const auto* infinity = scene.FindObject(truck + "/Play/Disc/Infinity");
    // A look needs all three objects; if one is absent the result is empty, not half filled.
    if (play == nullptr || label == nullptr || infinity == nullptr) {
        return std::nullopt;
    }
    MapTruckLook look;
    look.open = play->ActiveInHierarchy();
    if (const auto* text = label->GetComponent<Engine::Text>()) {
        look.levelText = text->GetText();
    }
    // The sign's own switch is read, so a hidden parent does not change the answer, while `open`
    // does depend on the parents.
    look.infinity = infinity->ActiveSelf();
    return look;
}

}  // namespace Zuzuvidi
