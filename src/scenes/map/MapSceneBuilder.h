#pragma once
// What builds the map scene ("MapScene"). The session holds one builder and calls it each time the map is
// loaded.

#include <memory>
#include <string>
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

struct MapSceneOptions {
    bool music = false;  // only with a sound device
    // The map tutorials run for a player who has not completed them.
    bool tutorials = false;
    // The back key with no window open asks whether to quit the game.
    bool quitPrompt = true;
};

// The map of layouts/map.json: the three trucks with their play buttons, badges and reward effects, the
// lives, the two currencies and the panel slide.
std::unique_ptr<IMapSceneBuilder> MakeMapSceneBuilder(const GameContent& content, MapSceneOptions options);

// A truck's widget in the layout ("Map/Trucks/Truck1"), and the object a player taps to play its next level
// (what a bot or a script taps on the map).
std::string MapTruckWidget(int restNum);
std::string MapTruckPlayObject(int restNum);
// The widgets the map reaches in layouts/map.json.
const std::vector<UiWidgetNeed>& MapLayoutNeeds();

}  // namespace Zuzuvidi
