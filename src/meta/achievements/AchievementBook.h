#pragma once
// The achievements window's model: every achievement's row state from its goal's progress and claimed flag,
// the order the rows stand in (each refresh moves the claimable rows to the top, so they gather there with
// the last of them first), and the claim, which pays the rewards once.

#include <vector>

#include "meta/achievements/Achievement.h"

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;

namespace Achievements {

struct AchievementRow {
    const Achievement* achievement = nullptr;
    AchievementUIStateEnum state = AchievementUIStateEnum::disabled;
    int progress = 0;
};

class AchievementBook {
public:
    AchievementBook(ProgressManager& progress, ResourceStorage& storage,
                    const std::vector<Achievement>& list);

    // Reads every row's state again and reorders; the rows in the order they stand.
    const std::vector<AchievementRow>& UpdateAchievements();
    const std::vector<AchievementRow>& Rows() const { return _rows; }

    // Claims the row at this position (as Rows() stands): sets the claimed flag, pays every reward, then
    // refreshes. False, with nothing paid, unless the row is claimable.
    bool Claim(std::size_t row);

private:
    void Grant(const AchievementReward& reward);

    ProgressManager* _progress;
    ResourceStorage* _storage;
    const std::vector<Achievement>* _list;
    // Achievement indexes in the order the rows stand.
    std::vector<std::size_t> _order;
    std::vector<AchievementRow> _rows;
};

}  // namespace Achievements
}  // namespace Zuzuvidi
