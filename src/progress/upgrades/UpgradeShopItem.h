#pragma once
// One kitchen upgrade of the catalogue: it raises one station (an UpgradeEnum) or one food component of one
// restaurant through levels 0 to MaxLvl. The level reads its per-level tables: Speed (cooking time of the
// station's slots, whole seconds), Cargo (usable slots of the station) and Cost (selling price of the food
// component). The shop reads the rest: an icon per level, the levels won that unlock it, and per purchase
// (index L raises level L to L + 1) its price, its delivery time and the price of finishing that delivery at
// once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ConfigReader.h"
#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/ContentErrors.h"

namespace Zuzuvidi {

// A per-level table of whole numbers, one entry per upgrade level.
class Property {
public:
    Property() : _grades(3, 0) {}
    explicit Property(std::vector<int> grades) : _grades(std::move(grades)) {}

    const std::vector<int>& Grades() const { return _grades; }
    // Entry `grade`. A grade outside the table (a damaged saved level) is logged and the nearest entry is
    // used, so the kitchen keeps working; an empty table gives 0.
    int GetValue(int grade) const;

    friend bool operator==(const Property&, const Property&) = default;

private:
    std::vector<int> _grades;
};

// An amount of each currency.
using ResourcePrice = EnumedArray<int, Resource>;

class UpgradeShopItem {
public:
    static constexpr int MaxLvl = 2;

    struct Init {
        std::string Name{};
        int RestarauntNum = 1;
        Optional<UpgradeEnum> UpgradeType{};
        Optional<FoodComponentEnum> FoodType{};
        std::vector<std::string> Icons{};
        int UnlockAfterLvl = 0;
        std::vector<int> DeliveryTime{};
        std::vector<ResourcePrice> FastDeliveryPrices{};
        std::vector<ResourcePrice> Price{};
        std::vector<int> RecommendLevels{};
        Optional<Property> Speed{};
        Optional<Property> Cargo{};
        Optional<Property> Cost{};
    };

    UpgradeShopItem() = default;
    explicit UpgradeShopItem(Init init);

    // The asset name: identifies the item in keys ("Grill" + restaurant number) and in analytics.
    const std::string& Name() const { return _name; }
    int RestarauntNum() const { return _restarauntNum; }
    const Optional<UpgradeEnum>& UpgradeType() const { return _upgradeType; }
    const Optional<FoodComponentEnum>& FoodType() const { return _foodType; }
    // Art names, one per level (index = level); empty for an item the shop does not sell.
    const std::vector<std::string>& Icons() const { return _icons; }
    int UnlockAfterLvl() const { return _unlockAfterLvl; }
    // Seconds the purchase from level L takes to arrive, at index L; 0: at once.
    const std::vector<int>& DeliveryTime() const { return _deliveryTime; }
    const std::vector<ResourcePrice>& FastDeliveryPrices() const { return _fastDeliveryPrices; }
    const std::vector<ResourcePrice>& Price() const { return _price; }
    const std::vector<int>& RecommendLevels() const { return _recommendLevels; }
    void AddRecommendedLevel(int level) { _recommendLevels.push_back(level); }
    void ClearRecommendations() { _recommendLevels = {}; }

    // True when the shop can sell it: a price, a delivery time and a fast-delivery price for every purchase
    // and an icon for every level.
    bool IsSold() const;
    // The name of its delivery notes: the asset name and the restaurant number ("Grill2").
    std::string NoteName() const;

    Optional<Property> Speed;
    Optional<Property> Cargo;
    Optional<Property> Cost;

private:
    std::string _name;
    int _restarauntNum = 1;
    Optional<UpgradeEnum> _upgradeType;
    Optional<FoodComponentEnum> _foodType;
    std::vector<std::string> _icons;
    int _unlockAfterLvl = 0;
    std::vector<int> _deliveryTime;
    std::vector<ResourcePrice> _fastDeliveryPrices;
    std::vector<ResourcePrice> _price;
    std::vector<int> _recommendLevels;
};

// A restaurant's catalogue as loaded; food components and stations refer to its items by name.
using UpgradeShopItems = std::vector<std::shared_ptr<const UpgradeShopItem>>;

// The item with this name, or null.
std::shared_ptr<const UpgradeShopItem> FindUpgradeShopItem(const UpgradeShopItems& items,
                                                           std::string_view name);

// A table: a list of non-negative whole numbers.
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Property& out);
// One item object, validated on its own (see docs/content-format.md).
bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, UpgradeShopItem& out);

// The "items" list of an upgrades file. Item names must be unique. Nothing when any error was found; every
// error goes to `errors`.
std::optional<UpgradeShopItems> ReadUpgradeShopItems(ConfigReader& reader, const Json& document);
std::optional<UpgradeShopItems> LoadUpgradeShopItems(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
