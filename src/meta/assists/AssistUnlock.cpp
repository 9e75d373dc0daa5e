/*
 * Compares a restaurant's saved level number with LevelNum; reaching it exactly unlocks.
 */
#include "meta/assists/AssistUnlock.h"

#include "progress/ProgressManager.h"

namespace Zuzuvidi::UI {

bool AssistUnlock::IsLocked(const ProgressManager& progress) const {
    return progress.GetLevelNum(RestNum) < LevelNum;
}

}  // namespace Zuzuvidi::UI
