/*
 * Reads what the last level handed over and has the matching truck react. The tutorial is
 * initialised before its active step is asked for, since an active step suppresses the briefing;
 * with the briefing suppressed, a win can still play its effects.
 */
#include "meta/map/Map.h"

#include "common/IInitializable.h"
#include "engine/Container.h"
#include "level/MapHandOff.h"
#include "meta/map/MapFoodTruck.h"
#include "meta/map/MapWindows.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

void Map::Construct(Engine::Container& container) {
    _handOff = &container.Get<const MapHandOff>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void Map::Start() {
    _analytics->LogEvent("screenview_map_ftue");
    if (_tutorialController != nullptr) {
        _tutorialController->Initialize();
    }
    for (auto* component : _initiablesComponents) {
        component->Initialize();
    }
    const int lastRest = _handOff->LastRest;
    // Restaurant 2 is element 1. With lastRest 0 the cast wraps to a huge index, but the lastRest
    // > 0 test below rejects it before the list is touched.
    const auto index = static_cast<std::size_t>(lastRest - 1);
    if (lastRest != AdventureRestaurant && lastRest > 0 && index < _foodTrucks.size()) {
        MapFoodTruck& truck = *_foodTrucks[index];
        const bool tutorialStep = _tutorialController != nullptr && _tutorialController->IsActiveStep();
        if (_handOff->OpenBriefing && !tutorialStep) {
            truck.OpenBriefing();
            truck.UpdateLockText();
        } else if (_handOff->IsWin) {
            truck.ShowWinEffects();
        } else {
            truck.UpdateLockText();
        }
    }
    for (auto* truck : _foodTrucks) {
        truck->UpdateLockText();
    }
}

}  // namespace Zuzuvidi
