// The simulator's --boosters argument: which names it takes, and that an armed booster plays its part.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimBoosters.h"
#include "app/SimCommand.h"

namespace {

using Zuzuvidi::Boosters;
using Zuzuvidi::App::ParseSimBoosters;
using Zuzuvidi::App::RunSim;
using Zuzuvidi::App::SimOptions;

TEST(SimBoosters, NamesPreGameBoostersEachOnce) {
    struct Case {
        const char* text;
        std::vector<Boosters> boosters;
    };
    // The vectors are compared element by element, so the boosters must come back in the order
    // they were typed.
    for (const Case& c :
         {Case{"", {}}, Case{"BonusMoney", {Boosters::BonusMoney}},
          Case{"InstantCooking,AutoDelivery,BurnProtection",
               {Boosters::InstantCooking, Boosters::AutoDelivery, Boosters::BurnProtection}}}) {
        const auto parsed = ParseSimBoosters(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.boosters) << c.text;
    }
    // The cake arrives during a level; it is not switched on before one.
    for (const char* bad : {"Cake", "bonusmoney", "BonusMoney,", ",BonusMoney", "BonusMoney,,InstantCooking",
                            "BonusMoney,BonusMoney"}) {
        // One empty or repeated name refuses the whole argument; the valid names beside it are not
        // kept.
        EXPECT_FALSE(ParseSimBoosters(bad)) << bad;
    }
}

// The runs stay a null JSON value unless status is 0, so a test asserts the status before it
// indexes them.
struct BoostedRun {
    int status = 0;
    std::string err;
    nlohmann::json summary;
    nlohmann::json runs;
};

// Plays level 1 with everything but the boosters and the data folder left the same, so the results
// of two calls differ only through those two.
BoostedRun SimWithBoosters(const std::string& boosters, const std::string& dataDir = "") {
    SimOptions options;
    options.levels = "1";
    options.format = "json";
    options.boosters = boosters;
    options.dataDir = dataDir;
    std::ostringstream out;
    std::ostringstream err;
    BoostedRun played;
    played.status = RunSim(options, out, err);
    played.err = err.str();
    // A refused run may print nothing, and parsing empty text throws.
    if (played.status == 0) {
        const auto document = nlohmann::json::parse(out.str());
        played.runs = document["runs"];
    }
    return played;
}

TEST(SimBoosters, TheBerryBoosterDoublesTheMoneyOfTheSameGame) {
    const BoostedRun plain = SimWithBoosters("");
    const BoostedRun boosted = SimWithBoosters("BonusMoney");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(boosted.status, 0) << boosted.err;
    const int money = plain.runs[0]["money"].get<int>();
    // Twice zero is still zero, so without this the doubling below could pass with no effect from
    // the booster.
    ASSERT_GT(money, 0);
    EXPECT_EQ(boosted.runs[0]["money"].get<int>(), 2 * money);
    // Equal clients show that the extra money comes from the booster and not from a game that went
    // differently.
    EXPECT_EQ(boosted.runs[0]["clientsServed"], plain.runs[0]["clientsServed"]);
}

TEST(SimBoosters, BadNamesAndASavedPlayerAreRefused) {
    const BoostedRun bad = SimWithBoosters("Cake");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--boosters \"Cake\": expected pre-game boosters"), std::string::npos) << bad.err;
    // The booster name is valid here; its combination with a data folder is what gets refused.
    const BoostedRun saved = SimWithBoosters("BonusMoney", "unused-folder");
    EXPECT_EQ(saved.status, 2);
    EXPECT_NE(saved.err.find("with --data-dir the player's own stock"), std::string::npos) << saved.err;
}

}  // namespace
