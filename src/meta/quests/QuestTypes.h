#pragma once
// The kinds of daily quest and of their rewards. Content names them by value name, the store by index.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumTraits.h"

namespace Zuzuvidi {

enum class QuestType : std::int32_t {
    MakeFirstDish,                   // dishes whose name holds "MainDish" delivered to clients
    MakeDrink,                       // dishes whose name holds "Drink"
    MakeSecondDish,                  // dishes whose name holds "SecondDish"
    CompleteLevelsWithoutLosing,     // levels won without losing first (no continue)
    CompleteLevelsWithoutBurning,    // levels won with no dish burnt
    CompleteLevelsWithoutBoosters,   // levels won with no pre-game booster
    CompleteLevelsWithoutUpsetting,  // levels won with no client leaving unserved
    EarnBerries,                     // Glimbleberries paid by won levels
    UpgradeTheFoodTruck,             // kitchen upgrades bought
};

enum class RewardType : std::int32_t {
    Berries,
    RavavudOzivizs,  // the cake booster
    BurnProtection,
    BerriesMultiplier,
};

template <>
struct EnumTraits<QuestType> {
    static constexpr std::string_view TypeName = "QuestType";
    static constexpr std::array<std::string_view, 9> Names = {
        "MakeFirstDish",
        "MakeDrink",
        "MakeSecondDish",
        "CompleteLevelsWithoutLosing",
        "CompleteLevelsWithoutBurning",
        "CompleteLevelsWithoutBoosters",
        "CompleteLevelsWithoutUpsetting",
        "EarnBerries",
        "UpgradeTheFoodTruck",
    };
};

template <>
struct EnumTraits<RewardType> {
    static constexpr std::string_view TypeName = "RewardType";
    static constexpr std::array<std::string_view, 4> Names = {"Berries", "RavavudOzivizs", "BurnProtection",
                                                              "BerriesMultiplier"};
};

}  // namespace Zuzuvidi
