/*
 * Checks reading a file up to a size limit and replacing one as a whole, mostly against real files
 * in a temporary folder. A failed call must say why in its error text. After a write, Contents and
 * Names look at the folder without the tested functions, so a changed target or a leftover
 * temporary file shows up.
 */
#include "engine/platform/FileText.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/store/TempFolder.h"
#include "support/FileSizeLimit.h"

namespace {

using Engine::ReadFileText;
using Engine::WriteFileAtomically;
using Engine::Testing::TempFolder;
namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted because a directory is listed in no fixed order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadFileText, NamesTheRealCauseOfEachFailure) {
    TempFolder temp;
    // The unnamed stream closes at the end of the statement, so all 2000 bytes are written out
    // before the read.
    std::ofstream(temp / "big.json") << std::string(2000, ' ');
    fs::create_directory(temp / "folder");
    struct Case {
        fs::path file;
        std::string error;
    };
    const Case cases[] = {
        {temp / "missing.json", "No such file or directory"},
        {temp / "folder", "is a folder, not a file"},
        {"/dev/null", "is not a regular file"},
        {temp / "big.json", "is 2000 bytes, more than the limit of 1000"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadFileText(c.file, 1000, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
}

TEST(ReadFileText, AFileWithoutReadPermissionIsSaidToBeSo) {
    // Permission bits do not stop root, so the read would succeed and the test would fail.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    TempFolder temp;
    std::ofstream(temp / "locked.json") << "{}";
    fs::permissions(temp / "locked.json", fs::perms::none);
    std::string error;
    EXPECT_FALSE(ReadFileText(temp / "locked.json", 1000, error));
    EXPECT_EQ(error, "Permission denied");
}

TEST(ReadFileText, ReadsTheWholeFile) {
    TempFolder temp;
    // The length is given because the zero byte would otherwise end the text after "one".
    std::ofstream(temp / "a.txt", std::ios::binary) << std::string("one\0two", 7);
    std::string error;
    // The limit of 7 equals the size: a file exactly at the limit is accepted.
    EXPECT_EQ(ReadFileText(temp / "a.txt", 7, error), std::string("one\0two", 7));
}

TEST(WriteFileAtomically, ReplacesTheFileWholeAndFollowsALink) {
    TempFolder temp;
    std::ofstream(temp / "shot.png") << "old";
    fs::create_symlink(temp / "shot.png", temp / "link.png");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(temp / "link.png", "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(temp / "link.png"));
    EXPECT_EQ(Contents(temp / "shot.png"), "new");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"link.png", "shot.png"}));
}

// A full disk, a device that takes nothing, or a folder in the way: the reason is the system's, and the
// file that was there is untouched with no temporary left beside it.
TEST(WriteFileAtomically, AFailedWriteReportsWhyAndLeavesWhatWasThere) {
    std::string error;
    // Linux refuses writes to /dev/full with this error, with no need to fill a disk.
    EXPECT_FALSE(WriteFileAtomically("/dev/full", "bytes", error));
    EXPECT_EQ(error, "No space left on device");

    TempFolder temp;
    fs::create_directory(temp / "folder");
    EXPECT_FALSE(WriteFileAtomically(temp / "folder", "bytes", error));
    EXPECT_EQ(error, "it is a folder");

    std::ofstream(temp / "shot.png") << "old";
    // Files may grow to 100 bytes: the write of 4096 fails as it would on a full disk.
    ::Testing::FileSizeLimit limit(100);
    // Without the limit the write would succeed and prove nothing.
    ASSERT_TRUE(limit.Applied());
    // The result is kept and the limit lifted before it is checked, so that nothing written while
    // reporting a failure can run into the limit.
    const bool written = WriteFileAtomically(temp / "shot.png", std::string(4096, 'x'), error);
    limit.Lift();
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Contents(temp / "shot.png"), "old");
    EXPECT_EQ(Names(temp.Path()), (std::vector<std::string>{"folder", "shot.png"}));
}

}  // namespace
