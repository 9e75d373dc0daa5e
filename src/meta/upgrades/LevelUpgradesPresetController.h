#pragma once
// Sets the upgrades a level forces (a tutorial level that needs a known kitchen) before the kitchen reads
// them. A forced grade replaces the stored level, also when it is lower, and is saved: the player's kitchen
// after such a level is the forced one.
//
// It runs when the level scene wakes, for the level number the level is about to play, so that every
// station, price and look reading a level when it starts sees the forced grade. A level with no preset
// forces nothing: the player plays with the kitchen they bought.

#include <map>

#include "engine/Component.h"
#include "progress/upgrades/UpgradeCatalogue.h"

namespace Zuzuvidi {

class Level;
class ProgressManager;

class LevelUpgradesPresetController : public Engine::Component {
public:
    // Authored: presets by zero-based level index.
    std::map<int, LevelUpgradesPreset> presets;

    void Construct(Engine::Container& container) override;
    void Awake() override;

    // Applies the preset of `levelNum` (zero-based) when there is one; saves when anything was set. True
    // when a preset was found.
    bool ApplyPreset(int levelNum);
    int LevelNum() const { return _levelNum; }

private:
    ProgressManager* _progressManager = nullptr;
    Level* _level = nullptr;
    int _levelNum = 0;
};

}  // namespace Zuzuvidi
