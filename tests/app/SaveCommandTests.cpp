#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "app/SaveCommand.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"

using namespace Zuzuvidi::App;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

class SaveCommandTests : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out;
        std::string err;
    };

    SaveCommandOptions Options(const std::string& folder) {
        out.str("");
        err.str("");
        return SaveCommandOptions{temp / folder, &clock, &out, &err};
    }
    Result Done(int status) { return {status, out.str(), err.str()}; }

    Result Show(const std::string& folder) { return Done(SaveShow(Options(folder))); }
    Result Export(const std::string& folder, const std::string& file) {
        return Done(SaveExport(Options(folder), temp / file));
    }
    Result Import(const std::string& folder, const std::string& file) {
        return Done(SaveImport(Options(folder), temp / file));
    }
    Result Reset(const std::string& folder) { return Done(SaveReset(Options(folder))); }

    std::vector<Engine::PreferenceEntry> Entries(const std::string& folder) {
        Engine::SqlitePreferenceStore store(temp / folder, clock);
        return store.Entries();
    }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(temp / file, std::ios::binary) << text;
    }
    std::size_t FilesIn(const std::string& folder) {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(temp / folder), {}));
    }

    Engine::Testing::TempFolder temp;
    Engine::FakeWallClock clock{DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace

TEST_F(SaveCommandTests, FreshFolderShowsTheFirstStartProfileAndBoosters) {
    const Result shown = Show("fresh");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(shown.out.rfind("Profile:\n{\n  \"PlayerName\": \"Player\",\n", 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find("\n  \"Lives\": 5,\n"), std::string::npos);
    for (const char* booster :
         {"AutoDeliveryCount", "BonusMoneyCount", "BurnProtectionCount", "InstantCookingCount"}) {
        EXPECT_NE(shown.out.find(std::string("  ") + booster + " (int) = 5\n"), std::string::npos) << booster;
    }
    EXPECT_EQ(shown.out.find("CakeCount"), std::string::npos);
    EXPECT_NE(shown.out.find("  Profile (string) = (the profile above)\n"), std::string::npos);
    // Showing again changes nothing.
    EXPECT_EQ(Show("fresh").out, shown.out);
}

TEST_F(SaveCommandTests, ExportedSaveImportedElsewhereShowsTheSame) {
    {
        Engine::SqlitePreferenceStore store(temp / "phone", clock);
        store.SetString("Profile", R"({"PlayerName":"Kim","Lives":2,"LifeTime":"2024-05-01T09:40:00+02:00",)"
                                   R"("Upgrades":{"Upgrade1MainTable":2}})");
        store.SetInt("LevelNum1", 12);
        store.SetInt("Sugar", 40);
        store.SetFloat("MusicVolume", 0.1f);
        store.SetString("Language", "Ukrainian \"\xD0\x9A\"\n");
        store.Save();
    }
    const Result original = Show("phone");
    ASSERT_EQ(original.status, 0) << original.err;
    ASSERT_EQ(Export("phone", "backup.json").status, 0);

    const Result imported = Import("laptop", "backup.json");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Imported"), std::string::npos);
    EXPECT_EQ(Entries("laptop"), Entries("phone"));
    EXPECT_EQ(Show("laptop").out, original.out);
    EXPECT_NE(original.out.find("\"PlayerName\": \"Kim\""), std::string::npos);
    EXPECT_NE(original.out.find("MusicVolume (float) = 0.1\n"), std::string::npos);
}

TEST_F(SaveCommandTests, ImportKeepsTheEntriesItReplaces) {
    ASSERT_EQ(Show("a").status, 0);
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

    // The replaced entries were kept as an importable file in the data folder.
    const auto keptAt = imported.out.find("kept in ");
    ASSERT_NE(keptAt, std::string::npos) << imported.out;
    const std::filesystem::path kept =
        imported.out.substr(keptAt + 8, imported.out.find('\n', keptAt) - keptAt - 8);
    EXPECT_EQ(kept.parent_path(), temp / "b");
    ASSERT_EQ(SaveImport(Options("c"), kept), 0) << err.str();
    EXPECT_EQ(Entries("c"), before);
}

TEST_F(SaveCommandTests, BadImportFileChangesNothingAndSaysWhy) {
    ASSERT_EQ(Show("save").status, 0);
    const auto before = Entries("save");
    const std::size_t filesBefore = FilesIn("save");
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string head = R"({"format":"zuzuvidi-save","version":1,"entries":)";
    const Case cases[] = {
        {"truncated", head + R"([{"key":"LevelNum1","type":"int","val)", "malformed JSON"},
        {"not a save", R"({"Lives":5})", "format: must be \"zuzuvidi-save\""},
        {"newer version", R"({"format":"zuzuvidi-save","version":2,"entries":[]})",
         "version 2 is not supported"},
        {"entries not a list", head + "{}}", "entries: expected an array"},
        {"unknown type", head + R"([{"key":"A","type":"bool","value":true}]})", "entries[0].type"},
        {"type mismatch", head + R"([{"key":"A","type":"int","value":"7"}]})", "entries[0].value"},
        {"int out of range", head + R"([{"key":"A","type":"int","value":2147483648}]})",
         "32-bit whole number"},
        {"duplicate key",
         head + R"([{"key":"A","type":"int","value":1},{"key":"A","type":"int","value":2}]})",
         "entries[1].key: \"A\" appears more than once"},
        {"empty key", head + R"([{"key":"","type":"int","value":1}]})", "entries[0].key"},
        {"unreadable profile", head + R"([{"key":"Profile","type":"string","value":"{\"Lives\":"}]})",
         "entries[0].value: profile:"},
        {"damaged profile", head + R"([{"key":"Profile","type":"string","value":"{\"Lives\":\"five\"}"}]})",
         "profile: Lives"},
        {"profile not a text", head + R"([{"key":"Profile","type":"int","value":5}]})",
         "the profile must be a text"},
        // A good entry before the fault is not applied either.
        {"fault after good entries",
         head + R"([{"key":"LevelNum1","type":"int","value":9},{"key":"B","type":"float","value":"x"}]})",
         "entries[1].value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.json", c.text);
        const Result result = Import("save", "bad.json");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("bad.json"), std::string::npos) << result.err;
        EXPECT_EQ(Entries("save"), before);
        EXPECT_EQ(FilesIn("save"), filesBefore);
    }
    const Result missing = Import("save", "no-such-file.json");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot be opened"), std::string::npos);
    EXPECT_EQ(Entries("save"), before);
}

TEST_F(SaveCommandTests, ResetDeletesEverythingButKeepsACopy) {
    ASSERT_EQ(Show("save").status, 0);
    const auto before = Entries("save");
    const Result reset = Reset("save");
    ASSERT_EQ(reset.status, 0) << reset.err;
    EXPECT_TRUE(Entries("save").empty());
    const auto keptAt = reset.out.find("kept in ");
    ASSERT_NE(keptAt, std::string::npos) << reset.out;
    const std::string kept = reset.out.substr(keptAt + 8, reset.out.find(" (", keptAt) - keptAt - 8);
    ASSERT_EQ(SaveImport(Options("save"), kept), 0) << err.str();
    EXPECT_EQ(Entries("save"), before);
}

TEST_F(SaveCommandTests, ShowRecoversAnUnreadableProfileAndTellsThePlayer) {
    {
        Engine::SqlitePreferenceStore store(temp / "save", clock);
        store.SetString("Profile", "{\"Lives\":3,");
        store.SetInt("LevelNum1", 4);
        store.Save();
    }
    const Result shown = Show("save");
    ASSERT_EQ(shown.status, 0);
    EXPECT_NE(shown.err.find("could not be read"), std::string::npos) << shown.err;
    EXPECT_NE(shown.out.find("\"Lives\": 5"), std::string::npos);
    EXPECT_NE(shown.out.find("LevelNum1 (int) = 4"), std::string::npos);
    EXPECT_NE(shown.out.find("Profile_unreadable_20240501T080000Z (string) = \"{\\\"Lives\\\":3,\""),
              std::string::npos)
        << shown.out;
    EXPECT_TRUE(std::filesystem::exists(temp / "save" / "profile.unreadable-20240501T080000Z.json"));
}

TEST_F(SaveCommandTests, CommandLineSetsTheExitStatus) {
    Write("bad.json", "not json");
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const std::string dataDir = (temp / "cli").string();
    const Case cases[] = {
        {{"save", "show", "--data-dir", dataDir}, 0},
        {{"save", "export", (temp / "cli.json").string(), "--data-dir", dataDir}, 0},
        {{"save", "import", (temp / "bad.json").string(), "--data-dir", dataDir}, 1},
        {{"save", "import", (temp / "cli.json").string(), "--data-dir", dataDir}, 0},
        {{"save", "reset", "--data-dir", dataDir}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        CLI::App app;
        int exitCode = -1;
        AddSaveCommand(app, exitCode);
        std::vector<std::string> reversed(c.arguments.rbegin(), c.arguments.rend());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        app.parse(reversed);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.status);
    }
}
