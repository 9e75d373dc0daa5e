/*
 * Turns a flat list of runs into one entry per restaurant, level and bot. SummariseRuns adds each
 * run's margin, tap rate and outcome to its entry in one pass, storing sums and counts. Means, win
 * rates and the main loss cause are worked out from those only when asked for.
 */
#include "app/SimSummary.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Zuzuvidi::App {

double MarginOverTarget(const Bot::RunResult& result) {
    if (result.target <= 0) {
        return 0.0;
    }
    // A money goal takes the larger of the two figures: with target 200, goalCount 180 and money
    // 250, the margin is 50 / 200 = 0.25.
    const int reached =
        result.goal == LevelGoals::Money ? std::max(result.goalCount, result.money) : result.goalCount;
    return static_cast<double>(reached - result.target) / result.target;
}

Bot::LossCause LevelBotSummary::MainLossCause() const {
    Bot::LossCause main = Bot::LossCause::None;
    int most = 0;
    for (auto cause : {Bot::LossCause::Clock, Bot::LossCause::Clients, Bot::LossCause::BonusGoal}) {
        // Strictly greater, so the earlier cause keeps a tie, and a cause with no losses never
        // replaces None.
        if (LossesBy(cause) > most) {
            most = LossesBy(cause);
            main = cause;
        }
    }
    return main;
}

std::vector<LevelBotSummary> SummariseRuns(const std::vector<SimRun>& runs) {
    std::vector<std::string> bots;
    for (const auto& run : runs) {
        if (std::find(bots.begin(), bots.end(), run.bot) == bots.end()) {
            bots.push_back(run.bot);
        }
    }
    std::map<std::tuple<int, int, std::size_t>, LevelBotSummary> byKey;
    for (const auto& run : runs) {
        const auto& r = run.result;
        // The position in first-seen order goes into the key, so the map sorts bots by appearance,
        // not by name.
        const auto botIndex =
            static_cast<std::size_t>(std::find(bots.begin(), bots.end(), run.bot) - bots.begin());
        auto& entry = byKey[{r.restaurant, r.level, botIndex}];
        entry.restaurant = r.restaurant;
        entry.level = r.level;
        entry.bot = run.bot;
        ++entry.runs;
        entry.marginSum += MarginOverTarget(r);
        // A run of zero seconds adds nothing here but still counts in runs, which lowers the mean.
        entry.tapsPerSecondSum += r.seconds > 0.0 ? r.taps / r.seconds : 0.0;
        if (r.outcome == Bot::RunOutcome::Win) {
            ++entry.wins;
        } else if (r.outcome == Bot::RunOutcome::Lose) {
            ++entry.losses;
            ++entry.lossesBy[static_cast<int>(r.lossCause)];
        }
    }
    std::vector<LevelBotSummary> summary;
    summary.reserve(byKey.size());
    for (auto& [key, entry] : byKey) {
        summary.push_back(std::move(entry));
    }
    return summary;
}

}  // namespace Zuzuvidi::App
