/*
 * Plays short careers under an upgrade policy and checks what was bought, from which level a
 * purchase works and how repeated tries are counted. The tests go through the simulator's command
 * and read what it prints, either the text table, searched line by line, or the JSON document. The
 * status is checked before the output is relied on, since a refused run has no upgrades to read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimCommand.h"

namespace {

using Zuzuvidi::App::RunSim;
using Zuzuvidi::App::SimOptions;

// Plays levels 1 to 6 and returns the printed text; status and err are overwritten on each call,
// so a test can reuse the same variables.
std::string SimWithUpgrades(const std::string& upgrades, int& status, std::string& err) {
    SimOptions options;
    options.levels = "1-6";
    options.upgrades = upgrades;
    std::ostringstream out;
    std::ostringstream errors;
    status = RunSim(options, out, errors);
    err = errors.str();
    return out.str();
}

// The line of the upgrades table for a level of run 1.
std::string StepLine(const std::string& out, int level) {
    // The heading must be present: without it find gives npos and substr throws, so the caller
    // asserts it first. Starting there skips whatever is printed before the upgrades.
    std::istringstream lines(out.substr(out.find("upgrades (")));
    std::string line;
    while (std::getline(lines, line)) {
        // A new stream for each line keeps a failed read, such as a heading where a number is
        // expected, from spoiling the lines after it.
        std::istringstream fields(line);
        std::string bot;
        int run = 0;
        int shown = 0;
        if (fields >> bot >> run >> shown && run == 1 && shown == level) {
            return line;
        }
    }
    return "";
}

TEST(SimUpgrades, AThriftyPlayerBuysTheRecommendedGrillAndItsSlotsCookFaster) {
    int status = 0;
    std::string err;
    const std::string out = SimWithUpgrades("thrifty", status, err);
    ASSERT_EQ(status, 0) << err;
    ASSERT_NE(out.find("upgrades (thrifty)"), std::string::npos) << out;
    // The row of level 4 holds both the purchase and the kitchen the level was played with, so it
    // still shows 2 slots at 5 s; the new grill appears first in the row of level 5.
    const std::string bought = StepLine(out, 4);
    EXPECT_NE(bought.find("Grill->1"), std::string::npos) << out;
    EXPECT_NE(bought.find("Grill 2 slots 5 s"), std::string::npos) << "level 4 was played before it";
    EXPECT_NE(StepLine(out, 5).find("Grill 3 slots 4 s"), std::string::npos) << out;
}

TEST(SimUpgrades, TheJsonFormatListsThePurchases) {
    SimOptions options;
    options.levels = "1-5";
    options.upgrades = "all";
    options.format = "json";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(options, out, err), 0) << err.str();
    const auto document = nlohmann::json::parse(out.str());
    ASSERT_TRUE(document.contains("upgrades"));
    ASSERT_EQ(document["upgrades"].size(), 5u);
    int bought = 0;
    for (const auto& step : document["upgrades"]) {
        // Purchases are added up over all levels, so the test does not depend on which level
        // brings the first one.
        bought += static_cast<int>(step["bought"].size());
        EXPECT_GE(step["berries"].get<int>(), 0);
    }
    EXPECT_GT(bought, 0) << out.str();
}

TEST(SimUpgrades, ALostLevelIsPlayedAgainButOnlyItsFirstTryIsCounted) {
    SimOptions options;
    options.levels = "1-2";
    options.bot = "idle";
    options.upgrades = "thrifty";
    options.format = "json";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(options, out, err), 0) << err.str();
    const auto document = nlohmann::json::parse(out.str());
    // Twenty plays, ten tries on each of two levels, still give two rows. The second row also
    // shows that the career goes on after a level is given up.
    ASSERT_EQ(document["runs"].size(), 2u) << "one row per level";
    ASSERT_EQ(document["upgrades"].size(), 2u);
    for (const auto& step : document["upgrades"]) {
        EXPECT_EQ(step["tries"].get<int>(), 10) << "a level never won is given up after ten tries";
        EXPECT_EQ(step["berries"].get<int>(), 0);
    }

    options.bot = "good";
    // The first document is still in the other stream; a second one appended to it would not
    // parse.
    std::ostringstream won;
    ASSERT_EQ(RunSim(options, won, err), 0) << err.str();
    // Kept in a variable: a loop over a part of a temporary would read it after it is gone.
    const nlohmann::json wonDocument = nlohmann::json::parse(won.str());
    for (const auto& step : wonDocument["upgrades"]) {
        EXPECT_EQ(step["tries"].get<int>(), 1) << "a won level is played once";
    }
}

TEST(SimUpgrades, WithoutUpgradesTheTableHasNoUpgradeSectionAndABadPolicyIsRefused) {
    int status = 0;
    std::string err;
    EXPECT_EQ(SimWithUpgrades("none", status, err).find("upgrades ("), std::string::npos);
    EXPECT_EQ(status, 0) << err;
    // The returned text is of no interest here; only the status and the message are checked.
    SimWithUpgrades("lavish", status, err);
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("unknown --upgrades \"lavish\" (known: none, thrifty, all)"), std::string::npos)
        << err;
}

}  // namespace
