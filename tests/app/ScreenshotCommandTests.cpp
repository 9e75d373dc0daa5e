/*
 * Runs the screenshot command through RunCommandLine with a list of argument strings and judges it
 * by what comes back: the exit status, the text on out and err, and what is left on disk. Status 2
 * means the arguments were refused, 1 that the picture could not be made, and 0 success. Each test
 * has a TempFolder of its own, so its contents afterwards show whether a run left anything behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/CommandLine.h"
#include "app/ContentCopy.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "engine/time/WallClock.h"
#include "support/FileBytes.h"

namespace {

using Engine::Testing::TempFolder;
using Zuzuvidi::Testing::RunCommandLine;
namespace fs = std::filesystem;

// The arguments are appended to a complete screenshot call, and err must contain the message. For
// --size cases the message is only the quoted value, because the test puts the shared beginning in
// front.
struct BadArguments {
    std::vector<std::string> arguments;
    const char* message;
};

// Refused before anything is drawn: the message names the option and the allowed range, the exit status
// is 2 and no file appears.
TEST(ScreenshotCommand, BadArgumentsAreRefusedWithTheirRange) {
    const std::string size =
        "--size must be WIDTHxHEIGHT in pixels (each side 16 to 8192 pixels, at most "
        "37748736 pixels in all (8192x4608), at most 4:1 either way), got ";
    // 8192x8192 keeps within the side and shape limits, but its 67108864 pixels are more than
    // 37748736. The larger seed is 2^64, one above the greatest 64-bit unsigned value: it is a
    // whole number, so it is reported unquoted as out of range, while "-1" and "2.5" are quoted
    // back as written.
    const BadArguments cases[] = {
        {{"--size", "1x1"}, "\"1x1\""},
        {{"--size", "20000x20000"}, "\"20000x20000\""},
        {{"--size", "100x16384"}, "\"100x16384\""},  // the UI would rasterise at 15 times its size
        {{"--size", "8192x8192"}, "\"8192x8192\""},
        {{"--size", "1280 by 720"}, "\"1280 by 720\""},
        {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "18446744073709551616"},
         "--seed: must be a whole number from 0 to 18446744073709551615, got 18446744073709551616 (out of "
         "range)"},
        {{"--level", "0"}, "--level: must be a whole number from 1 to 99999, got 0 (out of range)"},
        {{"--restaurant", "2.5"}, "--restaurant: must be a whole number from 1 to 4, got \"2.5\""},
        {{"--at", "nan"}, "--at: must be a number from 0 to 3600, got \"nan\""},
    };
    TempFolder temp;
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"screenshot", "--out", (temp / "shot.png").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunCommandLine(arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_EQ(run.status, 2);
        // The first argument decides how the message is built, so a case must start with its
        // option name.
        const std::string expected = c.arguments[0] == "--size" ? size + c.message : c.message;
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(temp.Path()));
    }
}

TEST(ScreenshotCommand, AFailedWriteSaysWhyAndIsNotReportedAsWritten) {
    TempFolder temp;
    fs::create_directory(temp / "shot.png");
    struct Case {
        std::string out;
        std::string message;
    };
    // The two failures come at different moments: /dev/full can be opened but refuses the bytes
    // written to it, while the second path is already taken by the folder created above.
    const Case cases[] = {
        {"/dev/full", "screenshot: cannot write /dev/full: No space left on device"},
        {(temp / "shot.png").string(),
         "screenshot: cannot write " + (temp / "shot.png").string() + ": it is a folder"},
    };
    for (const Case& c : cases) {
        const auto run = RunCommandLine({"screenshot", "--size", "64x36", "--out", c.out});
        EXPECT_EQ(run.status, 1) << c.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("wrote"), std::string::npos) << run.out;
    }
    EXPECT_TRUE(fs::is_empty(temp / "shot.png"));
    // The folder made by the test must still be the only entry, so a failed write leaves no
    // partial or temporary file beside its target either.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
}

// The content folder is an option like the data folder: a broken one is refused with its errors.
TEST(ScreenshotCommand, TakesItsContentFromTheContentOption) {
    Zuzuvidi::Testing::ContentCopy copy;
    // One value in the copy goes from 3 to 10000000, above the limit of 1000 clients, and the
    // error must lead back to it by file and by position in the JSON.
    copy.Replace("restaurants/1.json", "\"clientNum\": 3,", "\"clientNum\": 10000000,");
    TempFolder temp;
    const auto run = RunCommandLine({"screenshot", "--content", copy.Root().string(), "--size", "64x36",
                                     "--out", (temp / "shot.png").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.err.find("Content: [restaurants/1.json] levels[0].clientNum: must be at most 1000 clients, got "
                     "10000000"),
        std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

// A picture of a player's game reads their save and writes nothing back: not the level it is asked to show,
// not what a bot earns while it plays, not a save it cannot read (which the game itself would move aside).
TEST(ScreenshotCommand, APlayersSaveIsReadAndNeverWritten) {
    TempFolder temp;
    const fs::path save = temp / "save";
    const fs::path file = save / Engine::SqlitePreferenceStore::FileName;
    {
        // This scope destroys the store before the file's bytes are taken as the reference for the
        // later comparisons.
        const Engine::FakeWallClock clock;
        Engine::SqlitePreferenceStore store(save, clock);
        store.SetInt("LevelNum1", 3);
        store.SetInt("Glimbleberry", 500);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ::Testing::FileBytes(file);
    // The second play asks for a level far from the saved 3, and the third lets a bot play for
    // three seconds, so both have something they could wrongly store.
    const std::vector<std::vector<std::string>> plays = {
        {"--scene", "map"},
        {"--scene", "map", "--level", "7", "--won"},
        {"--scene", "level", "--level", "2", "--at", "3", "--bot", "good"},
    };
    for (const auto& play : plays) {
        std::vector<std::string> arguments{"screenshot",
                                           "--data-dir",
                                           save.string(),
                                           "--size",
                                           "64x36",
                                           "--out",
                                           (temp / "shot.png").string()};
        arguments.insert(arguments.end(), play.begin(), play.end());
        const auto run = RunCommandLine(arguments);
        SCOPED_TRACE(::testing::PrintToString(play));
        EXPECT_EQ(run.status, 0) << run.err;
        // Comparing raw bytes also catches a rewrite that keeps the same values. EXPECT_TRUE is
        // used with ==, so a failure does not print the binary contents.
        EXPECT_TRUE(::Testing::FileBytes(file) == before) << "the save file changed";
        const Engine::FakeWallClock clock;
        // Opened read-only so that this check does not itself alter the file that the next play is
        // compared against.
        const Engine::SqlitePreferenceStore after(save, clock,
                                                  Engine::SqlitePreferenceStore::Access::ReadOnly);
        EXPECT_EQ(after.GetInt("LevelNum1"), 3);
        EXPECT_EQ(after.GetInt("Glimbleberry"), 500);
    }

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command runs.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save";
    const auto run = RunCommandLine({"screenshot", "--data-dir", save.string(), "--scene", "map", "--size",
                                     "64x36", "--out", (temp / "unread.png").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("screenshot: cannot read the save in " + save.string()), std::string::npos)
        << run.err;
    EXPECT_EQ(::Testing::FileBytes(file), "not a save");
    EXPECT_FALSE(fs::exists(temp / "unread.png"));
}

}  // namespace
