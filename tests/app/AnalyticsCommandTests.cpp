/*
 * Runs the simulator and the analytics summary in-process on temporary data folders, then checks
 * the exit status, the printed table and the error lines. The first test summarises a log that a
 * simulated run has just written, so the writer and the reader are held to the same format. The
 * second writes its logs by hand, which fixes the counts, the skipped lines and the row order
 * exactly. The last covers a folder with no log at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AnalyticsCommand.h"
#include "app/AnalyticsSummary.h"
#include "app/CommandLine.h"
#include "app/SimCommand.h"
#include "engine/store/TempFolder.h"
#include "engine/time/WallClock.h"

namespace {

using namespace Zuzuvidi::App;

using Output = Zuzuvidi::Testing::CommandResult;

Output Summary(const std::filesystem::path& dataDir) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunAnalyticsSummary({dataDir}, out, err);
    return {status, out.str(), err.str()};
}

// A malformed line makes the parser throw and so fails the test. A file that cannot be opened
// gives an empty list instead, which is why the caller asserts that there are events before it
// looks at the first one.
std::vector<nlohmann::json> Events(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    return events;
}

TEST(AnalyticsCommand, TheSimulatorRecordsItsRunAndTheSummaryReadsItBack) {
    Engine::Testing::TempFolder folder;
    // A fixed clock with a zero offset makes the recorded times predictable. The options keep a
    // pointer to it, so it has to outlive the run. The check below compares the time up to the
    // hour and leaves the minutes free.
    const Engine::FakeWallClock clock(*Engine::DateTime::TryCreate(2026, 12, 23, 10, 0, 0),
                                      Engine::TimeSpan());
    SimOptions options;
    options.levels = "1-2";
    options.dataDir = folder.Path().string();
    options.clock = &clock;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(options, out, err), 0) << err.str();

    const auto events = Events(folder / "analytics.jsonl");
    ASSERT_FALSE(events.empty());
    for (const auto& event : events) {
        EXPECT_TRUE(event["backend"].is_string() && event["event"].is_string() &&
                    event["parameters"].is_object() &&
                    event["time"].get<std::string>().rfind("2026-12-23T10:", 0) == 0)
            << event.dump();
    }
    EXPECT_EQ(events[0]["backend"], "attribution");
    EXPECT_EQ(events[0]["event"], "session_start");

    const Output summary = Summary(folder.Path());
    EXPECT_EQ(summary.status, 0) << summary.err;
    EXPECT_TRUE(summary.err.empty()) << summary.err;
    // The expected count comes from the log itself, so this holds however many events a run
    // reports.
    EXPECT_NE(summary.out.find(std::to_string(events.size()) + " events"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("session_start"), std::string::npos) << summary.out;
    // Both levels were started and won, so the funnel has a row for each.
    EXPECT_EQ(summary.out.find("no level was started"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("1        1     0     0          100.0%"), std::string::npos) << summary.out;
}

TEST(AnalyticsCommand, CountsEventsAndFollowsEachLevelFromStartToEnd) {
    Engine::Testing::TempFolder folder;
    const std::string progression =
        R"({"backend":"game","event":"progression:%s","parameters":)"
        R"({"progression1":"level","progression2":"01burger","progression3":"%s"},)"
        R"("time":"2026-12-23T10:00:00Z"})";
    // Each replace takes the first "%s" still in the text, so the status has to be filled in
    // before the level.
    auto line = [&](const char* status, const char* level) {
        std::string text = progression;
        text.replace(text.find("%s"), 2, status);
        text.replace(text.find("%s"), 2, level);
        return text + "\n";
    };
    // Level 1 appears in this ".1" file alone, so its row in the table shows that the summary
    // reads it along with the current log.
    std::ofstream(folder / "analytics.jsonl.1") << line("start", "level01") << line("complete", "level01");
    std::ofstream(folder / "analytics.jsonl")
        << line("start", "level02") << line("fail", "level02")
        << R"({"backend":"game","event":"buy:ingamecurrency:01burger__2__fail","parameters":{},"time":""})"
        << "\n"
        << "not json\n"
        << R"({"backend":"cloud","event":7,"parameters":{},"time":""})"
        << "\n"
        << line("complete", "level02") << line("start", "level010")
        << R"({"backend":"game","event":"progression:start","param)";  // cut short by a crash

    const Output summary = Summary(folder.Path());
    EXPECT_EQ(summary.status, 0);
    EXPECT_EQ(summary.err, "analytics summary: " + (folder / "analytics.jsonl").string() +
                               ":4: not a JSON object (malformed or cut short); skipped\n"
                               "analytics summary: " +
                               (folder / "analytics.jsonl").string() +
                               ":5: \"event\" is missing or not a text; skipped\n"
                               "analytics summary: " +
                               (folder / "analytics.jsonl").string() +
                               ":8: not a JSON object (malformed or cut short); skipped\n");
    EXPECT_NE(summary.out.find("7 events (3 lines skipped)"), std::string::npos) << summary.out;
    EXPECT_NE(summary.out.find("game         progression:start"), std::string::npos) << summary.out;
    // Levels are in number order, 10 after 2.
    const auto first = summary.out.find("01burger        1      1        1     0     0          100.0%");
    // One start, one win and one fail still give 100.0%: the rate is wins over starts, 1 / 1, and
    // the fail does not lower it.
    const auto second = summary.out.find("01burger        2      1        1     1     1          100.0%");
    // The name "level010" sorts before "level02" as text, so this row tells number order from text
    // order.
    const auto tenth = summary.out.find("01burger        10     1        0     0     0          0.0%");
    EXPECT_NE(first, std::string::npos) << summary.out;
    EXPECT_LT(first, second) << summary.out;
    EXPECT_LT(second, tenth) << summary.out;
}

TEST(AnalyticsCommand, AFolderWithoutAnalyticsSaysSo) {
    Engine::Testing::TempFolder folder;
    const Output summary = Summary(folder.Path());
    EXPECT_EQ(summary.status, 1);
    EXPECT_NE(summary.err.find("analytics.jsonl does not exist"), std::string::npos) << summary.err;
}

}  // namespace
