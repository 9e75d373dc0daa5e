// A data folder that runs out of room while the game saves (the writer's file-size limit stands in for a
// full disk, and holds for every user): the flush that does not fit fails and names the problem, its writes
// stay pending, what was flushed before stays whole, and once there is room the next flush lands.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "support/FileSizeLimit.h"

namespace Engine {
namespace {

const std::string BigText(2u << 20, 'x');

// In a child process: flushes a write too big for a 256 KiB file limit, then, when `roomLater`, lifts the
// limit and flushes again. The exit code says which expectation failed (0: all held).
[[noreturn]] void RunWriter(const std::filesystem::path& folder, bool roomLater) {
    const FakeWallClock clock;
    SqlitePreferenceStore store(folder, clock);
    ::Testing::FileSizeLimit limit(256 * 1024);
    if (!limit.Applied()) {
        _exit(10);
    }
    store.SetString("Big", BigText);
    if (store.Save()) {
        _exit(11);
    }
    if (store.LastSaveProblem() == PreferenceStore::SaveProblem::None) {
        _exit(12);
    }
    if (store.GetString("Big") != BigText || store.GetString("Saved") != "before") {
        _exit(13);  // the game goes on with what it holds in memory
    }
    if (roomLater) {
        if (!limit.Lift()) {
            _exit(14);
        }
        if (!store.Save() || store.LastSaveProblem() != PreferenceStore::SaveProblem::None) {
            _exit(15);
        }
    }
    _exit(0);
}

int RunChild(const std::filesystem::path& folder, bool roomLater) {
    const pid_t child = fork();
    if (child == 0) {
        RunWriter(folder, roomLater);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StoreFullDisk, AFlushWithoutRoomFailsSaysSoAndKeepsWhatWasSaved) {
    const FakeWallClock clock;
    for (const bool roomLater : {false, true}) {
        Testing::TempFolder folder;
        {
            SqlitePreferenceStore store(folder.Path(), clock);
            store.SetString("Saved", "before");
            ASSERT_TRUE(store.Save());
            ASSERT_TRUE(store.Checkpoint());
        }
        EXPECT_EQ(RunChild(folder.Path(), roomLater), 0) << "room later: " << roomLater;
        SqlitePreferenceStore reopened(folder.Path(), clock);
        EXPECT_TRUE(reopened.IsPersistent());
        EXPECT_TRUE(reopened.MovedAsidePath().empty()) << "the file must open cleanly";
        EXPECT_EQ(reopened.GetString("Saved"), "before");
        EXPECT_EQ(reopened.HasKey("Big"), roomLater) << "room later: " << roomLater;
    }
}

}  // namespace
}  // namespace Engine
