#pragma once
// The map scene's conductor. When the scene starts it logs the screen, initialises its list (the map
// tutorial among them), then, for the truck of the level just left: reopens that truck's briefing after a
// restart (unless a map tutorial step is active), plays the reward effects after a win, or just refreshes
// it; and last it refreshes every truck. Nothing of that happens for the adventure.

#include <vector>

#include "engine/Component.h"

namespace Zuzuvidi {

class IInitializable;
class IMapTutorial;
class MapFoodTruck;
struct MapHandOff;
namespace Analytics {
class AnalyticsController;
}

class Map : public Engine::Component {
public:
    static constexpr int AdventureRestaurant = 4;

    // Element i is restaurant i + 1.
    std::vector<MapFoodTruck*> _foodTrucks;
    std::vector<IInitializable*> _initiablesComponents;
    IMapTutorial* _tutorialController = nullptr;  // none: no tutorial step is ever active

    void Construct(Engine::Container& container) override;
    void Start() override;

private:
    const MapHandOff* _handOff = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
};

}  // namespace Zuzuvidi
