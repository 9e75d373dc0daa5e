/*
 * Runs the save commands show, export, import and reset against SQLite stores in a temporary
 * folder and checks the exit status, the printed text and what is left on disk. The fixture's
 * helpers take names inside that folder, clear two shared string streams, run one command and
 * return its status with a copy of both texts. A typical test fills a store, records its bytes or
 * entries, runs a command and compares afterwards. An open store locks its folder against import
 * and reset, so a test closes its own store first unless the lock is what it checks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/SaveCommand.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "progress/profile/PlayerProfile.h"
#include "support/FileSizeLimit.h"

using namespace Zuzuvidi::App;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

class SaveCommandTests : public ::testing::Test {
protected:
    // Holds copies of the texts, so a result kept by a test survives the next command, which
    // clears the streams.
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    SaveCommandTests() {
        std::filesystem::create_directories(temp / "content/economy");
        // The limits an import checks currencies against: with 50 as the most Sugar, 40 is taken
        // and 51 is refused in the tests below.
        Write("content/economy/resources.json", R"({"limits":{"Glimbleberry":1000,"Sugar":50}})");
    }

    SaveCommandOptions Options(const std::string& folder, bool force = false) {
        // Cleared for each command, so that Done sees the texts of one command only. This works
        // because the nesting in the helpers below builds the options first, then runs the
        // command, then copies the streams.
        out.str("");
        err.str("");
        // Filled by position, so the order must follow the fields of SaveCommandOptions. The
        // command gets pointers to the fixture's clock and streams, not copies.
        return SaveCommandOptions{temp / folder, &clock, &out, &err, force, temp / "content"};
    }
    Result Done(int status) { return {status, out.str(), err.str()}; }

    Result Show(const std::string& folder) { return Done(SaveShow(Options(folder))); }
    Result Export(const std::string& folder, const std::string& file) {
        return Done(SaveExport(Options(folder), temp / file));
    }
    Result Import(const std::string& folder, const std::string& file, bool force = false) {
        return Done(SaveImport(Options(folder, force), temp / file));
    }
    Result Reset(const std::string& folder) { return Done(SaveReset(Options(folder))); }

    // A save as a first start leaves it: the profile and the starting boosters.
    void Seed(const std::string& folder) {
        // The store closes when the helper returns, which frees the folder for the command under
        // test.
        Engine::SqlitePreferenceStore store(temp / folder, clock);
        store.SetString("Profile",
                        Zuzuvidi::Profile::ProfileToJson(Zuzuvidi::Profile::PlayerProfile{}, clock));
        for (const char* booster :
             {"AutoDeliveryCount", "BonusMoneyCount", "BurnProtectionCount", "InstantCookingCount"}) {
            store.SetInt(booster, 5);
        }
        store.SetInt("LevelNum1", 3);
        // An ASSERT leaves only the function it stands in, and needs it to return void; the
        // calling test goes on after a failure here.
        ASSERT_TRUE(store.Save());
    }
    std::vector<Engine::PreferenceEntry> Entries(const std::string& folder) {
        Engine::SqlitePreferenceStore store(temp / folder, clock,
                                            Engine::SqlitePreferenceStore::Access::ReadOnly);
        return store.Entries();
    }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(temp / file, std::ios::binary) << text;
    }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every file of the folder with its size and a hash of its bytes, to show that a command changed nothing
    // on disk. The journal's shared-memory index is left out: every reader marks its place there.
    std::map<std::string, std::string> Snapshot(const std::string& folder) {
        std::map<std::string, std::string> files;
        // A missing folder gives the same empty map as an empty one; a test that cares has to
        // check for the folder itself.
        if (std::filesystem::exists(temp / folder)) {
            for (const auto& item : std::filesystem::directory_iterator(temp / folder)) {
                const std::string name = item.path().filename().string();
                if (name.ends_with("-shm")) {
                    continue;
                }
                const std::string bytes = Read(item.path());
                files[name] = std::to_string(bytes.size()) + " bytes, hash " +
                              std::to_string(std::hash<std::string>{}(bytes));
            }
        }
        return files;
    }
    static int Mode(const std::filesystem::path& path) {
        // Starts zeroed: if stat fails, the mode reads as 0 and does not match the expected 0600.
        struct stat info {};
        stat(path.c_str(), &info);
        return static_cast<int>(info.st_mode & 0777);
    }
    // The path a command printed after `marker`, up to the end of the line or " (".
    static std::filesystem::path PathAfter(const std::string& text, const std::string& marker) {
        const auto at = text.find(marker);
        if (at == std::string::npos) {
            return {};
        }
        const auto from = at + marker.size();
        // A search that finds nothing gives npos, the largest value, so min picks whichever end is
        // present; with neither, substr takes the rest of the text. From "kept in /a/b.json (old)"
        // and the marker "kept in " this yields /a/b.json.
        const auto end = std::min(text.find('\n', from), text.find(" (", from));
        return text.substr(from, end - from);
    }

    Engine::Testing::TempFolder temp;
    // A fixed time, 08:00 UTC or 10:00 local, so what depends on the clock is the same in each
    // run.
    Engine::FakeWallClock clock{DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace

TEST_F(SaveCommandTests, ShowPrintsTheSaveAndChangesNothingEvenWhileTheGameHoldsIt) {
    Seed("save");
    // A running game holds the folder's lock and its journal.
    Engine::SqlitePreferenceStore game(temp / "save", clock);
    // Written after the seed and flushed while the store stays open, so show must pick up what the
    // running game saved last.
    game.SetInt("Sugar", 7);
    ASSERT_TRUE(game.Save());
    // Taken with the game's store already open, as opening and flushing may change the files; the
    // second snapshot is taken in the same state.
    const auto before = Snapshot("save");

    const Result shown = Show("save");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(shown.out.rfind("Profile:\n{\n  \"PlayerName\": \"Player\",\n", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("\n  \"Lives\": 5,\n"), std::string::npos);
    EXPECT_NE(shown.out.find("  BonusMoneyCount (int) = 5\n"), std::string::npos);
    EXPECT_NE(shown.out.find("  Sugar (int) = 7\n"), std::string::npos) << "the last flush is shown";
    EXPECT_NE(shown.out.find("  Profile (string) = (the profile above)\n"), std::string::npos);
    EXPECT_EQ(Snapshot("save"), before);
}

TEST_F(SaveCommandTests, ShowOfAFolderWithoutASaveCreatesNothing) {
    std::filesystem::create_directories(temp / "empty");
    for (const std::string folder : {"missing", "empty"}) {
        SCOPED_TRACE(folder);
        const Result shown = Show(folder);
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.out, "No saved game in " + (temp / folder).string() + " yet.\n");
        EXPECT_TRUE(Snapshot(folder).empty());
    }
    // The empty snapshot above cannot tell a missing folder from one that show created.
    EXPECT_FALSE(std::filesystem::exists(temp / "missing"));
}

TEST_F(SaveCommandTests, ShowPrintsAProfileItCannotReadAsItIsStored) {
    {
        Engine::SqlitePreferenceStore store(temp / "save", clock);
        // Cut off in the middle of the object, so parsing fails. Show must then print the stored
        // text quoted and escaped, still list the other entries, and return 0.
        store.SetString("Profile", "{\"Lives\":3,");
        store.SetInt("LevelNum1", 4);
        ASSERT_TRUE(store.Save());
    }
    const auto before = Snapshot("save");
    const Result shown = Show("save");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("Profile:\n(cannot be read: malformed JSON", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find(")\n\"{\\\"Lives\\\":3,\"\nEntries:\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("LevelNum1 (int) = 4"), std::string::npos);
    EXPECT_EQ(Snapshot("save"), before);
}

TEST_F(SaveCommandTests, TextsThatAreNotUtf8AreShownEscapedAndExportedByteForByte) {
    // The bytes FF and FE never occur in valid UTF-8. Show prints each as the four characters of
    // its escape, such as \xFF, while export turns the value into hex, because JSON text has to be
    // valid UTF-8.
    const std::string bytes = "{\"Lives\":\xFF\xFE";
    Seed("save");
    {
        Engine::SqlitePreferenceStore store(temp / "save", clock);
        store.SetString("Profile_unreadable_20240501T080000Z", bytes);
        ASSERT_TRUE(store.Save());
    }
    const auto before = Snapshot("save");
    const Result shown = Show("save");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(
        shown.out.find("Profile_unreadable_20240501T080000Z (string) = \"{\\\"Lives\\\":\\xFF\\xFE\"\n"),
        std::string::npos)
        << shown.out;

    const Result exported = Export("save", "backup.json");
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(
        exported.out.find("The entry Profile_unreadable_20240501T080000Z is not valid UTF-8 text; it was "
                          "written byte for byte as hex\n"),
        std::string::npos)
        << exported.out;
    EXPECT_EQ(Snapshot("save"), before);
    // The round trip through hex must give back the very bytes, in a folder that did not exist
    // before.
    ASSERT_EQ(Import("copy", "backup.json").status, 0) << err.str();
    EXPECT_EQ(Entries("copy"), Entries("save"));
}

TEST_F(SaveCommandTests, ShowAndExportReportAStoreTheyCannotReadAndLeaveIt) {
    std::filesystem::create_directories(temp / "save");
    // Text where the database header should be, so SQLite opens the file but refuses to read it as
    // a database.
    Write("save/preferences.db", std::string(4096, 'x'));
    Write("file", "x");
    const auto before = Snapshot("save");
    struct Case {
        const char* name;
        // Wrapped in a function so that the command runs inside the loop, under its trace, and not
        // while the table is built.
        std::function<Result()> run;
        const char* message;
    };
    const Case cases[] = {
        {"show", [&] { return Show("save"); }, "cannot be read (file is not a database"},
        {"export", [&] { return Export("save", "out.json"); }, "cannot be read (file is not a database"},
        {"show of a file", [&] { return Show("file"); }, "file is not a folder; nothing was shown"},
        {"export of nothing", [&] { return Export("missing", "out.json"); }, "no saved game in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = c.run();
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(Snapshot("save"), before);
        EXPECT_FALSE(std::filesystem::exists(temp / "out.json"));
    }
}

TEST_F(SaveCommandTests, ExportedSaveImportedElsewhereShowsTheSame) {
    {
        Engine::SqlitePreferenceStore store(temp / "phone", clock);
        store.SetString("Profile", R"({"PlayerName":"Kim","Lives":2,"LifeTime":"2024-05-01T09:40:00+02:00",)"
                                   R"("Upgrades":{"Upgrade1MainTable":2}})");
        store.SetInt("LevelNum1", 12);
        store.SetInt("Sugar", 40);
        // This value and the next would show a loss on the way: 0.1 has no exact binary form, and
        // the text holds quotes, a two-byte letter and a line end, which JSON must escape or keep.
        store.SetFloat("MusicVolume", 0.1f);
        store.SetString("Language", "Ukrainian \"\xD0\x9A\"\n");
        store.Save();
    }
    const Result original = Show("phone");
    ASSERT_EQ(original.status, 0) << original.err;
    ASSERT_EQ(Export("phone", "backup.json").status, 0);
    EXPECT_EQ(Mode(temp / "backup.json"), 0600);

    const Result imported = Import("laptop", "backup.json");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Imported"), std::string::npos);
    EXPECT_EQ(Entries("laptop"), Entries("phone"));
    EXPECT_EQ(Show("laptop").out, original.out);
    EXPECT_NE(original.out.find("\"PlayerName\": \"Kim\""), std::string::npos);
    EXPECT_NE(original.out.find("MusicVolume (float) = 0.1\n"), std::string::npos);
}

TEST_F(SaveCommandTests, AnImportWithoutRoomSaysSoAndLeavesTheSaveAsItWas) {
    Seed("a");
    {
        Engine::SqlitePreferenceStore store(temp / "a", clock);
        store.SetString("Notes", std::string(200000, 'n'));  // bigger than the room left below
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(Export("a", "a.json").status, 0);
    {
        Engine::SqlitePreferenceStore store(temp / "b", clock);
        store.SetInt("LevelNum2", 33);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.Checkpoint());
    }
    const auto before = Entries("b");
    // In a child whose files may not grow past a limit (a full disk, for every user): with almost no room the
    // store cannot even open; with some, the import's entries do not fit.
    for (const rlim_t room : {rlim_t{4096}, rlim_t{65536}}) {
        // The limit is set in a forked child and ends with it, so the parent can read the store
        // freely afterwards. The child works on its own copy of the fixture, and its exit code is
        // what tells the parent the outcome.
        const pid_t child = fork();
        if (child == 0) {
            const ::Testing::FileSizeLimit limit(room);
            const Result imported = Import("b", "a.json");
            const bool told = imported.err.find("as it was") != std::string::npos ||
                              imported.err.find("nothing was changed") != std::string::npos;
            // _exit leaves without running destructors or the rest of the test program, so the
            // child does not remove the temporary folder that the parent is still using.
            _exit(imported.status == 1 && told ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A process that grows a file past its size limit is killed by a signal by default; such
        // an end has no exit code to read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the import must fail and say nothing changed; room " << room;
        EXPECT_EQ(Entries("b"), before) << "room " << room;
    }
}

TEST_F(SaveCommandTests, ImportAndResetKeepAnOwnerOnlyCopyOfWhatTheyReplace) {
    Seed("a");
    ASSERT_EQ(Export("a", "a.json").status, 0);
    {
        Engine::SqlitePreferenceStore store(temp / "b", clock);
        store.SetInt("LevelNum2", 33);
        store.Save();
    }
    const auto before = Entries("b");
    const Result imported = Import("b", "a.json");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Entries("b"), Entries("a"));
    // The path comes from the printed message, so the message must name the copy correctly for the
    // checks below to pass.
    const std::filesystem::path kept = PathAfter(imported.out, "kept in ");
    EXPECT_EQ(kept.parent_path(), temp / "b");
    EXPECT_EQ(Mode(kept), 0600);
    // The kept copy is an ordinary exported save: importing it into a new folder brings back what
    // b held before it was replaced.
    ASSERT_EQ(SaveImport(Options("c"), kept), 0) << err.str();
    EXPECT_EQ(Entries("c"), before);

    const Result reset = Reset("b");
    ASSERT_EQ(reset.status, 0) << reset.err;
    EXPECT_TRUE(Entries("b").empty());
    const std::filesystem::path copy = PathAfter(reset.out, "kept in ");
    EXPECT_EQ(Mode(copy), 0600);
    ASSERT_EQ(SaveImport(Options("b"), copy), 0) << err.str();
    EXPECT_EQ(Entries("b"), Entries("a"));
}

TEST_F(SaveCommandTests, BadImportFileChangesNothingAndSaysWhy) {
    Seed("save");
    const auto before = Snapshot("save");
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Left open after "entries":, so a case can supply any value and the closing brace, or leave
    // them out; one() wraps a single entry into a complete save.
    const std::string head = R"({"format":"zuzuvidi-save","version":1,"entries":)";
    const auto one = [&](const std::string& entry) { return head + "[" + entry + "]}"; };
    std::string many = head + "[";
    // The loop includes MaxEntries itself and so makes 10001 entries, one more than allowed. The
    // keys K0 to K10000 differ, so the duplicate check cannot be what refuses them.
    for (std::size_t i = 0; i <= SaveLimits::MaxEntries; ++i) {
        many +=
            (i ? "," : "") + std::string(R"({"key":"K)") + std::to_string(i) + R"(","type":"int","value":1})";
    }
    many += "]}";
    // Several cases go just over a limit: 2147483648 is one above the largest 32-bit int, the long
    // text has 1048576 + 1 bytes and the large file 16777216 + 1. An index in the expected message
    // is that of the faulty entry, counted from 0, so entries[1] is the second.
    const Case cases[] = {
        {"truncated", head + R"([{"key":"LevelNum1","type":"int","val)", "malformed JSON"},
        {"not a save", R"({"Lives":5})", "format: must be \"zuzuvidi-save\""},
        {"newer version", R"({"format":"zuzuvidi-save","version":2,"entries":[]})",
         "version 2 is not supported"},
        {"entries not a list", head + "{}}", "entries: expected an array"},
        {"unknown type", one(R"({"key":"A","type":"bool","value":true})"), "entries[0].type"},
        {"type mismatch", one(R"({"key":"A","type":"int","value":"7"})"), "entries[0].value"},
        {"int out of range", one(R"({"key":"A","type":"int","value":2147483648})"), "32-bit whole number"},
        {"duplicate key",
         head + R"([{"key":"A","type":"int","value":1},{"key":"A","type":"int","value":2}]})",
         "entries[1].key: \"A\" appears more than once"},
        {"empty key", one(R"({"key":"","type":"int","value":1})"), "entries[0].key"},
        {"unreadable profile", one(R"({"key":"Profile","type":"string","value":"{\"Lives\":"})"),
         "entries[0].value: profile:"},
        {"damaged profile", one(R"({"key":"Profile","type":"string","value":"{\"Lives\":\"five\"}"})"),
         "profile: Lives"},
        {"profile not a text", one(R"({"key":"Profile","type":"int","value":5})"),
         "the profile must be a text"},
        // A good entry before the fault is not applied either.
        {"fault after good entries",
         head + R"([{"key":"LevelNum1","type":"int","value":9},{"key":"B","type":"float","value":"x"}]})",
         "entries[1].value"},
        {"negative currency", one(R"({"key":"Glimbleberry","type":"int","value":-100})"),
         "entries[0].value: -100 Glimbleberry is outside 0 to 1000 (the most a player can hold)"},
        {"currency over its limit", one(R"({"key":"Sugar","type":"int","value":51})"),
         "51 Sugar is outside 0 to 50"},
        {"currency as a text", one(R"({"key":"Sugar","type":"string","value":"50"})"),
         "\"Sugar\" must be a whole number (type \"int\")"},
        {"negative level counter", one(R"({"key":"LevelNum1","type":"int","value":-2})"),
         "\"LevelNum1\" counts from 0, found -2"},
        {"negative booster stock", one(R"({"key":"CakeCount","type":"int","value":-1})"),
         "\"CakeCount\" counts from 0, found -1"},
        {"text too long",
         one(R"({"key":"A","type":"string","value":")" + std::string(SaveLimits::MaxTextBytes + 1, 'a') +
             "\"}"),
         "a text of 1048577 bytes, longer than 1048576"},
        {"key too long", one(R"({"key":")" + std::string(300, 'k') + R"(","type":"int","value":1})"),
         "a key of 300 bytes, longer than 256"},
        {"too many entries", many, "entries: 10001 entries, more than the 10000 a save may hold"},
        {"nested too deep", one(R"({"key":"A","type":"string","value":)" + std::string(200000, '[')),
         "malformed JSON: nested deeper than 64 levels"},
        {"bad hex", one(R"({"key":"A","type":"string","hex":"7g"})"),
         "entries[0].hex: expected a text of hex"},
        {"file too large", std::string(SaveLimits::MaxFileBytes + 1, ' '),
         "16777217 bytes, larger than the 16777216 an exported save may have"},
        {"no entries without --force", head + "[]}",
         "holds no entries: importing it would empty the save; add --force to do that"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.json", c.text);
        const Result result = Import("save", "bad.json");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err.substr(0, 500);
        EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err.substr(0, 500);
        EXPECT_NE(result.err.find("bad.json"), std::string::npos) << result.err.substr(0, 500);
        EXPECT_EQ(Snapshot("save"), before);
    }
    const Result missing = Import("save", "no-such-file.json");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(Snapshot("save"), before);
}

TEST_F(SaveCommandTests, AnImportThatEmptiesTheSaveTakesForce) {
    Seed("save");
    Write("empty.json", R"({"format":"zuzuvidi-save","version":1,"entries":[]})");
    const Result imported = Import("save", "empty.json", true);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(Entries("save").empty());
    // Even a forced import keeps a copy of the entries it removes; an empty path would mean none
    // was announced.
    EXPECT_FALSE(PathAfter(imported.out, "kept in ").empty()) << imported.out;
}

TEST_F(SaveCommandTests, ImportAndResetRefuseASaveTheGameHolds) {
    Seed("save");
    ASSERT_EQ(Export("save", "backup.json").status, 0);
    // Stays open to the end of the test and holds the folder's lock. The backup is exported before
    // this, so that the import has a good file and is refused for the lock alone.
    Engine::SqlitePreferenceStore game(temp / "save", clock);
    const auto before = Snapshot("save");
    const std::string message =
        "Save: the save in " + (temp / "save").string() +
        " is in use by another run of the game; close it first; nothing was changed\n";
    // Text and status are checked on separate runs, which is possible because a refused command
    // leaves the save as it is.
    EXPECT_EQ(Import("save", "backup.json").err, message);
    EXPECT_EQ(Import("save", "backup.json").status, 1);
    EXPECT_EQ(Reset("save").err, message);
    EXPECT_EQ(Reset("save").status, 1);
    EXPECT_EQ(Snapshot("save"), before);
}

TEST_F(SaveCommandTests, ExportRefusesTargetsThatAreNotRegularFiles) {
    Seed("save");
    Write("real.json", "keep me");
    std::filesystem::create_directories(temp / "folder");
    // An export that followed the link would overwrite real.json, whose text is checked below.
    std::filesystem::create_symlink(temp / "real.json", temp / "link.json");
    // Opening a pipe for writing normally waits until there is a reader, so the export has to look
    // at the kind of its target before it opens it, or the test would hang.
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* target;
        const char* kind;
    };
    const Case cases[] = {
        {"folder", "a folder"},
        {"link.json", "a symbolic link (name the file it points to)"},
        {"pipe", "a named pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Result result = Export("save", c.target);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Save: export to " + (temp / c.target).string() + " refused: it is " + c.kind +
                                  ", not a regular file; nothing was written\n");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(temp / "link.json"));
    EXPECT_TRUE(std::filesystem::is_fifo(temp / "pipe"));
    EXPECT_TRUE(std::filesystem::is_empty(temp / "folder"));
    EXPECT_EQ(Read(temp / "real.json"), "keep me");
    // A regular file is replaced whole.
    EXPECT_EQ(Export("save", "real.json").status, 0);
    EXPECT_NE(Read(temp / "real.json").find("zuzuvidi-save"), std::string::npos);
}

TEST_F(SaveCommandTests, CommandLineSetsTheExitStatus) {
    Seed("cli");
    Write("bad.json", "not json");
    Write("empty.json", R"({"format":"zuzuvidi-save","version":1,"entries":[]})");
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const std::string dataDir = (temp / "cli").string();
    const std::string content = (temp / "content").string();
    // The cases run in this order on one save and build on each other: the export writes the
    // cli.json that is imported two cases later, and the forced import leaves an empty save, which
    // reset still accepts with status 0.
    const Case cases[] = {
        {{"save", "show", "--data-dir", dataDir}, 0},
        {{"save", "export", (temp / "cli.json").string(), "--data-dir", dataDir}, 0},
        {{"save", "import", (temp / "bad.json").string(), "--data-dir", dataDir, "--content", content}, 1},
        {{"save", "import", (temp / "cli.json").string(), "--data-dir", dataDir, "--content", content}, 0},
        {{"save", "import", (temp / "empty.json").string(), "--data-dir", dataDir, "--content", content}, 1},
        {{"save", "import", (temp / "empty.json").string(), "--data-dir", dataDir, "--content", content,
          "--force"},
         0},
        {{"save", "reset", "--data-dir", dataDir}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        CLI::App app;
        // No case expects -1, so a command that never ran would fail the check.
        int exitCode = -1;
        AddSaveCommand(app, exitCode);
        // CLI11 takes a vector of arguments last one first.
        std::vector<std::string> reversed(c.arguments.rbegin(), c.arguments.rend());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        app.parse(reversed);
        // Ends the capture started above; a second capture cannot start while one is running. The
        // text itself is not checked here.
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.status);
    }
}
