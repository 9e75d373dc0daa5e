/*
 * Builds a table holding one integer limit per currency, either all at the int maximum or read
 * from JSON. LoadFrom fetches the text and passes it to Load, which checks the outer shape, then
 * the names, then the values. The caller gets a complete table or nothing, never a partly filled
 * one.
 */
#include "progress/resources/ResourceLimits.h"

#include <limits>

#include "common/ConfigReader.h"
#include "engine/content/ContentLoader.h"

namespace Zuzuvidi {

ResourceLimits ResourceLimits::Unlimited() {
    ResourceLimits limits;
    for (Resource resource : AllValues<Resource>()) {
        // No int amount can exceed this value, so comparisons need no special case, but adding to
        // it would overflow.
        limits.Limits.SetValue(resource, std::numeric_limits<int>::max());
    }
    return limits;
}

std::optional<ResourceLimits> ResourceLimits::Load(std::string_view text, const std::string& address,
                                                   Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const std::optional<Json> document = reader.Parse(text);
    if (!document) {
        return std::nullopt;
    }
    if (!reader.ExpectObject(*document, "", {"limits"})) {
        return std::nullopt;
    }
    const auto found = document->find("limits");
    if (found == document->end()) {
        reader.Error("limits", "required field is missing");
        return std::nullopt;
    }
    if (!found->is_object()) {
        reader.Error("limits", "expected an object of currency limits, got " + DescribeJson(*found));
        return std::nullopt;
    }
    // Comparing with this count at the end lets both loops finish and report all their problems
    // before the load fails.
    const std::size_t before = reader.ErrorCount();
    for (const auto& [name, value] : found->items()) {
        // Without this check a misspelt extra name would pass unnoticed, as the loop below looks
        // up known currencies only.
        if (!ParseEnum<Resource>(name)) {
            reader.Error(FieldPath("limits", name), "is not a currency (Glimbleberry or Sugar)");
        }
    }
    ResourceLimits limits;
    for (Resource resource : AllValues<Resource>()) {
        const std::string name(EnumName(resource));
        int limit = 0;
        if (reader.RequiredField(*found, "limits", name, limit)) {
            reader.NotNegative(FieldPath("limits", name), limit);
        }
        // A failed field may store a placeholder 0 here, but the error count check then discards
        // the whole table.
        limits.Limits.SetValue(resource, limit);
    }
    if (reader.ErrorCount() != before) {
        return std::nullopt;
    }
    return limits;
}

std::optional<ResourceLimits> ResourceLimits::LoadFrom(const Engine::ContentLoader& loader,
                                                       Engine::ContentErrors& errors) {
    const std::optional<std::string> text = loader.LoadTextNow(Address, errors);
    if (!text) {
        return std::nullopt;
    }
    return Load(*text, Address, errors);
}

}  // namespace Zuzuvidi
