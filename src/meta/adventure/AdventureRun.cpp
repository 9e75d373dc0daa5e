/*
 * Holds no state: callers pass in the store and the wallet. PrizeFor has to be called before
 * CollectPrize, which sets the very flag that halves the next prize.
 */
#include "meta/adventure/AdventureRun.h"

#include <sstream>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Adventure {

bool ResetFinishedRun(ProgressManager& progress) {
    // A counter of 6 still has the last level to play; only 7 is past it.
    if (progress.GetAdventure_0Level() > LastLevelIndex || progress.GetAdventure0Lives() <= 0) {
        progress.ResetAdventure0();
        return true;
    }
    return false;
}

bool TryUnlock(ProgressManager& progress, ResourceStorage& wallet) {
    auto price = EnumedArray<int, Resource>::Create();
    price.SetValue(Resource::Glimbleberry, UnlockPrice);
    // The payment comes first, so a refused one returns before the unlocked flag is written.
    if (!wallet.SubtractResources(price)) {
        return false;
    }
    progress.SetDozzleLostAdventureUnlocked(1);
    return true;
}

std::string FinalPrize::Text(float value) {
    std::ostringstream out;
    // A stream drops trailing zeros, giving "2.5" and "1000", where std::to_string would give
    // "1000.000000".
    out << value;
    return out.str();
}

FinalPrize PrizeFor(const ProgressManager& progress) {
    FinalPrize prize;
    if (progress.GetAdventure0IsCompleted() == 1) {
        // Pays 500, 50 and 5 instead of 1000, 100 and 10.
        prize.modifier = 0.5f;
    }
    return prize;
}

void CollectPrize(const FinalPrize& prize, ProgressManager& progress, ResourceStorage& wallet) {
    wallet.AddResource(Resource::Glimbleberry, prize.GlimbleberryAmount());
    wallet.AddResource(Resource::Sugar, prize.SugarAmount());
    progress.AddBoosterCount(Boosters::AutoDelivery, prize.BoosterAmount());
    // Flushes the store, so the paid prize and the flag are written together.
    progress.SetAdventure0Completed();
}

}  // namespace Zuzuvidi::Adventure
