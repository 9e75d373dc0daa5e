#pragma once
// `zuzuvidi balance --restaurant R --seeds N [--bots good,casual] [--levels A-B] [--jobs J] [--out
// FILE.html]`: the bots play every level of a restaurant (fresh players, N seeds each) and the balance report
// is written as an HTML page of charts with a CSV table of the same figures beside it (FILE.csv). Exit 0 when
// both are written, 1 when a level could not be played or a file not written, 2 for bad arguments.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct BalanceOptions {
    int restaurant = 1;
    int seeds = 30;
    std::uint64_t seed = 1;
    std::string bots = "good,casual";
    std::string levels;  // empty: every regular level of the restaurant
    int jobs = 1;
    std::filesystem::path out;  // empty: balance-<R>.html in the working folder
    std::string contentRoot;
};

int RunBalance(const BalanceOptions& options, std::ostream& out, std::ostream& err);
void AddBalanceCommand(CLI::App& app, int& exitCode);

}  // namespace Zuzuvidi::App
