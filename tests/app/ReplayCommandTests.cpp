// Recordings: what the simulator's bots record replays to the same results, a changed tape is caught, and a
// file that is not a playable recording is refused with its line named.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Recording.h"
#include "app/ReplayCommand.h"
#include "app/SimCommand.h"

namespace {

namespace fs = std::filesystem;
using namespace Zuzuvidi::App;

using Output = Zuzuvidi::Testing::CommandResult;

// The command runs in this process and writes to string streams, so a test gets its exit status
// and both texts at once. The tests here rely on three statuses: 0 for a replay that matches, 1
// for one that plays but differs, 2 for a file that cannot be played.
Output Replay(const fs::path& file) {
    std::ostringstream out;
    std::ostringstream err;
    ReplayOptions options;
    options.file = file;
    Output result;
    result.status = RunReplay(options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream is closed at the end of the statement, so the file is complete before the
// next call reads it. An existing file is overwritten; the folder must exist, because a failed
// open goes unreported.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The process id in the folder's name keeps test processes that run side by side apart. Tests
// within one process share the name, so the folder is removed both before and after a test. It is
// not created here: a test that writes files itself has to do that first.
class RecordingFolder : public ::testing::Test {
protected:
    RecordingFolder() : dir(fs::temp_directory_path() / ("zz-replay-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
    }
    ~RecordingFolder() override { fs::remove_all(dir); }
    fs::path dir;
};

// Thirty levels played by three bots (won, lost, and lost with nothing done), each with the bot's taps,
// replay to the very same outcome, money, goal and wallet.
TEST_F(RecordingFolder, WhatTheBotsRecordReplaysTheSame) {
    SimOptions options;
    options.levels = "1-10";
    // Players who have completed the tutorials: the idle bot would wait at a tutorial's first line for ever.
    options.tutorials = false;
    options.bot = "good,casual,idle";
    options.recordDir = dir.string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(options, out, err), 0) << err.str();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Ten levels times three bots gives thirty recordings. Counting first also keeps the loop
    // below from passing over an empty folder.
    ASSERT_EQ(files.size(), 30u);
    for (const auto& file : files) {
        const Output replay = Replay(file);
        EXPECT_EQ(replay.status, 0) << file << "\n" << replay.err;
        EXPECT_NE(replay.out.find("the same as recorded (1 levels decided, the same wallet at the end)"),
                  std::string::npos)
            << replay.out;
    }
    // A level with a tutorial replays the same: the replay meets the tutorial as the recorded player did.
    SimOptions tutorial;
    tutorial.levels = "1";
    tutorial.bot = "good";
    // A folder of its own, because the file names are built from restaurant, level, bot and run:
    // this recording would otherwise take the name of the good bot's level 1 recorded above.
    tutorial.recordDir = (dir / "tutorial").string();
    ASSERT_EQ(RunSim(tutorial, out, err), 0) << err.str();
    const Output tutorialReplay = Replay(dir / "tutorial" / "restaurant1-level01-good-run1.zzr");
    EXPECT_NE(tutorialReplay.out.find("the same as recorded (1 levels decided"), std::string::npos)
        << tutorialReplay.out << tutorialReplay.err;
    // A player who has bought upgrades starts the level with them and the berries left: both are in the
    // recording's save.
    SimOptions career;
    career.levels = "9-10";
    career.bot = "casual";
    career.upgrades = "thrifty";
    career.recordDir = (dir / "career").string();
    ASSERT_EQ(RunSim(career, out, err), 0) << err.str();
    for (const auto& entry : fs::directory_iterator(dir / "career")) {
        const Output replay = Replay(entry.path());
        EXPECT_EQ(replay.status, 0) << entry.path() << "\n" << replay.err;
    }
    // The good bot's level 4 has taps to lose: without its fifth press and release the level goes otherwise.
    const fs::path good = dir / "restaurant1-level04-good-run1.zzr";
    std::istringstream in(ReadFile(good));
    std::string changed;
    std::string line;
    int presses = 0;
    bool dropRelease = false;
    while (std::getline(in, line)) {
        // The count goes up only on press lines, because the prefix test comes first, and it is 5
        // just once, so exactly one press is dropped.
        if (line.rfind("p ", 0) == 0 && ++presses == 5) {
            dropRelease = true;
            continue;
        }
        // The first release after the dropped press goes with it, so the tape is not left with a
        // release that has no press. Later releases stay, as the flag is cleared here.
        if (dropRelease && line.rfind("r ", 0) == 0) {
            dropRelease = false;
            continue;
        }
        changed += line + "\n";
    }
    WriteFile(dir / "changed.zzr", changed);
    const Output replay = Replay(dir / "changed.zzr");
    // Status 1, not 2: the edited tape is still a well-formed recording and plays, but its result
    // no longer matches the recorded win.
    EXPECT_EQ(replay.status, 1) << replay.out << replay.err;
    EXPECT_NE(replay.err.find("replay: differs: recorded level 4 of restaurant 1: win"), std::string::npos)
        << replay.err;
}

TEST_F(RecordingFolder, AFileThatIsNoPlayableRecordingIsRefusedNamingTheLine) {
    fs::create_directories(dir);
    const std::string head = "zuzuvidi-recording 1\nseed 1\nstart level 1\nsave {}\n";
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"", "the file is empty: it is not a recording"},
        {"zuzuvidi-recording 2\n", "line 1: the file does not start with \"zuzuvidi-recording 1\""},
        {"zuzuvidi-recording 1\nseed 1\n", "no \"start\" line says how the run began"},
        {head + "f -0x1p-6\n", "line 5: \"f -0x1p-6\" is not a line of a recording"},
        {head + "f 0x1p-6 x0\n", "line 5: \"f 0x1p-6 x0\" is not a line of a recording"},
        {head + "f 0x1p-6 x20000000\nf 0x1p-5 x736001\n", "line 6: more than 20736000 frames"},
        {head + "p 99 0x1p+3 0x1p+3\n", "line 5: \"p 99 0x1p+3 0x1p+3\" is not a line of a recording"},
        {head + "k Tab\n", "line 5: \"k Tab\" is not a line of a recording"},
        {head + " \t \nk Tab\n", "line 6: \"k Tab\" is not a line of a recording"},  // a line of blanks
        {head + "result 1 1 draw money 1 goal 1 target 1\n", "line 5: \"result 1 1 draw"},
        {"zuzuvidi-recording 1\nseed 1\nscreen 0 720\nstart launch\n", "line 3: \"screen 0 720\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFile(dir / "bad.zzr", c.text);
        const Output replay = Replay(dir / "bad.zzr");
        EXPECT_EQ(replay.status, 2);
        EXPECT_NE(replay.err.find(c.says), std::string::npos) << replay.err;
        EXPECT_NE(replay.err.find("replay: " + (dir / "bad.zzr").string() + " cannot be played"),
                  std::string::npos)
            << replay.err;
    }
    // A save the game refuses, and a file that is not there.
    WriteFile(dir / "badsave.zzr", head);
    // The head alone has the form of a recording, so the refusal here comes from the contents of
    // its save, {}, and not from a line that cannot be parsed.
    const Output badSave = Replay(dir / "badsave.zzr");
    EXPECT_EQ(badSave.status, 2);
    EXPECT_NE(badSave.err.find("its save cannot be read"), std::string::npos) << badSave.err;
    const Output missing = Replay(dir / "missing.zzr");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("is not a file that can be read"), std::string::npos) << missing.err;
}

// The writer folds runs of equal frames; what it writes reads back entry for entry.
TEST(Recording, WhatIsWrittenReadsBackTheSame) {
    const fs::path file = fs::temp_directory_path() / ("zz-recording-" + std::to_string(::getpid()) + ".zzr");
    using Kind = Engine::TapeEntry::Kind;
    std::vector<Engine::TapeEntry> tape;
    // Returns the new entry so that a field can be set in the same statement. The reference is
    // good only until the next push_back, which may move the vector's storage; a second field is
    // therefore set through tape.back().
    auto add = [&](Kind kind) -> Engine::TapeEntry& {
        tape.push_back({});
        tape.back().kind = kind;
        return tape.back();
    };
    add(Kind::Resize).width = 2400;
    tape.back().height = 1080;
    for (int i = 0; i < 3; ++i) {
        add(Kind::Frame).delta = 1.0 / 60.0;
    }
    add(Kind::Frame).delta = 0.0171234567;
    add(Kind::Press).point = {640.25f, 359.75f};
    add(Kind::Move).point = {641.5f, 360.0f};
    add(Kind::Release).point = {641.5f, 360.0f};
    tape.back().pointer = 2;
    add(Kind::Key).key = Engine::Key::Escape;
    add(Kind::Pause).paused = true;
    add(Kind::Pause).paused = false;
    add(Kind::Quit);
    RecordingStart start;
    // The largest 64-bit unsigned value, which a signed type or a double could not carry through
    // the file unchanged.
    start.seed = 18446744073709551615ull;
    start.level = 7;
    start.restaurant = 2;
    start.save = R"({"format":"zuzuvidi-save","version":1,"entries":[]})";
    {
        RecordingWriter writer(file, start);
        ASSERT_TRUE(writer.Ok());
        for (const auto& entry : tape) {
            writer.Record(entry);
        }
        writer.Result({2, 7, "lose", 35, 3, 9});
        writer.End({120, 4, 2});
    }
    const std::string text = ReadFile(file);
    // One sixtieth has no exact binary form, so the length is written as a hexadecimal float,
    // which keeps each bit of the double: 1/60 is 0x1.1111111111111p-6. The three equal frames
    // became one line with x3.
    EXPECT_NE(text.find("f 0x1.1111111111111p-6 x3\n"), std::string::npos) << text;
    Engine::ContentErrors errors;
    const auto read = ParseRecording(text, file.string(), errors);
    ASSERT_TRUE(read) << errors.ToString();
    EXPECT_EQ(read->start.seed, start.seed);
    EXPECT_EQ(read->start.level, 7);
    EXPECT_EQ(read->start.restaurant, 2);
    EXPECT_EQ(read->start.save, start.save);
    // The parser keeps the folding, one step with a repeat count, so the steps are spread out
    // again before they are compared with the tape entry by entry.
    std::vector<Engine::TapeEntry> unfolded;
    for (const auto& step : read->tape) {
        for (long long i = 0; i < step.repeat; ++i) {
            unfolded.push_back(step.entry);
        }
    }
    // Stops here on a length mismatch, since the loop below indexes both vectors with the same i.
    ASSERT_EQ(unfolded.size(), tape.size());
    for (std::size_t i = 0; i < tape.size(); ++i) {
        EXPECT_EQ(unfolded[i].kind, tape[i].kind) << i;
        EXPECT_EQ(unfolded[i].delta, tape[i].delta) << i;
        EXPECT_EQ(unfolded[i].pointer, tape[i].pointer) << i;
        EXPECT_EQ(unfolded[i].point.x, tape[i].point.x) << i;
        EXPECT_EQ(unfolded[i].point.y, tape[i].point.y) << i;
        EXPECT_EQ(unfolded[i].key, tape[i].key) << i;
        EXPECT_EQ(unfolded[i].width, tape[i].width) << i;
        EXPECT_EQ(unfolded[i].paused, tape[i].paused) << i;
    }
    ASSERT_EQ(read->results.size(), 1u);
    EXPECT_EQ(read->results[0], (RecordedResult{2, 7, "lose", 35, 3, 9}));
    EXPECT_EQ(read->end, (RecordedEnd{120, 4, 2}));
    fs::remove(file);
}

}  // namespace
