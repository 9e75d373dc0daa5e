/*
 * Checks the balance report in two halves. The first two tests pass hand-made runs through the
 * summary into the CSV and HTML writers, so the figures can be worked out on paper. The other two
 * run the whole command in a temporary folder and look at the files, messages and exit status it
 * leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BalanceCommand.h"
#include "app/BalanceReport.h"
#include "engine/store/TempFolder.h"

namespace {

using namespace Zuzuvidi;
using namespace Zuzuvidi::App;

// A file that cannot be opened reads as an empty string, so a report that was not written fails
// the caller's checks on its text.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goal and target are the same for all runs made here, so a run's goal share is its goalCount / 4.
SimRun Played(const std::string& bot, int level, Bot::RunOutcome outcome, Bot::LossCause cause, int goalCount,
              int money, double seconds) {
    SimRun run;
    run.bot = bot;
    run.result.restaurant = 1;
    run.result.level = level;
    run.result.outcome = outcome;
    run.result.lossCause = cause;
    run.result.goal = LevelGoals::Clients;
    run.result.goalCount = goalCount;
    run.result.target = 4;
    run.result.money = money;
    run.result.seconds = seconds;
    return run;
}

// Two seeds of one level for two bots: the casual bot loses one to the clock, one to the clients.
TEST(BalanceReport, SummarisesEachLevelAndBotWithWhatLostIt) {
    using O = Bot::RunOutcome;
    using C = Bot::LossCause;
    // For "good" the mean goal share is (4/4 + 6/4) / 2 = 1.250, so going past the target is not
    // capped at 1. For "casual" it is (2/4 + 3/4) / 2 = 0.625, with (90 + 110) / 2 = 100.0
    // seconds. The runs alternate between the bots, yet each bot gets one row, "good" first
    // although it is later in the alphabet.
    const std::vector<SimRun> runs{
        Played("good", 1, O::Win, C::None, 4, 100, 50), Played("casual", 1, O::Lose, C::Clock, 2, 40, 90),
        Played("good", 1, O::Win, C::None, 6, 120, 70), Played("casual", 1, O::Lose, C::Clients, 3, 60, 110)};
    std::ostringstream csv;
    WriteBalanceCsv(SummariseBalance(runs), csv);
    EXPECT_EQ(csv.str(),
              "level,bot,runs,wins,win_rate,mean_seconds,goal,target,mean_goal_share,mean_money,lost_clock,"
              "lost_clients,lost_bonus_goal\n"
              "1,good,2,2,1.000,60.0,Clients,4,1.250,110.0,0,0,0\n"
              "1,casual,2,0,0.000,100.0,Clients,4,0.625,50.0,1,1,0\n");
}

// A bot's name reaches the page only escaped.
TEST(BalanceReport, ThePageDrawsEveryChartAndEscapesNames) {
    const std::vector<SimRun> runs{
        Played("<b>", 1, Bot::RunOutcome::Win, Bot::LossCause::None, 4, 100, 50),
        Played("casual", 2, Bot::RunOutcome::Lose, Bot::LossCause::BonusGoal, 1, 10, 20)};
    std::ostringstream html;
    WriteBalanceHtml(SummariseBalance(runs), BalancePage{}, html);
    const std::string page = html.str();
    std::size_t charts = 0;
    // Searching again from at + 1 steps past the match just counted; from at itself the loop would
    // find the same chart for ever.
    for (auto at = page.find("<svg"); at != std::string::npos; at = page.find("<svg", at + 1)) {
        ++charts;
    }
    EXPECT_EQ(charts, 4u);
    EXPECT_NE(page.find("Where the casual bot loses"), std::string::npos);
    EXPECT_NE(page.find("&lt;b&gt;"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

TEST(BalanceCommand, WritesTheReportAndItsCsvBesideIt) {
    Engine::Testing::TempFolder folder;
    BalanceOptions options;
    options.levels = "9-10";
    options.seeds = 2;
    options.jobs = 2;
    options.out = folder.Path() / "r1.html";
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunBalance(options, out, err), 0) << err.str();
    // Two levels, two seeds and two bots make 2 x 2 x 2 = 8.
    EXPECT_NE(out.str().find("8 levels played"), std::string::npos) << out.str();
    const std::string csv = Read(folder.Path() / "r1.csv");
    // The seeds are folded into one row per level and bot, so the file has a header and 2 x 2 = 4
    // rows.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5) << csv;
    // The row has to start right after the header's line break, which puts level 9 before level 10
    // as numbers, not as text. Were both searches to fail, the sides would be npos and 0, still
    // unequal.
    EXPECT_EQ(csv.find("9,good,2,"), csv.find('\n') + 1) << csv;
    EXPECT_NE(Read(folder.Path() / "r1.html").find("Balance of restaurant 1"), std::string::npos);
}

TEST(BalanceCommand, RefusesAReportItCannotWriteAndNamesWhy) {
    Engine::Testing::TempFolder folder;
    struct Case {
        std::filesystem::path out;
        int status;
        std::string message;
    };
    // A wrong file type is refused with status 2, as a bad argument; a folder that does not exist
    // gives status 1, and the message names the CSV rather than the page that was asked for.
    const Case cases[] = {
        {folder.Path() / "report.csv", 2, "the report is an .html file"},
        {folder.Path() / "missing" / "report.html", 1, "report.csv cannot be written"},
    };
    for (const auto& c : cases) {
        BalanceOptions options;
        options.levels = "1";
        options.seeds = 1;
        options.out = c.out;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunBalance(options, out, err), c.status) << c.out;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

}  // namespace
