#pragma once
// What builds the map scene ("MapScene"). The session holds one builder and calls it each time the map is
// loaded; the map game replaces the placeholder below with the real map.

#include <memory>
#include <vector>

#include "services/ui/UiLayout.h"

namespace Engine {
class Scene;
}

namespace Zuzuvidi {

class GameContent;

class IMapSceneBuilder {
public:
    virtual ~IMapSceneBuilder() = default;
    // Fills a fresh map scene; the project container (progress, scene loader, hand-off) is reachable through
    // the scene's container.
    virtual void Build(Engine::Scene& scene) = 0;
};

// The map until the real one exists: a title and a button that plays the player's next level, in the
// restaurant last played (else `restaurant`). A restart asked for in a level goes straight back to it.
// The map's button that plays the player's next level: its widget in the layout, and its object's path in
// the scene (what a bot taps on the map).
inline constexpr const char* MapPlayNextButton = "Map/PlayNext";
inline constexpr const char* MapPlayNextObject = "MapUI/Map/PlayNext";
// The widgets the placeholder reaches in layouts/map.json.
const std::vector<UiWidgetNeed>& MapLayoutNeeds();
std::unique_ptr<IMapSceneBuilder> MakePlaceholderMapSceneBuilder(const GameContent& content, int restaurant);

}  // namespace Zuzuvidi
