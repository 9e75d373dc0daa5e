#pragma once
// The highest amount an addition may bring each currency to. Content: economy/resources.json,
//   {"limits": {"Glimbleberry": 99999, "Sugar": 9999}}
// Every currency must be listed with a whole number of at least 0; unknown currencies and members are errors.

#include <optional>
#include <string>
#include <string_view>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/ContentErrors.h"

namespace Engine {
class ContentLoader;
}

namespace Zuzuvidi {

struct ResourceLimits {
    static constexpr const char* Address = "economy/resources.json";

    EnumedArray<int, Resource> Limits = EnumedArray<int, Resource>::Create();

    // The largest int for every currency (used only when no content was given).
    static ResourceLimits Unlimited();
    // Reads the content text; nothing (and every fault in `errors`) when it is not valid.
    static std::optional<ResourceLimits> Load(std::string_view text, const std::string& address,
                                              Engine::ContentErrors& errors);
    // Reads economy/resources.json through the content loader.
    static std::optional<ResourceLimits> LoadFrom(const Engine::ContentLoader& loader,
                                                  Engine::ContentErrors& errors);
};

}  // namespace Zuzuvidi
