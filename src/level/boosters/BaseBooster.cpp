/*
 * Passes the toggles' calls on to the services: arming goes to the BoostHandler and the stock
 * comes from the ProgressManager, so a toggle holds no armed state itself.
 */
#include "level/boosters/BaseBooster.h"

#include "engine/Container.h"
#include "level/boosters/BoostHandler.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void BaseBooster::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _boostHandler = &container.Get<BoostHandler>();
}

void BaseBooster::Switch(bool isActive, Boosters booster) {
    _boostHandler->Switch(isActive, booster);
}

int BaseBooster::CountOf(Boosters booster) const {
    return _progressManager->GetBoosterCount(booster);
}

}  // namespace Zuzuvidi
