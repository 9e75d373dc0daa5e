#pragma once
// The level start's look at the upgrades on their way: when a level scene wakes, every delivery of its
// restaurant that has arrived (also while the game was closed) is applied and saved once, before the
// kitchen reads its levels. The shop does the same for its tiles when it opens, whichever comes first.

#include "engine/Component.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

class ProgressManager;

class UpgradeDeliveryCheck : public Engine::Component {
public:
    // Authored: the restaurant's catalogue.
    UpgradeShopItems items;

    void Construct(Engine::Container& container) override;
    void Awake() override;

private:
    ProgressManager* _progressManager = nullptr;
};

}  // namespace Zuzuvidi
