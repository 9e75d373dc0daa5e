#pragma once
// Which level a restaurant offers next. With n levels completed: while n is below the number of regular
// levels, regular level n with the number n; past them, infinite level (n mod the pool's size) as a bonus
// level, shown with the number of the last regular level.

namespace Zuzuvidi {

class LevelConfig;
class RestarauntConfig;

struct NextLevelChoice {
    const LevelConfig* level = nullptr;  // null only for a restaurant with no level to play
    int levelNum = 0;                    // the number handed to the briefing
    bool isBonusLevel = false;
};

NextLevelChoice ChooseNextLevel(const RestarauntConfig& restaurant, int levelsCompleted);

}  // namespace Zuzuvidi
