// The expert levels of every truck as the bots play them: a player who never buys an upgrade and switches no
// booster on must still get through them when they play well, and they stay hard for a newcomer. A target
// past what a fresh kitchen earns leaves such a player stuck on the level for good.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/SimCommand.h"

namespace {

namespace fs = std::filesystem;
using Zuzuvidi::App::RunSim;
using Zuzuvidi::App::SimOptions;
using Zuzuvidi::App::SimRun;

// Levels (from 1) whose name marks them as expert levels in the shipped restaurant file.
std::vector<int> ExpertLevels(int restaurant) {
    std::ifstream file(fs::path(ZZ_SOURCE_DIR) / "content" / "restaurants" /
                       (std::to_string(restaurant) + ".json"));
    const auto levels = nlohmann::json::parse(file)["levels"];
    std::vector<int> found;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]["name"].get<std::string>().find("(expert)") != std::string::npos) {
            found.push_back(static_cast<int>(i) + 1);
        }
    }
    return found;
}

TEST(ExpertLevels, AFreshKitchenPlayedWellWinsThemAndANewcomerMostlyDoesNot) {
    constexpr int Runs = 5;
    for (int restaurant : {1, 2, 3}) {
        const std::vector<int> levels = ExpertLevels(restaurant);
        ASSERT_FALSE(levels.empty()) << "restaurant " << restaurant << " marks no expert level";
        for (int level : levels) {
            std::vector<SimRun> runs;
            SimOptions options;
            options.restaurant = restaurant;
            options.levels = std::to_string(level);
            options.bot = "good,casual";
            options.runs = Runs;
            options.format = "csv";
            options.collected = &runs;
            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(RunSim(options, out, err), 0) << err.str();
            int good = 0;
            int casual = 0;
            for (const SimRun& run : runs) {
                const bool won = run.result.outcome == Zuzuvidi::Bot::RunOutcome::Win;
                (run.bot == "good" ? good : casual) += won ? 1 : 0;
            }
            SCOPED_TRACE("restaurant " + std::to_string(restaurant) + " level " + std::to_string(level));
            EXPECT_GE(good, Runs - 1) << "a skilled player without upgrades or boosters is stuck here";
            EXPECT_LE(casual, 1)
                << "a newcomer without upgrades wins the expert level as often as the good bot";
        }
    }
}

}  // namespace
