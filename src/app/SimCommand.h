#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/SimSummary.h"

namespace CLI {
class App;
}
namespace Engine {
class WallClock;
}

namespace Zuzuvidi::App {

struct SimOptions {
    int restaurant = 1;
    std::string levels;  // "A-B" or "N", from 1 as the player sees them
    std::string bot = "good";
    std::uint64_t seed = 1;
    int runs = 1;
    // Threads that play fresh players' levels at once; the output is the same for any number.
    int jobs = 1;
    std::string format = "table";
    std::string dataDir;  // empty: a fresh player (nothing saved) for every run
    bool fresh = false;
    // False: the fresh players have completed every tutorial (a level's play without its lessons).
    bool tutorials = true;
    double timeLimit = 1200.0;  // game seconds per level
    // With --data-dir: at no lives wait for the next one in the player's time (else the run stops there),
    // and stop after this many hours of the player's time (0: no limit).
    bool waitLives = false;
    double hours = 0.0;
    bool verbose = false;     // the game's own log lines on stderr
    bool memory = false;      // the largest resident size of every hundred levels on stderr
    std::string contentRoot;  // empty: the shipped content
    // How the player buys kitchen upgrades between levels: none, thrifty or all (app/SimUpgrades.h).
    std::string upgrades = "none";
    // The assistant a fresh player has chosen, with its level from 0: "SpeedUp" or "SpeedUp:4"; empty for
    // none.
    std::string assist;
    // The pre-game boosters a fresh player switches on before every level: "InstantCooking,BonusMoney";
    // empty for none.
    std::string boosters;
    // An assist option a fresh player has switched on in the settings: "speed" (the slower game), "shapes"
    // (dish shapes) or "text" (larger text); empty for none.
    std::string assistOption;
    // --record: a folder that gets one recording of each level played (for `zuzuvidi replay`); empty: none.
    std::string recordDir;
    // The wall-clock speed on stderr (the command line asks for it; tests, which never read the real
    // clock, do not).
    bool reportSpeed = false;
    // When set, every run played is also handed back here, in the order printed.
    std::vector<SimRun>* collected = nullptr;
    // The player's clock with --data-dir (lives and deliveries); null: the machine's clock.
    const Engine::WallClock* clock = nullptr;
};

// `zuzuvidi sim --restaurant R --levels A-B [--bot perfect|good|casual|idle] [--seed N] [--runs K]
//  [--format table|csv|json] [--data-dir D | --fresh] [--upgrades none|thrifty|all] [--boosters B,...]`
void AddSimCommand(CLI::App& app, int& exitCode);
// Plays the levels and prints one row per run and a summary to `out`; problems go to `err`. Returns the
// exit status: 0 when every run was played, 1 when one could not be, 2 for bad arguments.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Zuzuvidi::App
