/*
 * Defines the enums that the achievement list, its rows and the claim share, and gives each a
 * table of names through EnumTraits. Only matching order ties a table to its enum, so an
 * enumerator that is added, moved or removed needs the same change at the same place in Names.
 */
#pragma once
// The kinds of achievement goal and of achievement reward. The goal names are part of the preference keys
// ("Achievement_progress_accomulateBerries"), so they are written exactly so.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumTraits.h"

namespace Zuzuvidi::Achievements {

// Values count from 0 in the order written, so inserting a kind in the middle shifts the values of
// those after it.
enum class AchievementGoalType : std::int32_t {
    completeRestaraunt1,
    completeRestaraunt2,
    completeRestaraunt3,
    completeSomeLevels,
    accomulateBerries,
    accomulateSugar,
    useBooster_antiBurn,
    useBooster_berriesMultyplier,
    useBooster_speed,
    useBooster_delivery,
    completeLevelWithQuillon,
    completeLevelWithTessaly,
    completeLevelWithEldwick,
    completeDailyTasks,
    completeDailyRewards,
};

// Each kind needs its own case in AchievementBook::Grant, whose switch has no default: a kind
// without one would be claimed but pay nothing.
enum class AchievementRewardType : std::int32_t {
    berries,
    sugar,
    BurnProtection,
    berriesMultiplier,
    speedBooster,
    deliveryBooster,
    ravavudOzivizs,
};

// A row of the window: claimable, claimed, or its goal not yet met.
enum class AchievementUIStateEnum : std::int32_t { active, done, disabled };

}  // namespace Zuzuvidi::Achievements

namespace Zuzuvidi {

template <>
struct EnumTraits<Achievements::AchievementGoalType> {
    static constexpr std::string_view TypeName = "AchievementGoalType";
    // completeSomeLevels has the value 3 and its name stands at index 3. The size is written out,
    // so a surplus name does not compile, while a missing one leaves an empty name at the end.
    static constexpr std::array<std::string_view, 15> Names = {
        "completeRestaraunt1",      "completeRestaraunt2",
        "completeRestaraunt3",      "completeSomeLevels",
        "accomulateBerries",        "accomulateSugar",
        "useBooster_antiBurn",      "useBooster_berriesMultyplier",
        "useBooster_speed",         "useBooster_delivery",
        "completeLevelWithQuillon", "completeLevelWithTessaly",
        "completeLevelWithEldwick", "completeDailyTasks",
        "completeDailyRewards",
    };
};

template <>
struct EnumTraits<Achievements::AchievementRewardType> {
    static constexpr std::string_view TypeName = "AchievementRewardType";
    // The same order as the enum: speedBooster is 4 in both.
    static constexpr std::array<std::string_view, 7> Names = {
        "berries",      "sugar",           "BurnProtection", "berriesMultiplier",
        "speedBooster", "deliveryBooster", "ravavudOzivizs"};
};

template <>
struct EnumTraits<Achievements::AchievementUIStateEnum> {
    static constexpr std::string_view TypeName = "AchievementUIStateEnum";
    static constexpr std::array<std::string_view, 3> Names = {"active", "done", "disabled"};
};

}  // namespace Zuzuvidi
