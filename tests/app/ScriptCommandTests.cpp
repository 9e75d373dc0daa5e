/*
 * Plays scripts through RunScriptText, which takes the text itself, or RunScript, which takes a
 * file, and checks the exit status together with what was written to the two streams. Status 0
 * means every expectation held, 1 that one failed during play, and 2 that the script could not be
 * read or run. Errors in a line are expected in the form name:line, counted from 1. Most tests use
 * a single run, but the launch test at the end makes several runs on one data folder and depends
 * on their order.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptCommand.h"

namespace {

using Zuzuvidi::App::RunScript;
using Zuzuvidi::App::RunScriptText;
using Zuzuvidi::App::ScriptOptions;
namespace fs = std::filesystem;

using Output = Zuzuvidi::Testing::CommandResult;

// Runs text that exists only in memory, with default options. The name "test.zzs" is just the
// label that error messages put before the line number, which is why the tests below search for
// it.
Output Script(const std::string& text) {
    std::ostringstream out;
    std::ostringstream err;
    Output result;
    result.status = RunScriptText(text, "test.zzs", ScriptOptions{}, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A file that cannot be opened gives an empty string and no error. The callers notice it anyway: a
// missing fixture differs from its documentation, and missing documentation yields no examples.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ScriptCommand, TheExamplesOfTheDocumentationAreTheFixturesAndTheyPass) {
    const std::string docs = ReadText(fs::path(ZZ_SOURCE_DIR) / "docs" / "scripting.md");
    // Group 1 is the file name and group 2 the script after that line. The body stops at the first
    // backtick, so an example containing one would not match and would go unchecked, as would a
    // block without the "# file:" line.
    const std::regex block("```zzs\n# file: ([^\n]+)\n([^`]*)```");
    int examples = 0;
    for (auto it = std::sregex_iterator(docs.begin(), docs.end(), block); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1].str();
        const fs::path fixture = fs::path(ZZ_TEST_FIXTURES) / "scripts" / name;
        // The pattern splits the first line off, so it is put back here: the fixture must hold the
        // whole block, including its "# file:" line.
        EXPECT_EQ(ReadText(fixture), "# file: " + name + "\n" + (*it)[2].str())
            << name << " differs from the docs";
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunScript(ScriptOptions{fixture, "", false, ""}, out, err), 0) << name << "\n"
                                                                                 << out.str() << err.str();
        ++examples;
    }
    // Without this the test would pass with nothing compared, for instance if the documentation
    // changed its block format.
    EXPECT_GE(examples, 1);
}

TEST(ScriptCommand, TheTraceShowsTheGamesEvents) {
    const Output run = Script(ReadText(fs::path(ZZ_TEST_FIXTURES) / "scripts" / "first-burger.zzs"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The searched text begins at the closing bracket, so whatever the trace prints before it on
    // the line does not matter.
    EXPECT_NE(run.out.find("] client came: Client1 orders MainDish"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("] dish delivered: MainDish to Client1"), std::string::npos);
    EXPECT_NE(run.out.find("] client served: Client1"), std::string::npos);
}

// A script plays as a player who has seen every tutorial unless it asks for them.
TEST(ScriptCommand, TutorialsRunOnlyWhenTheScriptAsksForThem) {
    // The lines go between level and start, because tutorials is refused once the level has
    // started. The second case therefore plays "restaurant 3, level 1, tutorials, start" and
    // expects FirstCone/1 where the first expects none.
    struct Case {
        const char* lines;
        const char* tutorial;
    };
    const std::vector<Case> cases = {{"", "none"}, {"tutorials\n", "FirstCone/1"}};
    for (const auto& c : cases) {
        const Output run = Script(std::string("restaurant 3\nlevel 1\n") + c.lines +
                                  "start\nexpect tutorial == " + c.tutorial + "\n");
        EXPECT_EQ(run.status, 0) << c.lines << run.err;
    }
}

TEST(ScriptCommand, AFailedExpectationExitsWithOneAndNamesItsLine) {
    const Output run = Script(
        "restaurant 1\n"
        "level 1\n"
        "start\n"
        "expect money == 0\n"
        "\n"
        "expect money >= 1000   # line 6\n"
        "wait slot GrillSlot1 phase == cooking within 0.5\n"
        "expect state == Playing\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("test.zzs:6: FAILED expect money >= 1000 (money is \"0\")"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("test.zzs:7: FAILED wait slot GrillSlot1 phase == cooking"), std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("script: 2 of 4 expectations held"), std::string::npos) << run.out;
}

TEST(ScriptCommand, ScriptsThatCannotRunExitWithTwoAndNameTheLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The limits agree with each other: 36000 seconds at 60 frames a second are 2160000 frames, so
    // 36001 and 2160001 are each one too many. Several scripts here contain no expectation, yet
    // the message about their faulty line must still appear. The one tapping NoSuchThing does have
    // an expectation, so the missing object is what stops it. Its name can only be looked up
    // during play, but the status is still 2, not 1.
    const std::vector<Case> cases = {
        {"start\ncook burger\n", "test.zzs:2: unknown command \"cook\""},
        {"tap SourceRawMainDish\n", "test.zzs:1: tap needs the level to be started first"},
        {"start\nlevel 3\n", "test.zzs:2: level must come before start"},
        {"start\nmap\n", "test.zzs:2: map cannot follow start"},
        {"map\ndays 1.5\n", "test.zzs:2: days needs a whole number of days"},
        {"map\nexpect achievement nothing == done\n", "no achievement goal named \"nothing\""},
        {"level zero\n", "test.zzs:1: level needs a whole number"},
        {"start\nadvance -1\n", "test.zzs:2: advance needs seconds"},
        {"start\nexpect happiness == 3\n", "test.zzs:2: unknown value \"happiness\""},
        {"start\nexpect money 3\n", "test.zzs:2: expect needs NAME OP VALUE"},
        {"start\nexpect-log \"no end\n", "test.zzs:2: a quote is not closed"},
        {"start\nstart\n", "test.zzs:2: start comes once"},
        {"map\ntutorials\n", "test.zzs:2: tutorials must come before start, map or launch"},
        {"start\ntap NoSuchThing\nexpect money == 0\n", "test.zzs:2: no object named \"NoSuchThing\""},
        // One limit for every step of play, so no line runs for hours.
        {"start\nadvance 36001\n", "test.zzs:2: advance needs seconds from 0 to 36000"},
        {"start\nbot good 1e9\n",
         "test.zzs:2: bot needs a profile (perfect, good, casual, idle) and seconds "
         "above 0 and at most 36000"},
        {"start\nwait money > 5 within 1e9\n",
         "test.zzs:2: within needs seconds above 0 and at most 36000, got \"1e9\""},
        {"start\nframes 2160001\n", "test.zzs:2: frames needs a whole number of frames from 0 to 2160000"},
        {"start\nadvance 1\n",
         "test.zzs: the script checks nothing (no expect, wait or expect-log line), so it could never fail"},
        // A long line is quoted by its start and its length.
        {"start\n" + std::string(100000, 'x') + "\n",
         "test.zzs:2: unknown command \"" + std::string(60, 'x') + "...\" (100000 characters) (known:"},
        {"start\nexpect slot Client1 phase == empty\n", "test.zzs:2: \"Client1\" is not a cooking slot"},
        {"start\nclose-ad\nexpect ad == none\n", "test.zzs:2: close-ad: no advert is on screen"},
        {"start\noffline maybe\n", "test.zzs:2: offline needs the form: offline on|off"},
        {"show-rewarded\n", "test.zzs:1: show-rewarded needs the level to be started first"},
    };
    for (const auto& c : cases) {
        const Output run = Script(c.text);
        EXPECT_EQ(run.status, 2) << c.text;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.text << "\n" << run.err;
    }
}

TEST(ScriptCommand, CheckingReadsEveryLineAndRunsNothing) {
    struct Case {
        std::string text;
        int status;
        std::string said;
    };
    const std::vector<Case> cases = {
        {"start\nadvance 5\nexpect money >= 0\n", 0, "script: 3 lines read and checked"},
        // An object's name is only known once the scene exists, so a check passes it.
        {"start\ntap NoSuchThing\nexpect money == 0\n", 0, "script: 3 lines read and checked"},
        {"start\ncook burger\n", 2, "test.zzs:2: unknown command \"cook\""},
        {"start\nadvance 1\n", 2, "so it could never fail"},
    };
    for (const auto& c : cases) {
        ScriptOptions options;
        options.checkOnly = true;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunScriptText(c.text, "test.zzs", options, out, err), c.status) << c.text;
        // The streams are joined because the cases include both successes and errors, and this
        // test does not care which stream carries the message.
        EXPECT_NE((out.str() + err.str()).find(c.said), std::string::npos)
            << c.text << out.str() << err.str();
        EXPECT_EQ(out.str().find("level"), std::string::npos) << "nothing ran: " << out.str();
    }
}

TEST(ScriptCommand, AFileThatCannotBeReadExitsWithTwoAndSaysWhy) {
    const fs::path big = fs::temp_directory_path() / ("zz-big-" + std::to_string(::getpid()) + ".zzs");
    // The first two lines form a valid script and the rest is one long comment, so only the size
    // can be at fault. It comes to 6 + 18 + 2097152 + 1 = 2097177 bytes, the number expected in
    // the message below.
    std::ofstream(big) << "start\nexpect money == 0\n" << std::string(2 * 1024 * 1024, '#') << "\n";
    struct Case {
        fs::path file;
        std::string message;
    };
    const Case cases[] = {
        {"/nonexistent/play.zzs", "script: cannot read /nonexistent/play.zzs: No such file or directory"},
        {fs::temp_directory_path(),
         "script: cannot read " + fs::temp_directory_path().string() + ": is a folder, not a file"},
        {big, "script: cannot read " + big.string() + ": is 2097177 bytes, more than the limit of 1048576"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunScript(ScriptOptions{c.file, "", false, ""}, out, err), 2) << c.file;
        // The whole of err is compared, not searched, so a second message would fail the test too.
        EXPECT_EQ(err.str(), c.message + "\n");
        EXPECT_EQ(out.str(), "");
    }
    fs::remove(big);
}

}  // namespace

namespace {

// Like Script, but with a data folder chosen by the caller, so one run can find what an earlier
// run stored there.
Output ScriptOn(const std::string& text, const fs::path& dataDir) {
    std::ostringstream out;
    std::ostringstream err;
    ScriptOptions options;
    options.dataDir = dataDir.string();
    Output result;
    result.status = RunScriptText(text, "launch.zzs", options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(ScriptCommand, LaunchAsksForConsentOnceThenGoesStraightToTheMap) {
    const fs::path dir = fs::temp_directory_path() / ("zz-launch-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an interrupted run could already hold a choice,
    // and the first launch would then skip the consent scene.
    fs::remove_all(dir);
    // A fresh folder: the consent window waits for the player, and nothing moves on without a choice.
    const Output waiting =
        ScriptOn("launch\nexpect scene == Consent\nwait scene == MapScene within 3\n", dir);
    EXPECT_EQ(waiting.status, 1) << waiting.err;
    EXPECT_NE(waiting.err.find("scene is \"Consent\" after 3.0 s"), std::string::npos) << waiting.err;
    // The first run ended without an answer, so this one must be asked again. Only after this tap
    // on Accept may the third run expect a scene other than Consent.
    const Output accepted =
        ScriptOn("launch\nexpect scene == Consent\ntap Accept\nwait scene == MapScene within 5\n", dir);
    EXPECT_EQ(accepted.status, 0) << accepted.err << accepted.out;
    // The choice is kept: the next launch passes the consent scene in its first frame.
    const Output again = ScriptOn("launch\nexpect scene != Consent\nwait scene == MapScene within 5\n", dir);
    EXPECT_EQ(again.status, 0) << again.err << again.out;
    EXPECT_NE(again.out.find("launched: scene Splash"), std::string::npos) << again.out;
    fs::remove_all(dir);
}

}  // namespace
