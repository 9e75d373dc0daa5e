// A data folder the player made read-only: the game says what is wrong, refuses to play on a save it cannot
// keep, still shows and exports it, refuses an import, and the save stays byte for byte as it was. Root
// ignores file permissions, so the case runs in a child process as an ordinary user.
// (A disk that turns read-only under the running game cannot be made in a test: the kernel refuses a
// read-only remount while the store's files are open for writing. A save that fails during play takes the
// path the full-disk tests cover.)

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/SaveCommand.h"
#include "app/SimCommand.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/WallClock.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using namespace Zuzuvidi::App;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Exit codes of the child: 0 when every expectation held, else the number of the first that failed.
int ReadOnlyBeforeTheStart() {
    if (!::Testing::DropRoot()) {
        return ::Testing::SkipCode;
    }
    std::string pattern = (fs::temp_directory_path() / "zz-readonly-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return ::Testing::SkipCode;
    }
    const fs::path root = pattern;
    const fs::path save = root / "save";
    std::ostringstream out;
    std::ostringstream err;
    SimOptions sim;
    sim.levels = "1";
    sim.dataDir = save.string();
    if (RunSim(sim, out, err) != 0) {
        return 1;
    }
    const Engine::FakeWallClock clock;
    SaveCommandOptions saveOptions;
    saveOptions.dataDir = save;
    saveOptions.clock = &clock;
    saveOptions.out = &out;
    saveOptions.err = &err;
    if (SaveExport(saveOptions, root / "export.json") != 0) {
        return 2;
    }
    const fs::path file = save / Engine::SqlitePreferenceStore::FileName;
    const std::string before = ::Testing::FileBytes(file);
    chmod(file.c_str(), 0400);
    chmod(save.c_str(), 0500);
    int failed = 0;
    err.str("");
    // The game will not start on a save it cannot keep, and says why.
    if (RunSim(sim, out, err) != 1 || !Contains(err.str(), "nothing was played") ||
        !Contains(err.str(), "readonly")) {
        failed = 3;
    }
    // The save can still be looked at and backed up.
    if (failed == 0 && (SaveShow(saveOptions) != 0 || SaveExport(saveOptions, root / "again.json") != 0)) {
        failed = 4;
    }
    // An import refuses, changing nothing.
    err.str("");
    if (failed == 0 &&
        (SaveImport(saveOptions, root / "export.json") != 1 || !Contains(err.str(), "nothing was changed"))) {
        failed = 5;
    }
    if (failed == 0 && ::Testing::FileBytes(file) != before) {
        failed = 6;
    }
    chmod(save.c_str(), 0700);
    chmod(file.c_str(), 0600);
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return failed;
}

TEST(ReadOnlyFolder, BeforeTheStartTheGameSaysSoAndTheSaveStaysAsItWas) {
    const int result = ::Testing::InChild(ReadOnlyBeforeTheStart);
    if (result == ::Testing::SkipCode) {
        GTEST_SKIP() << "no unprivileged user to test a folder's permissions with";
    }
    EXPECT_EQ(result, 0) << "the child's first failed expectation (see the test)";
}

}  // namespace
