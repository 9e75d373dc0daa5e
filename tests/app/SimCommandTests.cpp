#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ContentCopy.h"
#include "app/SimCommand.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"

namespace {

using Zuzuvidi::App::RunSim;
using Zuzuvidi::App::SimOptions;
namespace fs = std::filesystem;

using Output = Zuzuvidi::Testing::CommandResult;

Output Sim(SimOptions options) {
    std::ostringstream out;
    std::ostringstream err;
    Output result;
    result.status = RunSim(options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

SimOptions Levels(const std::string& levels, const std::string& bot = "good") {
    SimOptions options;
    options.levels = levels;
    options.bot = bot;
    return options;
}

int RunArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "zuzuvidi");
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    return Zuzuvidi::App::Run(static_cast<int>(argv.size()), argv.data());
}

TEST(SimCommand, BadArgumentsExitWithStatusTwo) {
    Zuzuvidi::Testing::ContentCopy withoutTruck2;
    std::filesystem::remove(withoutTruck2.Root() / "restaurants" / "2.json");
    const std::vector<std::vector<std::string>> cases = {
        {"sim"},                                                                  // no levels
        {"sim", "--levels", "0-3"},                                               // levels count from 1
        {"sim", "--levels", "5-2"},                                               // backwards
        {"sim", "--levels", "one"},                                               //
        {"sim", "--levels", "1-2", "--bot", "lazy"},                              // no such bot
        {"sim", "--levels", "1-2", "--bot", "good,good"},                         // twice
        {"sim", "--levels", "1-2", "--bot", "good,"},                             // an empty name
        {"sim", "--levels", "1", "--bot", "good,idle", "--data-dir", "x"},        // one player, one bot
        {"sim", "--levels", "1-2", "--format", "xml"},                            //
        {"sim", "--levels", "1", "--assist-option", "zoom"},                      // no such option
        {"sim", "--levels", "1", "--assist-option", "speed", "--data-dir", "x"},  // the player's own
        {"sim", "--levels", "1-2", "--runs", "0"},                                //
        {"sim", "--levels", "1-2", "--restaurant", "9"},                          // out of range
        {"sim", "--levels", "1-2", "--restaurant", "2", "--content", withoutTruck2.Root().string()},
        {"sim", "--levels", "1", "--fresh", "--data-dir", "x"}  // one or the other
    };
    for (const auto& args : cases) {
        EXPECT_EQ(RunArgs(args), 2) << ::testing::PrintToString(args);
    }
}

// The library's own conversion wraps -1 into an unsigned option and caps an overflowing one; every numeric
// option refuses such values with its range instead.
TEST(SimCommand, NumericOptionsOutOfRangeAreRefusedWithTheirRange) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "18446744073709551616"},
         "--seed: must be a whole number from 0 to 18446744073709551615, got 18446744073709551616 (out of "
         "range)"},
        {{"--seed", "0x10"}, "--seed: must be a whole number from 0 to 18446744073709551615, got \"0x10\""},
        {{"--runs", "0"}, "--runs: must be a whole number from 1 to 100000, got 0 (out of range)"},
        {{"--runs", "4294967297"},
         "--runs: must be a whole number from 1 to 100000, got 4294967297 (out of range)"},
        {{"--restaurant", "-1"}, "--restaurant: must be a whole number from 1 to 4, got -1 (out of range)"},
        {{"--jobs", "0"}, "--jobs: must be a whole number from 1 to 64, got 0 (out of range)"},
        {{"--time-limit", "nan"}, "--time-limit: must be a number from 1 to 36000, got \"nan\""},
        {{"--time-limit", "1e9"}, "--time-limit: must be a number from 1 to 36000, got 1e9 (out of range)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"sim", "--levels", "1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = Zuzuvidi::Testing::RunCommandLine(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// The game's own loader refuses what validate-content refuses, so a bad count never reaches an allocation.
TEST(SimCommand, ContentThatCannotBeUsedIsRefusedWithTheCause) {
    Zuzuvidi::Testing::ContentCopy copy;
    copy.Replace("restaurants/1.json", "\"clientNum\": 3,", "\"clientNum\": 2000000000,");
    struct Case {
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {copy.Root().string(),
         "Content: [restaurants/1.json] levels[0].clientNum: whole number out of range: "
         "2000000000 (the limit is -100000000 to 100000000)\n"},
        {"/no/such/folder",
         "Content: [/no/such/folder]: the content folder cannot be opened: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        auto options = Levels("1");
        options.contentRoot = c.content;
        const auto run = Sim(options);
        EXPECT_EQ(run.status, 1) << c.content;
        EXPECT_EQ(run.err, "sim: the game could not start:\n" + c.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(SimCommand, MessagesNameWhatIsWrong) {
    auto options = Levels("7-3");
    EXPECT_NE(Sim(options).err.find("--levels must be A-B"), std::string::npos);
    options = Levels("1", "lazy");
    EXPECT_NE(Sim(options).err.find("unknown bot \"lazy\""), std::string::npos);
}

TEST(SimCommand, ContentWithErrorsExitsWithStatusOneAndNamesTheCause) {
    // A folder without restaurants is broken content, not an unknown --restaurant.
    const fs::path dir = fs::temp_directory_path() / ("zz-sim-content-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto options = Levels("1");
    options.contentRoot = dir.string();
    const Output broken = Sim(options);
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("could not start"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("no restaurant files"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out, "");
    fs::remove_all(dir);
}

TEST(SimCommand, OneRowPerRunAndTheSameSeedPrintsTheSameTable) {
    auto options = Levels("1-3");
    options.runs = 2;
    const Output first = Sim(options);
    const Output second = Sim(options);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("win rate"), std::string::npos);
    EXPECT_NE(first.out.find("total: 6 of 6 won"), std::string::npos) << first.out;
}

// Levels played on threads print what one at a time prints: rows in the same order with the same results,
// for fresh kitchens (a unit per level) and for a career of purchases (a unit per run).
TEST(SimCommand, ParallelJobsPrintWhatASerialRunPrints) {
    for (const char* upgrades : {"none", "thrifty"}) {
        auto options = Levels("3-6", "good,casual");
        options.runs = 2;
        options.format = "json";
        options.upgrades = upgrades;
        const Output serial = Sim(options);
        ASSERT_EQ(serial.status, 0) << serial.err;
        options.jobs = 5;
        const Output parallel = Sim(options);
        ASSERT_EQ(parallel.status, 0) << parallel.err;
        EXPECT_EQ(parallel.out, serial.out) << upgrades;
        EXPECT_EQ(parallel.err, serial.err) << upgrades;
    }
}

TEST(SimCommand, CsvAndJsonCarryTheSameRuns) {
    auto options = Levels("2-3");
    options.format = "csv";
    const Output csv = Sim(options);
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header;
    std::getline(lines, header);
    EXPECT_EQ(header.rfind("bot,run,restaurant,level,result,loss_cause,goal,goal_reached,target,money", 0),
              0u);
    std::string row;
    std::getline(lines, row);
    EXPECT_EQ(row.rfind("good,1,1,2,win,-,Clients,", 0), 0u) << row;

    options.format = "json";
    const Output json = Sim(options);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    ASSERT_EQ(document["runs"].size(), 2u);
    EXPECT_EQ(document["runs"][0]["level"], 2);
    EXPECT_EQ(document["runs"][1]["result"], "win");
    EXPECT_EQ(document["summary"][0]["winRate"], 1.0);
}

TEST(SimCommand, NoLevelIsWonByDoingNothing) {
    auto options = Levels("1-30", "idle");
    options.format = "csv";
    const Output idle = Sim(options);
    ASSERT_EQ(idle.status, 0) << idle.err;
    EXPECT_EQ(idle.out.find(",win,"), std::string::npos) << idle.out;
    EXPECT_EQ(std::count(idle.out.begin(), idle.out.end(), '\n'), 31);
}

TEST(SimCommand, WithADataFolderTheProgressIsSavedAsAPlayersWouldBe) {
    const fs::path dir = fs::temp_directory_path() / ("zz-sim-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto options = Levels("1-2");
    options.dataDir = dir.string();
    const Output played = Sim(options);
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("total: 2 of 2 won"), std::string::npos) << played.out;
    // Both levels were won and the button went on: the saved progress is at level 3 now.
    const Output again = Sim(options);
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("is at level 3"), std::string::npos) << again.err;
    options.levels = "3";
    const Output third = Sim(options);
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_NE(third.out.find("good    1    1     3"), std::string::npos) << third.out;
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(SimCommand, ADataFolderThatCannotBeSavedToIsRefusedAndLeftAsItWas) {
    const fs::path dir = fs::temp_directory_path() / ("zz-sim-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
    std::ofstream(dir / "file") << "x";
    auto options = Levels("1");
    options.dataDir = (dir / "save").string();
    ASSERT_EQ(Sim(options).status, 0);
    // The game holds the save meanwhile.
    Engine::FakeWallClock clock;
    auto game = std::make_unique<Engine::SqlitePreferenceStore>(dir / "save", clock);
    struct Case {
        fs::path folder;
        std::string message;
    };
    const Case cases[] = {
        {dir / "file", (dir / "file").string() + " is not a folder"},
        {dir / "save", "the save in " + (dir / "save").string() + " is in use by another run of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        options.dataDir = c.folder.string();
        options.levels = "2";
        const Output refused = Sim(options);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err,
                  "sim: --data-dir " + c.folder.string() + ": " + c.message + "; nothing was played\n");
        EXPECT_EQ(refused.out, "");
    }
    EXPECT_EQ(game->GetInt("LevelNum1"), 1);
    game.reset();
    std::ifstream file(dir / "file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "x");
    fs::remove_all(dir);
}

TEST(SimCommand, ALevelCounterAtTheLargestIntHasNoNextLevel) {
    const fs::path dir = fs::temp_directory_path() / ("zz-sim-max-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        Engine::FakeWallClock clock;
        Engine::SqlitePreferenceStore store(dir, clock);
        store.SetInt("LevelNum1", std::numeric_limits<std::int32_t>::max());
    }
    auto options = Levels("1-99999");
    options.dataDir = dir.string();
    const Output played = Sim(options);
    EXPECT_EQ(played.status, 2);
    EXPECT_NE(played.err.find("is at level 2147483648 of restaurant 1, outside --levels 1-99999"),
              std::string::npos)
        << played.err;
    fs::remove_all(dir);
}

// The adventure is locked until the player pays for it: a player with the berries unlocks it from the story
// window and plays its first level; without them the run names what is missing.
TEST(SimCommand, ThePlayersAdventureIsUnlockedWhenTheBerriesAreThere) {
    const fs::path dir = fs::temp_directory_path() / ("zz-sim-adventure-" + std::to_string(::getpid()));
    for (const int berries : {9999, 10000}) {
        fs::remove_all(dir);
        {
            Engine::FakeWallClock clock;
            Engine::SqlitePreferenceStore store(dir, clock);
            store.SetInt("Glimbleberry", berries);
        }
        auto options = Levels("1");
        options.restaurant = 4;
        options.dataDir = dir.string();
        const Output played = Sim(options);
        if (berries < 10000) {
            EXPECT_EQ(played.status, 1);
            EXPECT_NE(played.err.find("could not be tapped (is the adventure unlocked?)"), std::string::npos)
                << played.err;
        } else {
            EXPECT_EQ(played.status, 0) << played.err;
            EXPECT_NE(played.out.find("total: 1 of 1 won"), std::string::npos) << played.out;
        }
    }
    fs::remove_all(dir);
}

// `sim --data-dir` plays a player's save through the map and the level's windows: lives spent on lost levels,
// the refusal at no lives (or the wait for the next life in the player's time), and the trace of scenes and
// windows.
class SimThroughMap : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zz-sim-map-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    Output Sim(const std::string& levels, const std::string& bot, int runs = 1) {
        auto options = Levels(levels, bot);
        options.runs = runs;
        options.dataDir = dir.string();
        options.clock = &clock;
        options.waitLives = waitLives;
        options.verbose = verbose;
        return ::Sim(options);
    }
    // A save whose next level is `levelNum` (the first three levels cost no life when lost).
    void SaveAtLevel(int levelNum) {
        Engine::SqlitePreferenceStore store(dir, clock);
        store.SetInt("LevelNum1", levelNum - 1);
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }

    fs::path dir;
    Engine::FakeWallClock clock;
    bool waitLives = false;
    bool verbose = false;
};

TEST_F(SimThroughMap, WonLevelsEndOnTheMapShowingTheNextLevel) {
    const Output played = Sim("1-2", "good");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("total: 2 of 2 won"), std::string::npos) << played.out;
    EXPECT_NE(played.err.find("sim: the map shows level 3 next"), std::string::npos) << played.err;
}

TEST_F(SimThroughMap, AFreshPlayerGetsPastTheMapsTutorialsAndTheOffersThatWaitForThem) {
    // Level 5's map tutorial opens and closes the shop; the Sugar offer waits for it and shows after.
    const Output played = Sim("1-7", "good");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("total: 7 of 7 won"), std::string::npos) << played.out;
    EXPECT_NE(played.err.find("sim: the map shows level 8 next"), std::string::npos) << played.err;
}

TEST_F(SimThroughMap, AtNoLivesTheMapOpensNoLevelAndTheRunStops) {
    // The idle bot loses every level; each retry costs one of the five lives.
    SaveAtLevel(4);
    const Output played = Sim("4", "idle", 8);
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.err.find("sim: no lives after 5 runs"), std::string::npos) << played.err;
    EXPECT_NE(played.out.find("idle    0     5"), std::string::npos) << played.out;
}

TEST_F(SimThroughMap, WaitingForLivesTakesThePlayersTimeAndPlaysOn) {
    waitLives = true;
    verbose = true;
    SaveAtLevel(4);
    const Output played = Sim("4", "idle", 7);
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("idle    0     7"), std::string::npos) << played.out;
    // Two lives were waited for, half an hour or less each.
    EXPECT_EQ(Count(played.err, "sim: no lives; waited 0 h"), 2) << played.err;
    EXPECT_EQ(played.err.find("sim: no lives after"), std::string::npos) << played.err;
}

TEST_F(SimThroughMap, TheVerboseTraceNamesEverySceneAndWindow) {
    verbose = true;
    const Output played = Sim("1-2", "good");
    ASSERT_EQ(played.status, 0) << played.err;
    // The map, then per level the level scene, its win window, and the map again.
    EXPECT_EQ(Count(played.err, "sim: scene MapScene loaded"), 3) << played.err;
    EXPECT_EQ(Count(played.err, "sim: scene Restaurant1 loaded"), 2) << played.err;
    EXPECT_EQ(Count(played.err, "sim: window WinWindow opened"), 2) << played.err;
    EXPECT_EQ(Count(played.err, "sim: window WinWindow closed"), 2) << played.err;
}

}  // namespace

// The adventure through the map: its button, the story and the path map, then the level; a lost level costs
// an adventure life and the last one ends the run on the out-of-lives popup, after which the map starts it
// over.
TEST_F(SimThroughMap, TheAdventureIsPlayedFromItsPathMapAndStartsOverWhenItsLivesRunOut) {
    {
        Engine::SqlitePreferenceStore store(dir, clock);
        store.SetInt("DozzleLost_adv_unlocked", 1);
        store.SetInt("DozzleLost_adv_", 5);
        store.SetInt("DozzleLost_adv_Lives", 2);
        store.Save();
    }
    auto options = Levels("1-7", "idle");
    options.restaurant = 4;
    options.runs = 1;
    options.dataDir = dir.string();
    options.clock = &clock;
    const Output played = ::Sim(options);
    ASSERT_EQ(played.status, 0) << played.err;
    // Two losses of level 6 took both lives; the map then started the run over at level 1.
    for (const char* row : {"idle    1    4     6      lose", "idle    2    4     6      lose"}) {
        EXPECT_NE(played.out.find(row), std::string::npos) << row << "\n" << played.out;
    }
    EXPECT_NE(played.out.find("idle    3    4     1      lose"), std::string::npos) << played.out;
    Engine::SqlitePreferenceStore store(dir, clock);
    EXPECT_EQ(store.GetInt("LevelNum4", 0), 0) << "the adventure's levels are not the restaurant's";
}

TEST_F(SimThroughMap, ALockedAdventureSaysSo) {
    auto options = Levels("1", "good");
    options.restaurant = 4;
    options.dataDir = dir.string();
    options.clock = &clock;
    const Output played = ::Sim(options);
    EXPECT_EQ(played.status, 1);
    EXPECT_NE(played.err.find("is the adventure unlocked?"), std::string::npos) << played.err;
}
