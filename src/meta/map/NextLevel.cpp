/*
 * Turns a restaurant's pick for a number of completed levels into the level, number and bonus flag
 * the briefing needs.
 */
#include "meta/map/NextLevel.h"

#include "level/config/RestarauntConfig.h"

namespace Zuzuvidi {

NextLevelChoice ChooseNextLevel(const RestarauntConfig& restaurant, int levelsCompleted) {
    NextLevelChoice choice;
    const auto picked = restaurant.GetLevel(levelsCompleted);
    choice.level = picked.Level;
    choice.isBonusLevel = picked.IsInfinite;
    // With 10 configured levels, a bonus level is numbered 9 however many levels are completed.
    choice.levelNum = picked.IsInfinite ? static_cast<int>(restaurant.Levels().size()) - 1 : levelsCompleted;
    return choice;
}

}  // namespace Zuzuvidi
