#pragma once
// What a player reads off the map, for the simulator and scripts: the next level a truck shows, and
// whether the truck is open. Nothing when the map is not the scene on screen.

#include <optional>
#include <string>

namespace Engine {
class World;
}

namespace Zuzuvidi {

struct MapTruckLook {
    bool open = false;
    std::string levelText;  // the number on the truck's play button ("31"), kept while the sign shows
    bool infinity = false;  // past the regular levels the infinity sign stands in for the number
};

std::optional<MapTruckLook> LookAtMapTruck(Engine::World& world, int restNum);

}  // namespace Zuzuvidi
