#pragma once
// An ingredient of the food menu: its name, the upgrade catalogue entry that prices it (may be absent), its
// icon per upgrade level and its optional bonus icons. Sprites are the names of art assets.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/Optional.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

class FoodComponent {
public:
    FoodComponent() = default;
    FoodComponent(std::string name, std::shared_ptr<const UpgradeShopItem> upgradeConfig,
                  std::vector<std::string> icons, Optional<std::vector<std::string>> bonusIcons)
        : Name(std::move(name)),
          _upgradeConfig(std::move(upgradeConfig)),
          _icons(std::move(icons)),
          _bonusIcons(std::move(bonusIcons)) {}

    std::string Name;

    // The price per upgrade level: the Cost table of the upgrade entry; empty without an entry or a Cost
    // table.
    const std::vector<int>& Price() const {
        static const std::vector<int> none;
        return _upgradeConfig && _upgradeConfig->Cost.Enabled() ? _upgradeConfig->Cost.Value().Grades()
                                                                : none;
    }
    // One icon per upgrade level.
    const std::vector<std::string>& Icons() const { return _icons; }
    const Optional<std::vector<std::string>>& BonusIcons() const { return _bonusIcons; }
    // Null when the component has no upgrade entry.
    const UpgradeShopItem* UpgradeConfig() const { return _upgradeConfig.get(); }

private:
    std::shared_ptr<const UpgradeShopItem> _upgradeConfig;
    std::vector<std::string> _icons;
    Optional<std::vector<std::string>> _bonusIcons;
};

}  // namespace Zuzuvidi
