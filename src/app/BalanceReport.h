#pragma once
// The balance report of one restaurant: for every level and bot, how often it was won, how long the level
// took, how far the goal got against its target (the money, on a money level) and what lost it, as a CSV
// table and as an HTML page of charts (drawn as inline SVG, so the page needs nothing but a browser).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/SimSummary.h"

namespace Zuzuvidi::App {

struct BalanceRow {
    int level = 0;
    std::string bot;
    int runs = 0;
    int wins = 0;
    double meanSeconds = 0.0;
    double meanMoney = 0.0;
    // The goal reached as a share of the target: 1 is just reached, 0.5 half way.
    double meanGoalShare = 0.0;
    int target = 0;
    std::string goal;
    int lostClock = 0;
    int lostClients = 0;
    int lostBonusGoal = 0;

    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
};

// One row per level and bot, by level, the bots in the order they first appear.
std::vector<BalanceRow> SummariseBalance(const std::vector<SimRun>& runs);

void WriteBalanceCsv(const std::vector<BalanceRow>& rows, std::ostream& out);

struct BalancePage {
    int restaurant = 1;
    int seeds = 1;
    std::uint64_t seed = 1;
    std::string casualBot = "casual";  // whose losses the last chart breaks down
};
void WriteBalanceHtml(const std::vector<BalanceRow>& rows, const BalancePage& page, std::ostream& out);

}  // namespace Zuzuvidi::App
