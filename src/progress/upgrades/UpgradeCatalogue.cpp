/*
 * Reads an upgrades document into one UpgradeCatalogue and checks the references between its
 * sections. LoadUpgradeCatalogue reads the items first, because the shop, the recommendations and
 * the presets name items and are resolved against that list to shared pointers. The section
 * readers report faults to the same ConfigReader and carry on with the next entry, so one run can
 * collect many of them. Whether the result is usable is decided at the end from the error count,
 * which is why a reader may return partly filled data after a fault.
 */
#include "progress/upgrades/UpgradeCatalogue.h"

#include <set>

#include "common/ConfigReader.h"

namespace Zuzuvidi {

namespace {

// The item named at `path`, or null (with an error) when there is none.
std::shared_ptr<const UpgradeShopItem> NamedItem(ConfigReader& reader, const Json& object,
                                                 const std::string& path, const UpgradeShopItems& items) {
    std::string name;
    if (!reader.RequiredField(object, path, "item", name)) {
        return nullptr;
    }
    auto item = FindUpgradeShopItem(items, name);
    if (!item) {
        reader.Error(FieldPath(path, "item"), "no upgrade item named '" + name + "'");
    }
    return item;
}

// Both ends of the range are allowed, since a grade is a level and not the index of a purchase. A
// grade out of range is left in `grade`; the callers here ignore the result and rely on the
// recorded error to reject the catalogue.
bool ReadGrade(ConfigReader& reader, const Json& object, const std::string& path, int& grade) {
    if (!reader.RequiredField(object, path, "grade", grade)) {
        return false;
    }
    if (grade < 0 || grade > UpgradeShopItem::MaxLvl) {
        reader.Error(FieldPath(path, "grade"), "is " + std::to_string(grade) + "; an upgrade level is 0 to " +
                                                   std::to_string(UpgradeShopItem::MaxLvl));
        return false;
    }
    return true;
}

// The list under `key`, or null when it is absent; an error when it is not a list.
const Json* ListField(ConfigReader& reader, const Json& document, const std::string& key) {
    // Absence is allowed and leaves no error. A value of the wrong type gives the same null, so
    // callers treat both as an empty section and the recorded error makes the difference later.
    const auto it = document.find(key);
    if (it == document.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        reader.Error(key, "expected a list, got " + DescribeJson(*it));
        return nullptr;
    }
    return &*it;
}

UpgradesList ReadShop(ConfigReader& reader, const Json& document, const UpgradeShopItems& items,
                      int restNum) {
    UpgradeShopItems shop;
    const Json* list = ListField(reader, document, "shop");
    if (list == nullptr) {
        return {};
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = IndexPath("shop", i);
        std::string name;
        if (!ReadJson(reader, (*list)[i], path, name)) {
            continue;
        }
        // The checks form one chain, so an entry gets at most one error, the first that applies.
        // The name enters `seen` before the sold and restaurant checks: an unsold item listed
        // twice is reported first as not sold and then as a duplicate.
        auto item = FindUpgradeShopItem(items, name);
        if (!item) {
            reader.Error(path, "no upgrade item named '" + name + "'");
        } else if (!seen.insert(name).second) {
            reader.Error(path, "'" + name + "' is in the shop twice");
        } else if (!item->IsSold()) {
            reader.Error(
                path, "'" + name + "' has no icons, price, deliveryTime and fastDeliveryPrices to be sold");
        } else if (item->RestarauntNum() != restNum) {
            reader.Error(path, "'" + name + "' belongs to restaurant " +
                                   std::to_string(item->RestarauntNum()) + ", not " +
                                   std::to_string(restNum));
        } else {
            shop.push_back(std::move(item));
        }
    }
    return UpgradesList(std::move(shop));
}

RecommendedUpgrades ReadRecommended(ConfigReader& reader, const Json& document,
                                    const UpgradeShopItems& items) {
    RecommendedUpgrades out;
    const Json* list = ListField(reader, document, "recommended");
    if (list == nullptr) {
        return out;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = IndexPath("recommended", i);
        const Json& entry = (*list)[i];
        if (!reader.ExpectObject(entry, path, {"name", "level", "item", "grade"})) {
            continue;
        }
        Recommended recommended;
        // The name is an optional label, while level, item and grade are required.
        reader.Field(entry, path, "name", recommended.Name);
        if (reader.RequiredField(entry, path, "level", recommended.Level)) {
            reader.AtLeast(FieldPath(path, "level"), recommended.Level, 1);
        }
        recommended.Item = NamedItem(reader, entry, path, items);
        ReadGrade(reader, entry, path, recommended.GradeLevel);
        // Added even after a fault, when Item may be null; such a list does not leave
        // LoadUpgradeCatalogue, because the error rejects it.
        out.Recommendeds.push_back(std::move(recommended));
    }
    return out;
}

std::map<int, LevelUpgradesPreset> ReadPresets(ConfigReader& reader, const Json& document,
                                               const UpgradeShopItems& items) {
    std::map<int, LevelUpgradesPreset> presets;
    const Json* list = ListField(reader, document, "levelPresets");
    if (list == nullptr) {
        return presets;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = IndexPath("levelPresets", i);
        const Json& entry = (*list)[i];
        if (!reader.ExpectObject(entry, path, {"level", "forced"})) {
            continue;
        }
        int level = 0;
        // An entry without a usable level is dropped here, so the key level - 1 below cannot be
        // negative.
        if (!reader.RequiredField(entry, path, "level", level) ||
            !reader.AtLeast(FieldPath(path, "level"), level, 1)) {
            continue;
        }
        // Level 4 in the file is stored under key 3. The first preset of a level is kept and a
        // later one is an error.
        if (presets.contains(level - 1)) {
            reader.Error(FieldPath(path, "level"),
                         "level " + std::to_string(level) + " has a preset already");
            continue;
        }
        LevelUpgradesPreset preset;
        const auto forced = entry.find("forced");
        // Unlike the optional sections, a preset must have its list, though the list may be empty.
        if (forced == entry.end() || !forced->is_array()) {
            reader.Error(FieldPath(path, "forced"), "expected a list of {item, grade}");
            continue;
        }
        for (std::size_t f = 0; f < forced->size(); ++f) {
            const std::string forcedPath = IndexPath(FieldPath(path, "forced"), f);
            const Json& pair = (*forced)[f];
            if (!reader.ExpectObject(pair, forcedPath, {"item", "grade"})) {
                continue;
            }
            ForcedUpgrade upgrade;
            upgrade.upgradeShopItem = NamedItem(reader, pair, forcedPath, items);
            ReadGrade(reader, pair, forcedPath, upgrade.forcedGrade);
            preset.ForcedUpgrades.push_back(std::move(upgrade));
        }
        // Stored last, so an entry given up because of its "forced" list does not occupy the
        // level, and a later entry for the same level is not called a duplicate.
        presets.emplace(level - 1, std::move(preset));
    }
    return presets;
}

}  // namespace

std::optional<UpgradeCatalogue> LoadUpgradeCatalogue(std::string_view text, const std::string& address,
                                                     int restNum, Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    // Errors are counted from here, so the final comparison covers the items and all three
    // sections.
    const std::size_t before = reader.ErrorCount();
    auto items = ReadUpgradeShopItems(reader, *document);
    if (!items) {
        return std::nullopt;
    }
    UpgradeCatalogue catalogue;
    catalogue.shop = ReadShop(reader, *document, *items, restNum);
    catalogue.recommended = ReadRecommended(reader, *document, *items);
    catalogue.presets = ReadPresets(reader, *document, *items);
    // Moved last, because the readers above still look names up in the list. The pointers they
    // stored share ownership of the same items, so they stay valid after the move.
    catalogue.items = std::move(*items);
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return catalogue;
}

}  // namespace Zuzuvidi
