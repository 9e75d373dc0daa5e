#pragma once
// The simulator's per-level summary: for every level and bot, how often it was won, by how much the goal
// was passed or missed, and what most often lost it, so a designer sees why a level is hard.

#include <string>
#include <vector>

#include "scenes/bot/LevelRun.h"

namespace Zuzuvidi::App {

struct SimRun {
    std::string bot;
    int run = 0;
    Bot::RunResult result;
};

// What the level's goal reached, as a share of the target above it: 0.25 is a quarter over, -0.5 half short.
// A money goal counts the money the level ended with, as the judge does.
double MarginOverTarget(const Bot::RunResult& result);

struct LevelBotSummary {
    int restaurant = 0;
    int level = 0;
    std::string bot;
    int runs = 0;
    int wins = 0;
    int losses = 0;  // decided against the player; timeouts and errors are neither wins nor losses
    double marginSum = 0.0;
    double tapsPerSecondSum = 0.0;
    int lossesBy[4] = {0, 0, 0, 0};  // by Bot::LossCause

    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    double MeanMargin() const { return runs > 0 ? marginSum / runs : 0.0; }
    double MeanTapsPerSecond() const { return runs > 0 ? tapsPerSecondSum / runs : 0.0; }
    // The cause of most losses (the first in Bot::LossCause order on a tie); None without losses.
    Bot::LossCause MainLossCause() const;
    int LossesBy(Bot::LossCause cause) const { return lossesBy[static_cast<int>(cause)]; }
};

// One entry per level and bot, by restaurant and level, the bots in the order they first appear.
std::vector<LevelBotSummary> SummariseRuns(const std::vector<SimRun>& runs);

}  // namespace Zuzuvidi::App
