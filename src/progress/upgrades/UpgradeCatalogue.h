#pragma once
// One restaurant's upgrades file as a whole: the items, the shop's tiles in order (UpgradesList), the
// recommendation walk (RecommendedUpgrades) and the upgrades a level forces (LevelUpgradesPreset).
//
//   {"items": [...],
//    "shop": ["Grill", "Patty"],
//    "recommended": [{"name": "first grill", "level": 1, "item": "Grill", "grade": 1}],
//    "levelPresets": [{"level": 4, "forced": [{"item": "Grill", "grade": 1}]}]}
//
// Levels are numbered from 1 as the player sees them; a preset's level is stored by its zero-based index.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

// The items the shop shows, in tile order.
class UpgradesList {
public:
    UpgradesList() = default;
    explicit UpgradesList(UpgradeShopItems items) : _upgradeItems(std::move(items)) {}
    const UpgradeShopItems& UpgradeItems() const { return _upgradeItems; }

private:
    UpgradeShopItems _upgradeItems;
};

// From level `Level` (levels won + 1) on, the shop recommends raising `Item` to `GradeLevel`.
struct Recommended {
    std::string Name;  // an author's label
    int Level = 1;
    std::shared_ptr<const UpgradeShopItem> Item;
    int GradeLevel = 1;
};

struct RecommendedUpgrades {
    std::vector<Recommended> Recommendeds;
};

// A level plays with this item at this grade whatever the player bought (a tutorial level that needs a
// known kitchen).
struct ForcedUpgrade {
    std::shared_ptr<const ::Zuzuvidi::UpgradeShopItem> upgradeShopItem;
    int forcedGrade = 0;
};

struct LevelUpgradesPreset {
    std::vector<ForcedUpgrade> ForcedUpgrades;
};

struct UpgradeCatalogue {
    UpgradeShopItems items;
    UpgradesList shop;
    RecommendedUpgrades recommended;
    // By zero-based level index; a level with no entry forces nothing.
    std::map<int, LevelUpgradesPreset> presets;
};

// The whole file, checked: shop items exist, are sold (every shop table filled) and belong to `restNum`;
// recommendations and presets name existing items and grades 0..MaxLvl. Nothing when any error was found.
std::optional<UpgradeCatalogue> LoadUpgradeCatalogue(std::string_view text, const std::string& address,
                                                     int restNum, Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
