/*
 * Keeps the rows of the achievements window and pays claims. UpdateAchievements derives each row
 * from the stored progress and rebuilds the rows in the remembered order; Claim acts on the rows
 * of the last refresh, so before the first one it refuses every index. The book holds pointers to
 * the progress, the storage and the list, and its rows point into the list, so all three must
 * outlive it and the list must not change meanwhile.
 */
#include "meta/achievements/AchievementBook.h"

#include <algorithm>

#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Achievements {

AchievementBook::AchievementBook(ProgressManager& progress, ResourceStorage& storage,
                                 const std::vector<Achievement>& list)
    : _progress(&progress), _storage(&storage), _list(&list) {
    // The rows start in the order of the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        _order.push_back(i);
    }
}

const std::vector<AchievementRow>& AchievementBook::UpdateAchievements() {
    std::vector<AchievementRow> byAchievement(_list->size());
    for (std::size_t i = 0; i < _list->size(); ++i) {
        const Achievement& achievement = (*_list)[i];
        AchievementRow& row = byAchievement[i];
        row.achievement = &achievement;
        row.progress = _progress->GetAchievementProgress(achievement.Goal.type);
        // The claimed flag is tested before the progress, so a paid achievement stays done
        // whatever its count. Both are stored by goal type, so entries of the same type would
        // share them.
        if (_progress->GetAchievementIsRewarded(achievement.Goal.type) == 1) {
            row.state = AchievementUIStateEnum::done;
        } else if (row.progress < achievement.Goal.goalAmount) {
            row.state = AchievementUIStateEnum::disabled;
        } else {
            row.state = AchievementUIStateEnum::active;
            // Moved to the top of the rows.
            const auto at = std::find(_order.begin(), _order.end(), i);
            // Moves one index to the front and keeps the others in order: with 1 and 3 claimable,
            // 0 1 2 3 becomes 1 0 2 3 and then 3 1 0 2.
            std::rotate(_order.begin(), at, at + 1);
        }
    }
    _rows.clear();
    for (const std::size_t index : _order) {
        _rows.push_back(byAchievement[index]);
    }
    return _rows;
}

bool AchievementBook::Claim(std::size_t row) {
    if (row >= _rows.size() || _rows[row].state != AchievementUIStateEnum::active) {
        return false;
    }
    // Refers to the list entry, not to the row, so it stays valid when the refresh rebuilds the
    // rows.
    const Achievement& achievement = *_rows[row].achievement;
    // The rewards first: the flag's flush then makes them durable together.
    for (const auto& reward : achievement.Rewards) {
        Grant(reward);
    }
    _progress->SetAchievementAsRewarded(achievement.Goal.type);
    // Run after the flag is set, so the row turns done and a second claim is refused.
    UpdateAchievements();
    return true;
}

// Berries and sugar go to the resource storage, the other kinds to the booster counts under
// differing names, such as speedBooster to InstantCooking.
void AchievementBook::Grant(const AchievementReward& reward) {
    switch (reward.Type) {
        case AchievementRewardType::berries:
            _storage->AddResource(Resource::Glimbleberry, reward.RewardAmount);
            break;
        case AchievementRewardType::sugar:
            _storage->AddResource(Resource::Sugar, reward.RewardAmount);
            break;
        case AchievementRewardType::BurnProtection:
            _progress->AddBoosterCount(Boosters::BurnProtection, reward.RewardAmount);
            break;
        case AchievementRewardType::berriesMultiplier:
            _progress->AddBoosterCount(Boosters::BonusMoney, reward.RewardAmount);
            break;
        case AchievementRewardType::speedBooster:
            _progress->AddBoosterCount(Boosters::InstantCooking, reward.RewardAmount);
            break;
        case AchievementRewardType::deliveryBooster:
            _progress->AddBoosterCount(Boosters::AutoDelivery, reward.RewardAmount);
            break;
        case AchievementRewardType::ravavudOzivizs:
            _progress->AddBoosterCount(Boosters::Cake, reward.RewardAmount);
            break;
    }
}

}  // namespace Zuzuvidi::Achievements
