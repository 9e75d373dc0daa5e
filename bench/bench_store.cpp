// The preference store's flush against the least SQLite can do for the same durable write: one integer set
// and flushed, versus a raw INSERT OR REPLACE and COMMIT on a database of the same schema and pragmas (WAL,
// synchronous=FULL). The ratio of the two times is the store's overhead; the goal is at most 1.5.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>

#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"

namespace {

using Engine::Testing::TempFolder;

void StoreSetIntAndSave(benchmark::State& state) {
    // Declared before the store, so it is destroyed after it and the folder outlasts the store
    // that uses it.
    TempFolder folder;
    const Engine::FakeWallClock clock;
    Engine::SqlitePreferenceStore store(folder.Path(), clock);
    // Gives the store a 2000 character entry besides the integer, like the row the raw benchmark
    // inserts. Saving it before the loop keeps that write out of the first timed flush.
    store.SetString("Profile", std::string(2000, 'x'));
    store.Save();
    std::int32_t value = 0;
    for (auto _ : state) {
        // The value grows each time, so no iteration writes the number that is already stored.
        store.SetInt("LevelNum1", ++value);
        if (!store.Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
}
// A durable flush mostly waits for the disk, which CPU time would not show, so wall-clock time is
// reported.
BENCHMARK(StoreSetIntAndSave)->UseRealTime();

// Accepts the three codes that mean success: OK from open, exec and prepare, DONE or ROW from a
// step. Anything else ends the whole program. The message is the connection's latest error, so
// call this right after the call it checks.
void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

void RawSqliteInsertAndCommit(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    Check(sqlite3_open((folder.Path() / "raw.db").c_str(), &db), db);
    // The journal mode and sync level are set before the table is made, so they hold for every
    // later commit on this connection. The last statement lets SQLite build the 2000 character
    // value itself.
    Check(sqlite3_exec(
              db,
              "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN "
              "(0, 1, 2)), value ANY NOT NULL) STRICT, WITHOUT ROWID;"
              "INSERT INTO prefs VALUES ('Profile', 2, printf('%.*c', 2000, 'x'));",
              nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* commit = nullptr;
    // The three statements are compiled once, outside the loop, so an iteration pays only for
    // running them. IMMEDIATE takes the write lock at the start of the transaction rather than at
    // the first write.
    Check(sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr), db);
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                             &insert, nullptr),
          db);
    Check(sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr), db);
    int value = 0;
    for (auto _ : state) {
        Check(sqlite3_step(begin), db);
        // A stepped statement has to be reset before it is bound or run again, so each step in the
        // loop is followed by its reset.
        sqlite3_reset(begin);
        // Parameters count from 1. SQLITE_STATIC tells SQLite that the text stays valid, which
        // holds for a literal, so it makes no copy.
        sqlite3_bind_text(insert, 1, "LevelNum1", -1, SQLITE_STATIC);
        // The type column: 0 goes with the integer here, while the Profile text was stored with 2.
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, ++value);
        Check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
        // The commit is where the durable write happens: under WAL with synchronous=FULL the log
        // is synced at each commit.
        Check(sqlite3_step(commit), db);
        sqlite3_reset(commit);
    }
    // Statements are finalised before the close, because sqlite3_close refuses a connection that
    // still has some open.
    sqlite3_finalize(begin);
    sqlite3_finalize(insert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(RawSqliteInsertAndCommit)->UseRealTime();

// Both writes alternated in one loop, so drift of the disk's speed during the run hits both alike; the
// counters give each one's mean latency and their ratio.
void StoreVersusRawInterleaved(benchmark::State& state) {
    TempFolder folder;
    const Engine::FakeWallClock clock;
    Engine::SqlitePreferenceStore store(folder.Path(), clock);
    sqlite3* db = nullptr;
    // The raw database lies in the same folder as the store's, so both writes go to the same file
    // system.
    Check(sqlite3_open((folder.Path() / "raw.db").c_str(), &db), db);
    Check(sqlite3_exec(
              db,
              "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN "
              "(0, 1, 2)), value ANY NOT NULL) STRICT, WITHOUT ROWID;",
              nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* commit = nullptr;
    Check(sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr), db);
    Check(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                             &insert, nullptr),
          db);
    Check(sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr), db);
    using Clock = std::chrono::steady_clock;
    Clock::duration storeTime{};
    Clock::duration rawTime{};
    std::int32_t value = 0;
    for (auto _ : state) {
        // Raised once per round, so the store and the raw insert write the same new number.
        ++value;
        const auto t0 = Clock::now();
        store.SetInt("LevelNum1", value);
        store.Save();
        // Ends the store's span and starts the raw one; the raw span covers the whole transaction
        // from BEGIN to COMMIT, binding included.
        const auto t1 = Clock::now();
        sqlite3_step(begin);
        sqlite3_reset(begin);
        sqlite3_bind_text(insert, 1, "LevelNum1", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, 0);
        sqlite3_bind_int(insert, 3, value);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_step(commit);
        sqlite3_reset(commit);
        const auto t2 = Clock::now();
        storeTime += t1 - t0;
        rawTime += t2 - t1;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["store_us"] = std::chrono::duration<double, std::micro>(storeTime).count() / iterations;
    state.counters["raw_us"] = std::chrono::duration<double, std::micro>(rawTime).count() / iterations;
    // Total over total, so the iteration count drops out: 300 µs against 200 µs would give 1.5.
    state.counters["ratio"] =
        std::chrono::duration<double>(storeTime).count() / std::chrono::duration<double>(rawTime).count();
    sqlite3_finalize(begin);
    sqlite3_finalize(insert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}
BENCHMARK(StoreVersusRawInterleaved)->UseRealTime();

// A write without a flush: what game code pays for every SetInt between saves.
void StoreSetIntOnly(benchmark::State& state) {
    TempFolder folder;
    const Engine::FakeWallClock clock;
    Engine::SqlitePreferenceStore store(folder.Path(), clock);
    std::int32_t value = 0;
    for (auto _ : state) {
        store.SetInt("LevelNum1", ++value);
        // The read-back is inside the timed loop, so the figure covers one set and one get.
        // DoNotOptimize keeps the compiler from dropping the unused result.
        benchmark::DoNotOptimize(store.GetInt("LevelNum1"));
    }
}
BENCHMARK(StoreSetIntOnly);

}  // namespace
