/*
 * Holds the data of an upgradable item and reads it from JSON with its checks.
 * ReadUpgradeShopItems goes through the "items" list and has ReadJson build each item; that
 * collects the fields in an Init, compares the grade tables with each other, leaves the shop's
 * fields to ReadShopFields and moves the Init into the item. Faults go to the shared ConfigReader,
 * and success is judged by whether its error count has grown, so reading continues past a fault to
 * find more. A list with any error is not returned.
 */
#include "progress/upgrades/UpgradeShopItem.h"

#include <algorithm>
#include <set>

#include "common/ContentLimits.h"
#include "common/EnumTraits.h"
#include "engine/Log.h"

namespace Zuzuvidi {

int Property::GetValue(int grade) const {
    // Must come first: with no entries `last` would be -1, and clamp is undefined when its upper
    // bound lies below the lower one.
    if (_grades.empty()) {
        Engine::Log::Error(Engine::Log::Cat("Upgrades: grade ", grade, " asked of an empty table"));
        return 0;
    }
    const int last = static_cast<int>(_grades.size()) - 1;
    if (grade < 0 || grade > last) {
        // In a table of three entries, grade 5 uses entry 2 and grade -1 uses entry 0; the error
        // is logged, but the caller still gets a number.
        const int used = std::clamp(grade, 0, last);
        Engine::Log::Error(Engine::Log::Cat("Upgrades: grade ", grade, " outside the table of ",
                                            _grades.size(), " entries, using ", used));
        return _grades[static_cast<std::size_t>(used)];
    }
    return _grades[static_cast<std::size_t>(grade)];
}

// Init is taken by value and its strings and tables are moved on, so a caller that moves its Init
// in hands them over without copying.
UpgradeShopItem::UpgradeShopItem(Init init)
    : Speed(std::move(init.Speed)),
      Cargo(std::move(init.Cargo)),
      Cost(std::move(init.Cost)),
      _name(std::move(init.Name)),
      _restarauntNum(init.RestarauntNum),
      _upgradeType(init.UpgradeType),
      _foodType(init.FoodType),
      _icons(std::move(init.Icons)),
      _unlockAfterLvl(init.UnlockAfterLvl),
      _deliveryTime(std::move(init.DeliveryTime)),
      _fastDeliveryPrices(std::move(init.FastDeliveryPrices)),
      _price(std::move(init.Price)),
      _recommendLevels(std::move(init.RecommendLevels)) {}

bool UpgradeShopItem::IsSold() const {
    // Icons are needed per level, the other tables per purchase, which is one fewer. If MaxLvl is
    // 2, that makes three icons but two prices, delivery times and fast delivery prices.
    constexpr std::size_t purchases = MaxLvl;
    return _icons.size() > purchases && _price.size() >= purchases && _deliveryTime.size() >= purchases &&
           _fastDeliveryPrices.size() >= purchases;
}

std::string UpgradeShopItem::NoteName() const {
    // Item "Grill" of restaurant 1 gives "Grill1". Delivery notes are stored and found under this
    // text, so changing a name or the format cuts running deliveries off from their item.
    return _name + std::to_string(_restarauntNum);
}

std::shared_ptr<const UpgradeShopItem> FindUpgradeShopItem(const UpgradeShopItems& items,
                                                           std::string_view name) {
    for (const auto& item : items) {
        // Null entries are skipped, and the first item with the name is returned.
        if (item && item->Name() == name) {
            return item;
        }
    }
    return nullptr;
}

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Property& out) {
    std::vector<int> grades;
    bool ok = ReadJson(reader, value, path, grades);
    for (std::size_t i = 0; i < grades.size(); ++i) {
        // The check stands before `&& ok`, so every negative grade is reported and not just the
        // first.
        ok = reader.NotNegative(IndexPath(path, i), grades[i]) && ok;
    }
    // Set even after a fault, so the result must be checked before the table is used.
    out = Property(std::move(grades));
    return ok;
}

namespace {

// What the shop sells: all or nothing, so an item is either sold in full or not in the shop at all.
void ReadShopFields(ConfigReader& reader, const Json& value, const std::string& path,
                    UpgradeShopItem::Init& init) {
    // The unlock and recommended levels stand outside the all-or-nothing rule: an item that gives
    // just these is not treated as sold.
    if (reader.Field(value, path, "unlockAfterLvl", init.UnlockAfterLvl)) {
        reader.AtLeast(FieldPath(path, "unlockAfterLvl"), init.UnlockAfterLvl, 0);
    }
    reader.Field(value, path, "recommendLevels", init.RecommendLevels);
    reader.Field(value, path, "icons", init.Icons);
    for (std::size_t i = 0; i < init.Icons.size(); ++i) {
        reader.NotEmpty(IndexPath(FieldPath(path, "icons"), i), init.Icons[i]);
    }
    reader.Field(value, path, "price", init.Price);
    reader.Field(value, path, "deliveryTime", init.DeliveryTime);
    reader.Field(value, path, "fastDeliveryPrices", init.FastDeliveryPrices);
    // The presence of a key decides, not its content. An item with nothing but an empty "price"
    // list counts as sold and is told that all four lists are too short.
    const bool sold = value.contains("icons") || value.contains("price") || value.contains("deliveryTime") ||
                      value.contains("fastDeliveryPrices");
    if (!sold) {
        return;
    }
    constexpr std::size_t purchases = UpgradeShopItem::MaxLvl;
    constexpr std::size_t levels = UpgradeShopItem::MaxLvl + 1;
    if (init.Icons.size() < levels) {
        reader.Error(FieldPath(path, "icons"), "has " + std::to_string(init.Icons.size()) +
                                                   " entries; one per upgrade level needs " +
                                                   std::to_string(levels));
    }
    for (auto [key, length] :
         {std::pair{"price", init.Price.size()}, std::pair{"deliveryTime", init.DeliveryTime.size()},
          std::pair{"fastDeliveryPrices", init.FastDeliveryPrices.size()}}) {
        // A minimum: longer lists are accepted, and their extra entries are still checked below.
        if (length < purchases) {
            reader.Error(FieldPath(path, key), "has " + std::to_string(length) +
                                                   " entries; one per purchase (level 0 and 1) needs " +
                                                   std::to_string(purchases));
        }
    }
    for (std::size_t i = 0; i < init.DeliveryTime.size(); ++i) {
        const std::string timePath = IndexPath(FieldPath(path, "deliveryTime"), i);
        // The upper bound is tested once the value is known not to be negative, so a bad time gets
        // one error.
        if (reader.NotNegative(timePath, init.DeliveryTime[i])) {
            reader.AtMost(timePath, init.DeliveryTime[i], ContentLimits::MaxDeliverySeconds, "seconds");
        }
    }
    for (auto [key, prices] :
         {std::pair{"price", &init.Price}, std::pair{"fastDeliveryPrices", &init.FastDeliveryPrices}}) {
        for (std::size_t i = 0; i < prices->size(); ++i) {
            const ResourcePrice& price = (*prices)[i];
            const std::string pricePath = IndexPath(FieldPath(path, key), i);
            // A price must name every currency, with 0 for those it does not cost. The count is
            // checked first, so the loop below asks for amounts only of complete prices.
            if (price.Length() != EnumCount<Resource>) {
                reader.Error(pricePath, "names " + std::to_string(price.Length()) + " currencies; expected " +
                                            std::to_string(EnumCount<Resource>));
                continue;
            }
            // A negative price would pass the wallet's check for enough currency and add to the
            // amount when spent.
            for (Resource resource : AllValues<Resource>()) {
                reader.NotNegative(FieldPath(pricePath, EnumName(resource)), price.GetValue(resource));
            }
        }
    }
}

}  // namespace

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, UpgradeShopItem& out) {
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(
            value, path,
            {"name", "restaurant", "upgradeType", "foodType", "icons", "unlockAfterLvl", "price",
             "deliveryTime", "fastDeliveryPrices", "recommendLevels", "speed", "cargo", "cost"})) {
        return false;
    }
    UpgradeShopItem::Init init;
    if (reader.RequiredField(value, path, "name", init.Name)) {
        reader.NotEmpty(FieldPath(path, "name"), init.Name);
    }
    if (reader.Field(value, path, "restaurant", init.RestarauntNum)) {
        reader.AtLeast(FieldPath(path, "restaurant"), init.RestarauntNum, 1);
    }
    reader.Field(value, path, "upgradeType", init.UpgradeType);
    reader.Field(value, path, "foodType", init.FoodType);
    // Equal means both or neither; an item must set exactly one, as the one level it raises
    // belongs to either a station or a food component.
    if (init.UpgradeType.Enabled() == init.FoodType.Enabled()) {
        reader.Error(path, init.UpgradeType.Enabled()
                               ? "sets both upgradeType and foodType; an item raises one"
                               : "sets neither upgradeType nor foodType");
    }

    // Every table the item has is indexed by the same upgrade level, 0..MaxLvl.
    constexpr std::size_t levels = UpgradeShopItem::MaxLvl + 1;
    // The first table that is long enough sets the length the others must match. A table that is
    // too short does not set it: if three entries are needed and speed has 2, cargo 4 and cost 4,
    // the one error is for speed.
    std::optional<std::size_t> tableLength;
    std::string firstTable;
    for (auto [key, table] :
         {std::pair{"speed", &init.Speed}, std::pair{"cargo", &init.Cargo}, std::pair{"cost", &init.Cost}}) {
        // Each of the three tables is optional.
        if (!reader.Field(value, path, key, *table) || !table->Enabled()) {
            continue;
        }
        const std::size_t length = table->Value().Grades().size();
        const std::string tablePath = FieldPath(path, key);
        // Speed entries are durations, so they get the reader's check for seconds as well.
        if (table == &init.Speed) {
            for (std::size_t i = 0; i < length; ++i) {
                reader.Seconds(IndexPath(tablePath, i), table->Value().Grades()[i]);
            }
        }
        if (length < levels) {
            reader.Error(tablePath, "has " + std::to_string(length) +
                                        " entries; one per upgrade level needs " + std::to_string(levels));
        } else if (tableLength && *tableLength != length) {
            reader.Error(tablePath, "has " + std::to_string(length) + " entries but " + firstTable + " has " +
                                        std::to_string(*tableLength));
        } else if (!tableLength) {
            tableLength = length;
            firstTable = key;
        }
    }
    ReadShopFields(reader, value, path, init);
    // Filled in even when there were faults, because ReadUpgradeShopItems needs the name for its
    // duplicate check.
    out = UpgradeShopItem(std::move(init));
    // Most results of the field reads above are ignored; an error recorded since the start of this
    // call makes the item fail.
    return reader.ErrorCount() == before;
}

std::optional<UpgradeShopItems> ReadUpgradeShopItems(ConfigReader& reader, const Json& document) {
    const std::size_t before = reader.ErrorCount();
    // The other sections are allowed here so that the same document can go on to the catalogue's
    // readers; they are not looked at.
    if (!reader.ExpectObject(document, "", {"items", "shop", "recommended", "levelPresets"})) {
        return std::nullopt;
    }
    UpgradeShopItems items;
    std::set<std::string> names;
    // The list itself is required, but it may be empty.
    const auto it = document.find("items");
    if (it == document.end()) {
        reader.Error("items", "required field is missing");
    } else if (!it->is_array()) {
        reader.Error("items", "expected a list, got " + DescribeJson(*it));
    } else {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string path = IndexPath("items", i);
            auto item = std::make_shared<UpgradeShopItem>();
            const bool read = ReadJson(reader, (*it)[i], path, *item);
            // Names are keys of deliveries and analytics, so they are checked even on an item with other
            // faults.
            if (!item->Name().empty() && !names.insert(item->Name()).second) {
                // The first item keeps the name, and the later one is left out.
                reader.Error(FieldPath(path, "name"), "another item is already named '" + item->Name() + "'");
                continue;
            }
            if (read) {
                items.push_back(std::move(item));
            }
        }
    }
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return items;
}

std::optional<UpgradeShopItems> LoadUpgradeShopItems(std::string_view text, const std::string& address,
                                                     Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    // Only the items are read on this path; the contents of the shop, recommendation and preset
    // sections go unchecked.
    return ReadUpgradeShopItems(reader, *document);
}

}  // namespace Zuzuvidi
