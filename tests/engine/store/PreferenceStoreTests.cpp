/*
 * Runs the memory and SQLite preference stores through one shared contract, then tests what the
 * SQLite store adds: pending writes, file permissions, damaged files, locking, read-only access
 * and journal checkpoints. A typical test writes through one store, closes it so that its writes
 * reach the file and its lock is released, then opens another on the same temporary folder and
 * reads the values back. Damage is done between those two steps, while no store has the file open.
 * A fake clock fixes the time stamp in the names of files moved aside.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"

namespace Engine {
namespace {

using Testing::TempFolder;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Replaces the whole file, or creates it. The stream closes on return, so a store opened next sees
// all the bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << bytes;
}

// Runs SQL on a store file directly, as another program (or a damaged disk) would.
void RunSql(const std::filesystem::path& path, const char* sql) {
    // Opening creates the file when it is missing, which the ForeignTables damage relies on after
    // removing the store file. A failed ASSERT here leaves only this function, not the test that
    // called it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    // The message stays null when the SQL succeeds, and sqlite3_free accepts null.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Gives the permission bits without the file type. The struct starts zeroed, so a failed stat
// gives 0, which matches none of the modes expected below.
int FileMode(const std::filesystem::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return static_cast<int>(info.st_mode & 0777);
}

// The contract every store keeps, run against both implementations.
class PreferenceStoreContractTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The parameter picks the implementation: true for the SQLite store in the temporary
        // folder, false for the memory store.
        if (GetParam()) {
            _store = std::make_unique<SqlitePreferenceStore>(_folder.Path(), _clock);
        } else {
            _store = std::make_unique<MemoryPreferenceStore>();
        }
    }

    // Members are destroyed in reverse order, so the store goes first and can still flush while
    // the clock and the folder exist. Keep the store declared last.
    TempFolder _folder;
    FakeWallClock _clock;
    std::unique_ptr<PreferenceStore> _store;
};

TEST_P(PreferenceStoreContractTest, WritesAreVisibleBeforeAnyFlush) {
    PreferenceStore& store = *_store;
    EXPECT_EQ(store.GetInt("LevelNum1"), 0);
    EXPECT_EQ(store.GetInt("DozzleLost_adv_Lives", 3), 3);
    EXPECT_FALSE(store.HasKey("LevelNum1"));

    store.SetInt("LevelNum1", 7);
    store.SetFloat("lastAdsDelay", 42.5f);
    store.SetString("Language", "German");
    EXPECT_EQ(store.GetInt("LevelNum1"), 7);
    EXPECT_EQ(store.GetFloat("lastAdsDelay"), 42.5f);
    EXPECT_EQ(store.GetString("Language"), "German");
    EXPECT_TRUE(store.HasKey("LevelNum1"));

    store.SetInt("LevelNum1", 8);
    EXPECT_EQ(store.GetInt("LevelNum1"), 8);
    store.DeleteKey("LevelNum1");
    EXPECT_FALSE(store.HasKey("LevelNum1"));
    EXPECT_EQ(store.GetInt("LevelNum1", -1), -1);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Language"));
    EXPECT_TRUE(store.Entries().empty());
    // A stored 0 equals the default that GetInt gives for a missing key, so only HasKey can tell
    // the two apart.
    store.SetInt("BonusMoneyCount", 0);
    EXPECT_TRUE(store.HasKey("BonusMoneyCount"));
}

TEST_P(PreferenceStoreContractTest, AKeyHoldsOneTypeAndOtherGettersGiveTheirDefault) {
    PreferenceStore& store = *_store;
    // The text would parse as a number, but a getter of another type must give its default and not
    // convert. Setting an int afterwards replaces the string, so the key never holds both.
    store.SetString("Key", "5");
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    EXPECT_EQ(store.GetFloat("Key", -1.0f), -1.0f);
    store.SetInt("Key", 5);
    EXPECT_EQ(store.GetString("Key", "none"), "none");
    EXPECT_EQ(store.GetInt("Key"), 5);

    store.SetFloat("b", 0.25f);
    store.SetString("a", "text");
    // Entries come sorted by the bytes of the key, not in the order written (Key, b, a). Uppercase
    // K sorts before lowercase a, so Key is first.
    const std::vector<PreferenceEntry> expected = {
        {"Key", std::int32_t{5}}, {"a", std::string("text")}, {"b", 0.25f}};
    EXPECT_EQ(store.Entries(), expected);
    EXPECT_EQ(expected[2].Type(), PreferenceType::Float);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContractTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Opens a new store on the same folder. An earlier writer must be destroyed first, or the new
    // one is refused as in use.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        return std::make_unique<SqlitePreferenceStore>(_folder.Path(), _clock);
    }
    std::filesystem::path StoreFile() const { return _folder / SqlitePreferenceStore::FileName; }

    TempFolder _folder;
    FakeWallClock _clock;
    CapturingLogSink _log;
};

TEST_F(SqlitePreferenceStoreTest, SavedValuesOfEveryKindSurviveReopening) {
    // The array is needed for the zero byte before "end": a string built from a plain pointer
    // would stop there. sizeof counts the closing terminator too, hence the minus 1.
    static constexpr char kAwkward[] = "it's \"quoted\"; DROP TABLE prefs; --\n\xc3\xa9\0end";
    const std::string awkward(kAwkward, sizeof kAwkward - 1);
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("Min", std::numeric_limits<std::int32_t>::min());
        store->SetInt("Max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("Small", 1e-30f);
        // SQLite turns a NaN bound as a real number into NULL, so this value does not survive
        // without special care. It is checked with isnan below because NaN never compares equal to
        // itself.
        store->SetFloat("NotANumber", std::nanf(""));
        store->SetFloat("Infinite", INFINITY);
        store->SetString("Profile", awkward);
        store->SetString("", "empty key");
        store->SetString("Empty", "");
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->PendingCount(), 0u);
    }
    // The block above has closed the first store, so these values come from the file and not from
    // its memory.
    auto store = Open();
    EXPECT_EQ(store->GetInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetFloat("Small"), 1e-30f);
    EXPECT_TRUE(std::isnan(store->GetFloat("NotANumber")));
    EXPECT_EQ(store->GetFloat("Infinite"), INFINITY);
    EXPECT_EQ(store->GetString("Profile"), awkward);
    EXPECT_EQ(store->GetString(""), "empty key");
    EXPECT_TRUE(store->HasKey("Empty"));
    // Three floats, two ints and three strings make eight; the empty key and the empty value both
    // count.
    EXPECT_EQ(store->Entries().size(), 8u);
    EXPECT_FALSE(_log.Contains("Store:"));
}

TEST_F(SqlitePreferenceStoreTest, DeletesReachTheFileAtTheFlush) {
    {
        auto store = Open();
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->SetInt("C", 3);
        // Saving first makes A a row in the file, so the delete has to remove it there and not
        // merely cancel a pending write.
        store->Save();
        store->DeleteKey("A");
        store->Save();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("A"));
        EXPECT_EQ(store->GetInt("B"), 2);
        // Delete all, then write again before the flush: only the new value remains.
        store->DeleteAll();
        store->SetInt("D", 4);
        // The delete-all counts as one pending change and the write of D as another, however many
        // keys were deleted.
        EXPECT_EQ(store->PendingCount(), 2u);
        store->Save();
    }
    auto store = Open();
    const std::vector<PreferenceEntry> expected = {{"D", std::int32_t{4}}};
    EXPECT_EQ(store->Entries(), expected);
}

// A start stores several values it has just read; only a real change waits for a flush to the disk.
TEST_F(SqlitePreferenceStoreTest, StoringWhatTheFileHoldsLeavesNothingToFlush) {
    // Saves three values, closes that store and returns a new one on the same folder, so each case
    // starts with values read from the file and nothing pending.
    auto seeded = [this](const TempFolder& folder) {
        {
            SqlitePreferenceStore store(folder.Path(), _clock);
            store.SetInt("Consent", 1);
            store.SetFloat("Zero", 0.0f);
            store.SetString("Language", "English");
            store.Save();
        }
        return std::make_unique<SqlitePreferenceStore>(folder.Path(), _clock);
    };
    struct Case {
        const char* name;
        std::function<void(SqlitePreferenceStore&)> write;
        std::size_t pending;
    };
    // The first case expects 0 because every write matches the file in both type and value. Minus
    // zero expects 1 although -0.0f == 0.0f is true, so a plain comparison of the numbers would
    // miss it.
    const std::vector<Case> cases = {
        {"the values it holds",
         [](auto& s) {
             s.SetInt("Consent", 1);
             s.SetFloat("Zero", 0.0f);
             s.SetString("Language", "English");
         },
         0},
        {"another value", [](auto& s) { s.SetInt("Consent", 2); }, 1},
        {"the same number as another type", [](auto& s) { s.SetFloat("Consent", 1.0f); }, 1},
        {"minus zero", [](auto& s) { s.SetFloat("Zero", -0.0f); }, 1},
        {"a new key", [](auto& s) { s.SetInt("Fresh", 0); }, 1},
        {"back to the stored value after a change",
         [](auto& s) {
             // Two writes to one key count as one pending change. Returning to the stored value
             // does not take the key off the pending list, so the count stays 1.
             s.SetInt("Consent", 5);
             s.SetInt("Consent", 1);
         },
         1},
        {"after everything was deleted",
         [](auto& s) {
             // The delete-all is one change. Language is the second even though its text equals
             // what the file holds, because the pending delete will remove that row.
             s.DeleteAll();
             s.SetString("Language", "English");
         },
         2},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, declared before the store so that it outlives it.
        const TempFolder folder;
        auto store = seeded(folder);
        c.write(*store);
        EXPECT_EQ(store->PendingCount(), c.pending) << c.name;
        EXPECT_TRUE(store->Save()) << c.name;
    }
}

TEST_F(SqlitePreferenceStoreTest, PendingWritesAreFlushedWhenTheStoreCloses) {
    // The temporary store is destroyed at the end of this statement with no Save call, so only its
    // closing flush can have written the value. It also frees the lock for the next Open.
    Open()->SetInt("TargetFrameRate", 30);
    EXPECT_EQ(Open()->GetInt("TargetFrameRate"), 30);
}

TEST_F(SqlitePreferenceStoreTest, FileIsOwnerOnlyInAnOwnerOnlyFolderWithItsSchemaVersion) {
    TempFolder parent;
    // Neither level exists yet, so the store has to create both, and both are checked for
    // owner-only access.
    const std::filesystem::path folder = parent / "data/zuzuvidi";
    {
        SqlitePreferenceStore store(folder, _clock);
        store.SetInt("x", 1);
        store.Save();
    }
    EXPECT_EQ(FileMode(folder), 0700);
    EXPECT_EQ(FileMode(parent / "data"), 0700);
    EXPECT_EQ(FileMode(folder / SqlitePreferenceStore::FileName), 0600);
    // Reads the version through SQLite directly, so the check does not rest on the store's own
    // reading code.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), SqlitePreferenceStore::SchemaVersion);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// One way to spoil a closed store file, with a fragment of the reason the store must then report.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> apply;
    const char* reason;  // part of the logged reason
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Damage. Failures
// then show the case name in place of raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class DamagedStoreFileTest : public SqlitePreferenceStoreTest,
                             public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreFileTest, IsMovedAsideWithAnErrorAndAFreshStoreStarts) {
    {
        auto store = Open();
        // 500 values of 100 bytes give at least 50,000 bytes of data, so cutting the file in half
        // loses real content. Key0 is all 'a', Key25 all 'z' and Key26 all 'a' again.
        for (int i = 0; i < 500; ++i) {
            store->SetString("Key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
        }
        store->Save();
    }
    GetParam().apply(StoreFile());
    // Taken after the damage and before the reopening, as the reference for the file moved aside.
    const std::string damaged = ReadBytes(StoreFile());
    // The clock must be set before Open, which builds the name from it: 10:30:15 on 1 May 2024
    // becomes 20240501-103015Z.
    _clock.SetUtcNow(DateTime(2024, 5, 1, 10, 30, 15, DateTimeKind::Utc));

    auto store = Open();
    const std::filesystem::path aside = _folder / "preferences.db.unreadable-20240501-103015Z";
    EXPECT_EQ(store->MovedAsidePath(), aside);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(ReadBytes(aside) == damaged) << "the old file is kept as it was";
    EXPECT_NE(store->MovedAsideReason().find(GetParam().reason), std::string::npos)
        << store->MovedAsideReason();
    // An ASSERT, because front() below must not be called on an empty log.
    ASSERT_EQ(_log.Count("Store:"), 1);
    const std::string& line = _log.Entries().front().text;
    EXPECT_EQ(_log.Entries().front().level, LogLevel::Error);
    EXPECT_NE(line.find(StoreFile().string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("LevelNum1", 1);
    EXPECT_TRUE(store->Save());
    // Closes the writer so that the next Open can take the lock and has to read the value from the
    // file.
    store.reset();
    EXPECT_EQ(Open()->GetInt("LevelNum1"), 1);
}

// Each entry is applied to a store holding Key0 to Key499, so Key7 exists for the last case. The
// cases range from files SQLite itself rejects to sound databases whose version, tables or values
// are not what the store expects.
const Damage kDamages[] = {
    {"Truncated",
     [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     "malformed"},
    {"Garbage",
     [](const std::filesystem::path& file) {
         std::string bytes(8192, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) {
             // A fixed pattern, the same in every run: the bytes begin 13, 151, 38. That is not
             // the text a SQLite file starts with, so the header is rejected.
             bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
         }
         WriteBytes(file, bytes);
     },
     "not a database"},
    {"HeaderOnly", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 60); },
     "malformed"},
    {"NewerSchema", [](const std::filesystem::path& file) { RunSql(file, "PRAGMA user_version = 99"); },
     "schema version 99"},
    {"ForeignTables",
     [](const std::filesystem::path& file) {
         // With the old file gone, RunSql creates a valid database that has none of the store's
         // tables.
         std::filesystem::remove(file);
         RunSql(file, "CREATE TABLE other (x INTEGER)");
     },
     "another program"},
    {"MissingTable", [](const std::filesystem::path& file) { RunSql(file, "DROP TABLE prefs"); }, "missing"},
    {"Empty", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); },
     "holds 0 bytes"},
    // The schema format number (a 4-byte field at offset 44) is 1 to 4 in every file this library writes.
    {"UnknownSchemaFormat",
     [](const std::filesystem::path& file) {
         // Opening for both input and output overwrites in place; output alone would empty the
         // file.
         std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
         // The field is stored high byte first in offsets 44 to 47, so 47 is its lowest byte, and
         // writing 7 there turns a small format number into 7.
         stream.seekp(47);
         stream.put('\x07');
     },
     "unsupported file format"},
    {"ValueOfWrongType",
     [](const std::filesystem::path& file) { RunSql(file, "UPDATE prefs SET type = 0 WHERE key = 'Key7'"); },
     "\"Key7\""},
};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    WriteBytes(StoreFile(), std::string(4096, 'x'));
    // This store moves the bad file aside, starts a fresh one and closes at once, so the next line
    // can spoil the fresh file in turn.
    Open();
    WriteBytes(StoreFile(), std::string(4096, 'y'));
    auto store = Open();
    // The fake clock has not moved, so both files get the same stamp and the second needs the -2
    // ending to avoid replacing the first.
    EXPECT_EQ(store->MovedAsidePath().filename(), "preferences.db.unreadable-20240101-120000Z-2");
    EXPECT_TRUE(ReadBytes(_folder / "preferences.db.unreadable-20240101-120000Z") == std::string(4096, 'x'));
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotBeUsedGivesAMemoryStoreWhoseSavesFail) {
    // A plain file stands where the store needs its folder, so no database can be opened there.
    WriteBytes(_folder / "not-a-folder", "x");
    SqlitePreferenceStore store(_folder / "not-a-folder", _clock);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(_log.Contains("not-a-folder is not a folder"));
    store.SetInt("LevelNum1", 3);
    EXPECT_EQ(store.GetInt("LevelNum1"), 3);
    // Values still work in memory, but Save must report that nothing reached the disk. The second
    // failure is not logged again, so repeated saves do not fill the log.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(_log.Count("Store: cannot save preferences"), 1);
    EXPECT_EQ(ReadBytes(_folder / "not-a-folder"), "x");
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Lists each file as its name and size, such as "preferences.db 4096", so comparing two listings
// shows files added, removed or resized. Sorting is needed because directory iteration has no
// fixed order.
std::vector<std::string> FolderListing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        names.push_back(item.path().filename().string() + " " + std::to_string(item.file_size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SqlitePreferenceStoreTest, ASecondWriterOfTheFolderIsRefusedAndTouchesNothing) {
    auto first = Open();
    first->SetInt("Glimbleberry", 120);
    ASSERT_TRUE(first->Save());

    auto second = Open();
    EXPECT_TRUE(second->InUse());
    EXPECT_FALSE(second->IsPersistent());
    EXPECT_NE(second->OpenError().find("is in use by another run of the game"), std::string::npos)
        << second->OpenError();
    EXPECT_EQ(second->GetInt("Glimbleberry"), 0) << "it reads nothing it could later write back";
    second->SetInt("Glimbleberry", 5);
    EXPECT_FALSE(second->Save());
    // Closed while the first store is still open: its closing must not write the 5 to the file.
    // The third store below checks this by reading 120.
    second.reset();

    EXPECT_EQ(first->GetInt("Glimbleberry"), 120);
    first.reset();
    auto third = Open();
    EXPECT_TRUE(third->IsPersistent()) << "the lock goes with the store that held it";
    EXPECT_EQ(third->GetInt("Glimbleberry"), 120);
}

TEST_F(SqlitePreferenceStoreTest, AReaderCreatesNothingAndSeesTheLastFlushEvenWhileAWriterRuns) {
    const std::filesystem::path missing = _folder / "none";
    SqlitePreferenceStore none(missing, _clock, SqlitePreferenceStore::Access::ReadOnly);
    EXPECT_TRUE(none.NoSaveYet());
    EXPECT_FALSE(std::filesystem::exists(missing));

    // The temporary writer flushes and closes here, so the listing that follows shows the folder
    // at rest.
    Open()->SetInt("LevelNum1", 4);
    const auto closed = FolderListing(_folder.Path());
    {
        SqlitePreferenceStore reader(_folder.Path(), _clock, SqlitePreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(reader.IsPersistent());
        EXPECT_EQ(reader.GetInt("LevelNum1"), 4);
    }
    EXPECT_EQ(FolderListing(_folder.Path()), closed) << "no journal or lock file appears";

    // This writer stays open, so its flushed value may still sit in the journal and not in the
    // main file. The reader must see 5 all the same, and must not be refused by the writer's lock.
    auto writer = Open();
    writer->SetInt("LevelNum1", 5);
    ASSERT_TRUE(writer->Save());
    SqlitePreferenceStore reader(_folder.Path(), _clock, SqlitePreferenceStore::Access::ReadOnly);
    EXPECT_TRUE(reader.IsPersistent());
    EXPECT_EQ(reader.GetInt("LevelNum1"), 5);
}

TEST_F(SqlitePreferenceStoreTest, AReaderReportsAnUnreadableFileAndLeavesItWhereItIs) {
    // A writer would move this file aside. A reader may only report it, so the listing must still
    // show the one file at its full 4096 bytes.
    WriteBytes(StoreFile(), std::string(4096, 'x'));
    SqlitePreferenceStore reader(_folder.Path(), _clock, SqlitePreferenceStore::Access::ReadOnly);
    EXPECT_TRUE(reader.Unreadable());
    EXPECT_NE(reader.OpenError().find("cannot be read"), std::string::npos) << reader.OpenError();
    EXPECT_TRUE(reader.MovedAsidePath().empty());
    EXPECT_EQ(FolderListing(_folder.Path()), std::vector<std::string>{"preferences.db 4096"});
}

TEST_F(SqlitePreferenceStoreTest, ACheckpointLeavesNothingFlushedInTheJournal) {
    auto store = Open();
    store->SetInt("LevelNum1", 9);
    ASSERT_TRUE(store->Save());
    const std::filesystem::path journal = StoreFile().string() + "-wal";
    // Shows that the flush really went to the journal, without which the checkpoint would have
    // nothing to prove.
    ASSERT_GT(std::filesystem::file_size(journal), 0u);
    EXPECT_TRUE(store->Checkpoint());
    EXPECT_EQ(std::filesystem::file_size(journal), 0u);
    // Even a journal lost now costs nothing flushed.
    const std::string file = ReadBytes(StoreFile());
    store.reset();
    const TempFolder copy;
    // Only the main file is copied, so the 9 read below can have come from nowhere else.
    WriteBytes(copy / SqlitePreferenceStore::FileName, file);
    EXPECT_EQ(SqlitePreferenceStore(copy.Path(), _clock).GetInt("LevelNum1"), 9);
}

}  // namespace
}  // namespace Engine
