/*
 * Passes its item list to the shared delivery check on waking; while the profile is null the call
 * is skipped.
 */
#include "meta/upgrades/UpgradeDeliveryCheck.h"

#include "engine/Container.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradePurchase.h"

namespace Zuzuvidi {

void UpgradeDeliveryCheck::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

void UpgradeDeliveryCheck::Awake() {
    if (!_progressManager->ProfileIsNull()) {
        Upgrades::CheckDeliveries(*_progressManager, items);
    }
}

}  // namespace Zuzuvidi
