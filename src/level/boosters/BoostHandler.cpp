/*
 * Holds the boosters armed for the coming level and charges them when it initialises. Each entry
 * is then logged, taken from the player's stock and announced. The list stays filled during the
 * level and is emptied by a restart or an exit.
 */
#include "level/boosters/BoostHandler.h"

#include <algorithm>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi {

std::string EquipTarget(const Level& level) {
    // Restaurant 2, truck "Taco" and level 7 give "2Taco___7 ", with the space at the end as part
    // of the target.
    return std::to_string(level.Restaraunt()) + level.FoodTruckName() + "___" +
           std::to_string(level.LevelNum()) + " ";
}

void BoostHandler::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _flow = &container.Get<LevelFlowEvents>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void BoostHandler::Start() {
    _subscriptions +=
        _flow->LevelInitializeHandlerArgs.Subscribe([this](Level& level) { OnLevelInitialize(level); });
    // Without clearing on both ways out, the next level's initialisation would charge the same
    // boosters again.
    _subscriptions += _flow->LevelRestartHandler.Subscribe([this](int, int) { Clear(); });
    _subscriptions += _flow->LevelExitHandler.Subscribe([this](int, int, bool) { Clear(); });
}

void BoostHandler::Switch(bool isActive, Boosters booster) {
    if (isActive) {
        // Adds an entry without looking for an earlier one, and disarming removes a single entry,
        // so calls to arm and disarm must alternate for each booster.
        _activeBoosters.push_back(booster);
        return;
    }
    if (const auto it = std::find(_activeBoosters.begin(), _activeBoosters.end(), booster);
        it != _activeBoosters.end()) {
        _activeBoosters.erase(it);
    }
}

void BoostHandler::OnLevelInitialize(Level& level) {
    // A copy: a listener of BoosterUsedHandler must not be able to change what is being charged.
    const std::vector<Boosters> boosters = _activeBoosters;
    const std::string target = EquipTarget(level);
    for (const Boosters booster : boosters) {
        _analytics->LogEquip(std::string(EnumName(booster)), target, false);
        _progressManager->SubtractBoosterCount(booster);
        // Raised after the subtraction, so listeners run once the booster has been charged.
        BoosterUsedHandler(booster);
    }
}

void BoostHandler::Clear() {
    _activeBoosters.clear();
}

}  // namespace Zuzuvidi
