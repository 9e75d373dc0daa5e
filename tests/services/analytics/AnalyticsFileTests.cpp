/*
 * Checks how analytics events reach a file: as JSON lines held in memory, then written at a flush,
 * at a level's end or when the run is destroyed. Two tests go through the controller with
 * RecordTo, which comes before Initialize so that the session events are included. The other two
 * drive AnalyticsFile directly to test its size limit and a path that can't be opened.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/store/TempFolder.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/analytics/AnalyticsRun.h"

namespace {

using namespace Zuzuvidi::Analytics;
using Testing::AnalyticsRun;

// A file that doesn't exist gives an empty list, just as an empty file does.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsFile, EachEventIsOneJsonLineWrittenWhenFlushed) {
    Engine::Testing::TempFolder folder;
    const auto file = AnalyticsFile::InFolder(folder.Path());
    Engine::MemoryPreferenceStore store;
    AnalyticsRun run(store);
    run.analytics->RecordTo(file);
    run.analytics->Initialize();
    run.analytics->SendDesignEvent("timer:collected:glimbleburger", 30.0f);
    EXPECT_TRUE(Lines(file).empty()) << "lines wait in memory until a flush";

    run.analytics->LogLevelFailed("1burger_4", 0.5f);  // a level's end writes them
    const auto lines = Lines(file);
    // Three session events, the design event at index 3 and the failed level at index 4.
    ASSERT_EQ(lines.size(), 5u);
    // Compared as raw text, which also fixes the key order and spacing. The later lines are parsed
    // first, so only their content counts.
    EXPECT_EQ(
        lines[0],
        R"({"backend":"attribution","event":"session_start","parameters":{},"time":"2026-12-23T10:00:00Z"})");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["parameters"]["value"], 30.0);
    EXPECT_EQ(nlohmann::json::parse(lines[4]),
              nlohmann::json::parse(R"({"backend":"cloud","event":"levelFailed","parameters":
                  {"score":0.5,"iteration":0,"uid":"install-1"},"time":"2026-12-23T10:00:00Z"})"));
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file-type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(AnalyticsFile, TheEndOfTheRunWritesWhatIsLeft) {
    Engine::Testing::TempFolder folder;
    const auto file = AnalyticsFile::InFolder(folder.Path());
    Engine::MemoryPreferenceStore store;
    {
        AnalyticsRun run(store);
        run.analytics->RecordTo(file);
        run.analytics->Initialize();
    }
    // Nothing flushed the three session events explicitly: leaving the block destroyed the run,
    // and that wrote them.
    EXPECT_EQ(Lines(file).size(), 3u);
}

TEST(AnalyticsFile, AFullFileIsMovedAsideAndANewOneStarted) {
    Engine::Testing::TempFolder folder;
    const auto path = AnalyticsFile::InFolder(folder.Path());
    const AnalyticsEvent event{CloudBackendName, "equip", {{"equippedItem", std::string(100, 'x')}}};
    // The extra byte is the newline, so the limit below holds exactly three lines.
    const std::size_t lineBytes = AnalyticsFile::Line(event, "").size() + 1;
    AnalyticsFile file(path, 3 * lineBytes);
    for (int i = 0; i < 5; ++i) {
        file.Write(event, "");
        file.Flush();
    }
    // Lines one to three fill the file, the fourth moves it aside, and the fourth and fifth are in
    // the new one.
    EXPECT_EQ(Lines(file.RotatedPath()).size(), 3u);
    EXPECT_EQ(Lines(path).size(), 2u);
    // The older file is replaced at the next rotation, so the two never hold more than twice the limit.
    for (int i = 0; i < 2; ++i) {
        file.Write(event, "");
        file.Flush();
    }
    // The sixth line fills the new file and the seventh rotates again. The older file has three
    // lines rather than six, so it was replaced and not appended to.
    EXPECT_EQ(Lines(file.RotatedPath()).size(), 3u);
    EXPECT_EQ(Lines(path).size(), 1u);
}

TEST(AnalyticsFile, AnUnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    Engine::Testing::TempFolder folder;
    Engine::CapturingLogSink log;
    // The folder "missing" is not created, so opening fails at each of the three flushes, yet the
    // message appears once.
    AnalyticsFile file(folder / "missing" / "analytics.jsonl");
    const AnalyticsEvent event{GameBackendName, "pause:01burger__1", {}};
    for (int i = 0; i < 3; ++i) {
        file.Write(event, "");
        file.Flush();
    }
    EXPECT_EQ(log.Count("Analytics: cannot open"), 1);
}

}  // namespace
