#pragma once
// The rules of the seven-level adventure that do not belong to one window: when a run starts over, what
// unlocking costs, and the final prize of a finished run (halved once a prize was collected). The state lives
// in the progress store; these functions only read and change it there.

#include <string>

namespace Zuzuvidi {

class ProgressManager;
class ResourceStorage;

namespace Adventure {

// The adventure is played in this restaurant; its levels are that restaurant's regular levels.
constexpr int Restaurant = 4;
// Index of the run's last level: winning it finishes the run.
constexpr int LastLevelIndex = 6;
constexpr int Levels = LastLevelIndex + 1;
constexpr int UnlockPrice = 10000;

// A finished run (counter past the last level) or one without lives starts over at counter 0 with full
// lives; true when it did.
bool ResetFinishedRun(ProgressManager& progress);

// All or nothing: takes the price in Glimbleberries and marks the adventure unlocked; false (nothing
// changed) when the wallet cannot pay.
bool TryUnlock(ProgressManager& progress, ResourceStorage& wallet);

struct FinalPrize {
    static constexpr float Glimbleberries = 1000.0f;
    static constexpr float Sugar = 100.0f;
    static constexpr float DeliveryBoosters = 10.0f;

    float modifier = 1.0f;  // 0.5 once a final prize was collected

    // What is paid: the products truncated to whole amounts.
    int GlimbleberryAmount() const { return static_cast<int>(Glimbleberries * modifier); }
    int SugarAmount() const { return static_cast<int>(Sugar * modifier); }
    int BoosterAmount() const { return static_cast<int>(DeliveryBoosters * modifier); }
    // What the popup shows: the products as floats in their shortest form ("1000", "500", "2.5").
    static std::string Text(float value);
};

// The prize the current run pays.
FinalPrize PrizeFor(const ProgressManager& progress);
// Pays the prize (Glimbleberries, Sugar, auto-delivery boosters) and marks a prize collected.
void CollectPrize(const FinalPrize& prize, ProgressManager& progress, ResourceStorage& wallet);

}  // namespace Adventure
}  // namespace Zuzuvidi
