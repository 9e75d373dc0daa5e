/*
 * Builds short text keys from the level's restaurant, truck and counters for analytics calls.
 */
#include "meta/windows/LevelAnalyticsTexts.h"

#include "level/Level.h"

namespace Zuzuvidi::UI {

std::string RestTruck(const Level& level) {
    return std::to_string(level.Restaraunt()) + level.FoodTruckName();
}

std::string CompletedText(const Level& level) {
    const int completed = level.GetContinuousLevelNum();
    const int regular = level.LevelsCount();
    return completed > regular ? std::to_string(regular) + "+" : std::to_string(completed);
}

std::string ProgressionRest(const Level& level) {
    return "0" + RestTruck(level);
}

std::string ProgressionLevel(const Level& level) {
    // The zero is a fixed prefix, not padding: LevelNum 0 gives "level01" and LevelNum 9 gives
    // "level010".
    return "level0" + std::to_string(level.LevelNum() + 1);
}

}  // namespace Zuzuvidi::UI
