/*
 * Reads a menu document in two stages. Dishes and components are first read on their own, with
 * upgrades still held as names; then ResolveComponent links those names to the catalogue, and
 * dishes are compared with each other. Problems are collected in the ConfigReader instead of
 * stopping the work, and functions compare its error count with the count at their start to learn
 * whether they added any. A menu is built only if that count has not moved.
 */
#include "level/config/FoodMenuScriptable.h"

#include <map>

namespace Zuzuvidi {
namespace {

// A component as written in the file: the upgrade entry is still a name, resolved against the catalogue.
struct ComponentEntry {
    std::string Name;
    // Unset means the component has no upgrade entry, which is allowed; it then has no price
    // table.
    std::optional<std::string> Upgrade;
    std::vector<std::string> Icons;
    Optional<std::vector<std::string>> BonusIcons;
};

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, ComponentEntry& out) {
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(value, path, {"name", "upgrade", "icons", "bonusIcons"})) {
        return false;
    }
    reader.Field(value, path, "name", out.Name);
    // An empty name is reported here and leaves Upgrade unset, so ResolveComponent doesn't report
    // the same entry a second time as an unknown item.
    if (value.contains("upgrade")) {
        std::string upgrade;
        if (reader.Field(value, path, "upgrade", upgrade) &&
            reader.NotEmpty(FieldPath(path, "upgrade"), upgrade)) {
            out.Upgrade = std::move(upgrade);
        }
    }
    reader.Field(value, path, "icons", out.Icons);
    reader.Field(value, path, "bonusIcons", out.BonusIcons);
    // Comparing with the earlier count, not with zero, keeps errors from other parts of the
    // document from failing this entry.
    return reader.ErrorCount() == before;
}

std::string ComponentText(FoodComponentEnum component) {
    return std::string(EnumName(component)) + " (" + std::to_string(ToIndex(component)) + ")";
}

std::string ComponentsText(const std::vector<FoodComponentEnum>& components) {
    std::string text = "[";
    for (std::size_t i = 0; i < components.size(); ++i) {
        text += (i ? ", " : "") + std::string(EnumName(components[i]));
    }
    return text + "]";
}

// Links each component to its upgrade entry and checks what pricing and the icon per level rely on.
FoodComponent ResolveComponent(ConfigReader& reader, const std::string& path, FoodComponentEnum component,
                               ComponentEntry entry, const UpgradeShopItems& upgrades) {
    std::shared_ptr<const UpgradeShopItem> item;
    // The checks on the item and on the number of icons apply only to components that name an
    // upgrade; without one, a short or empty icon list passes.
    if (entry.Upgrade) {
        item = FindUpgradeShopItem(upgrades, *entry.Upgrade);
        const std::string upgradePath = FieldPath(path, "upgrade");
        if (!item) {
            reader.Error(upgradePath, "unknown upgrade item '" + *entry.Upgrade + "'");
        } else {
            // The item must raise this very component. Otherwise its price table and levels would
            // belong to a station or to another ingredient.
            if (!item->FoodType().Enabled()) {
                reader.Error(upgradePath,
                             "upgrade item '" + item->Name() + "' raises a station, not a food component");
            } else if (item->FoodType().Value() != component) {
                reader.Error(upgradePath, "upgrade item '" + item->Name() + "' raises " +
                                              std::string(EnumName(item->FoodType().Value())) + ", not " +
                                              std::string(EnumName(component)));
            }
            if (!item->Cost.Enabled()) {
                reader.Error(upgradePath,
                             "upgrade item '" + item->Name() + "' has no cost table to price it");
            }
            // Levels run from 0 to MaxLvl inclusive, hence the extra one: a MaxLvl of 3 would need
            // four icons, and three would be reported.
            constexpr std::size_t levels = UpgradeShopItem::MaxLvl + 1;
            if (entry.Icons.size() < levels) {
                reader.Error(FieldPath(path, "icons"), "has " + std::to_string(entry.Icons.size()) +
                                                           " icons; one per upgrade level needs " +
                                                           std::to_string(levels));
            }
        }
    }
    // A component without a name falls back to its enum name, so the finished menu has a name for
    // each component.
    if (entry.Name.empty()) {
        entry.Name = std::string(EnumName(component));
    }
    // After an unknown upgrade name the item is still null here. The component is built anyway so
    // that the remaining checks can go on; the reported error keeps the menu from being returned.
    return FoodComponent(std::move(entry.Name), std::move(item), std::move(entry.Icons),
                         std::move(entry.BonusIcons));
}

}  // namespace

bool ReadJson(ConfigReader& reader, const Json& value, const std::string& path, Dish& out) {
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(value, path,
                             {"name", "components", "rawSprite", "cookedSprite", "burntSprite"})) {
        return false;
    }
    std::string name;
    std::vector<FoodComponentEnum> components;
    std::string rawSprite;
    std::string cookedSprite;
    std::string burntSprite;
    reader.Field(value, path, "name", name);
    const std::string componentsPath = FieldPath(path, "components");
    // The list is checked only if it could be read, so a missing or mistyped one isn't also
    // reported as empty.
    if (reader.RequiredField(value, path, "components", components)) {
        if (components.empty()) {
            reader.Error(componentsPath, "a dish needs at least one component");
        }
        // Slots compare their sorted components with this list, so it must be sorted too.
        for (std::size_t i = 1; i < components.size(); ++i) {
            // Only a descending step is an error, so equal neighbours pass: values 1, 1, 2 are
            // accepted, while 1, 3, 2 is reported at the pair 3 and 2.
            if (components[i] < components[i - 1]) {
                reader.Error(componentsPath, "not in ascending order: " + ComponentText(components[i - 1]) +
                                                 " before " + ComponentText(components[i]));
                // One report per dish is enough, as a single misplaced component could cause
                // several.
                break;
            }
        }
    }
    reader.Field(value, path, "rawSprite", rawSprite);
    reader.Field(value, path, "cookedSprite", cookedSprite);
    reader.Field(value, path, "burntSprite", burntSprite);
    // The dish is filled in even after field errors, so callers must go by the return value and
    // not by the contents of out.
    out = Dish(std::move(name), std::move(components), std::move(rawSprite), std::move(cookedSprite),
               std::move(burntSprite));
    return reader.ErrorCount() == before;
}

std::optional<FoodMenuScriptable> ReadFoodMenu(ConfigReader& reader, const Json& document,
                                               const UpgradeShopItems& upgrades) {
    const std::size_t before = reader.ErrorCount();
    if (!reader.ExpectObject(document, "", {"dishes", "components"})) {
        return std::nullopt;
    }
    auto dishes = EnumedArray<Dish, DishEnum>::Create();
    auto entries = EnumedArray<ComponentEntry, FoodComponentEnum>::Create();
    // What could be read is checked further even when some entries were wrong, so one pass reports
    // everything.
    reader.RequiredField(document, "", "dishes", dishes);
    reader.RequiredField(document, "", "components", entries);

    auto components = EnumedArray<FoodComponent, FoodComponentEnum>::Create();
    // Goes through the declared components rather than the keys of the file, so each enum value
    // gets an entry.
    for (FoodComponentEnum component : AllValues<FoodComponentEnum>()) {
        components.SetValue(component, ResolveComponent(reader, FieldPath("components", EnumName(component)),
                                                        component, entries.GetValue(component), upgrades));
    }
    {
        // Two dishes of the same components could not be told apart in a slot.
        std::map<std::vector<FoodComponentEnum>, DishEnum> byComponents;
        for (DishEnum dishEnum : AllValues<DishEnum>()) {
            Dish& dish = dishes.GetValue(dishEnum);
            if (dish.Name.empty()) {
                dish.Name = std::string(EnumName(dishEnum));
            }
            // Dishes without components are skipped, or two of them would be reported as
            // duplicates of each other.
            if (!dish.IsOnMenu()) {
                continue;
            }
            // The list itself is the key, and emplace keeps the first dish that used it. If three
            // dishes share one list, the second and the third are both reported against the first.
            // Ascending order matters here too: the same components in another order would make a
            // different key.
            const auto [it, added] = byComponents.emplace(dish.FoodComponents, dishEnum);
            if (!added) {
                reader.Error(FieldPath(FieldPath("dishes", EnumName(dishEnum)), "components"),
                             "same components " + ComponentsText(dish.FoodComponents) + " as " +
                                 std::string(EnumName(it->second)));
            }
        }
    }
    // Checked once at the end, after both stages have had their chance to report.
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return FoodMenuScriptable(std::move(dishes), std::move(components));
}

std::optional<FoodMenuScriptable> LoadFoodMenu(std::string_view text, const std::string& address,
                                               const UpgradeShopItems& upgrades,
                                               Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    // Text that doesn't parse leaves no document to check, so loading ends here.
    if (!document) {
        return std::nullopt;
    }
    return ReadFoodMenu(reader, *document, upgrades);
}

}  // namespace Zuzuvidi
