// A writer process is killed with SIGKILL at arbitrary moments while it writes and flushes; every flush it
// had reported must survive, each flush must land whole or not at all, and the file must always open cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"

namespace Engine {
namespace {

constexpr int kSlots = 16;

// Each flush n writes Counter = n, Slot<n % 16> = n and Text = "value n" together, then reports n on the
// pipe.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int reportFd) {
    const FakeWallClock clock;
    SqlitePreferenceStore store(folder, clock);
    if (!store.IsPersistent() || !store.MovedAsidePath().empty()) {
        _exit(3);
    }
    std::int32_t n = store.GetInt("Counter");
    for (;;) {
        ++n;
        store.SetInt("Counter", n);
        store.SetInt("Slot" + std::to_string(n % kSlots), n);
        store.SetString("Text", "value " + std::to_string(n));
        if (!store.Save()) {
            _exit(2);
        }
        if (write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(4);
        }
    }
}

// Reads one report; false at the end of the pipe.
bool ReadReport(int fd, std::int32_t& value) {
    std::size_t got = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
        const ssize_t count = read(fd, bytes + got, sizeof value - got);
        if (count <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(count);
    }
    return true;
}

TEST(StoreCrashTest, KilledWritersNeverLoseAFlushOrCorruptTheFile) {
    Testing::TempFolder folder;
    std::mt19937 random(20240501);
    std::int32_t lastReported = 0;
    int killedMidWrite = 0;

    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunWriter(folder.Path(), pipeFds[1]);
        }
        close(pipeFds[1]);

        // Let the child report a few flushes (none at all in some rounds, to kill it while it opens the
        // store), then spin for a random while so the kill falls anywhere in its write-and-flush cycle.
        const int waitFor = static_cast<int>(random() % 4);
        std::int32_t value = 0;
        for (int i = 0; i < waitFor && ReadReport(pipeFds[0], value); ++i) {
            lastReported = value;
        }
        volatile std::uint64_t spin = 0;
        for (std::uint64_t i = random() % 200'000; i > 0; --i) {
            spin = spin + i;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with exit code " << WEXITSTATUS(status);
        while (ReadReport(pipeFds[0], value)) {
            lastReported = value;
        }
        close(pipeFds[0]);

        const FakeWallClock clock;
        SqlitePreferenceStore store(folder.Path(), clock);
        ASSERT_TRUE(store.IsPersistent()) << store.OpenError();
        ASSERT_TRUE(store.MovedAsidePath().empty()) << "round " << round << ": " << store.MovedAsideReason();
        const std::int32_t counter = store.GetInt("Counter");
        ASSERT_GE(counter, lastReported) << "round " << round << ": a reported flush was lost";
        ASSERT_LE(counter, lastReported + 1) << "round " << round;
        killedMidWrite += counter > lastReported ? 1 : 0;
        // The whole of flush `counter` is there, and nothing of a later one.
        if (counter > 0) {
            EXPECT_EQ(store.GetString("Text"), "value " + std::to_string(counter)) << "round " << round;
        }
        for (int slot = 0; slot < kSlots; ++slot) {
            std::int32_t expected = counter - ((counter - slot) % kSlots + kSlots) % kSlots;
            if (expected <= 0) {
                EXPECT_FALSE(store.HasKey("Slot" + std::to_string(slot))) << "round " << round;
            } else {
                EXPECT_EQ(store.GetInt("Slot" + std::to_string(slot)), expected) << "round " << round;
            }
        }
        lastReported = counter;
    }

    // A full integrity check of the final file, beyond the quick check the store makes when it opens.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / SqlitePreferenceStore::FileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
    EXPECT_GT(lastReported, 0);
    RecordProperty("KilledAfterAnUnreportedFlush", killedMidWrite);
}

}  // namespace
}  // namespace Engine
