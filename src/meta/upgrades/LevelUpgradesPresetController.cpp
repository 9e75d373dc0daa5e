/*
 * Finds the number of the level about to be played and writes that level's forced grades into the
 * player's progress. Awake works out the number and hands it to ApplyPreset, which can also be
 * called directly with another one; Construct must have run before either.
 */
#include "meta/upgrades/LevelUpgradesPresetController.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "level/Level.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void LevelUpgradesPresetController::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void LevelUpgradesPresetController::Awake() {
    const int restNum = _level->Restaraunt();
    // The level picks its number the same way when it initialises.
    const int levelNum = restNum == Level::AdventureRestaurant ? _progressManager->GetAdventure_0Level()
                                                               : _progressManager->GetLevelNum(restNum);
    ApplyPreset(levelNum);
}

// The number is remembered even when no preset exists. True means a preset was found, not that it
// changed anything: one whose entries are all empty still returns true, without a save.
bool LevelUpgradesPresetController::ApplyPreset(int levelNum) {
    _levelNum = levelNum;
    const auto it = presets.find(levelNum);
    if (it == presets.end()) {
        return false;
    }
    bool changed = false;
    for (const ForcedUpgrade& forced : it->second.ForcedUpgrades) {
        const auto& item = forced.upgradeShopItem;
        if (!item) {
            continue;
        }
        // The two checks are independent, so an item with both types set has both levels written.
        if (item->UpgradeType().Enabled()) {
            _progressManager->SetUpgradeLevel(item->RestarauntNum(), item->UpgradeType().Value(),
                                              forced.forcedGrade);
            changed = true;
        }
        if (item->FoodType().Enabled()) {
            _progressManager->SetFoodUpgradeLevel(item->RestarauntNum(), item->FoodType().Value(),
                                                  forced.forcedGrade);
            changed = true;
        }
        Engine::Log::Info(Engine::Log::Cat("Upgrades: level ", levelNum + 1, " forces ", item->Name(),
                                           " to grade ", forced.forcedGrade));
    }
    // One save after the loop covers all the forced grades.
    if (changed) {
        _progressManager->SaveProfile();
    }
    return true;
}

}  // namespace Zuzuvidi
