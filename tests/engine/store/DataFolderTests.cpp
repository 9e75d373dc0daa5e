/*
 * Checks which path the data folder gets from a given set of environment variables, and how that
 * folder is created on disk. The path cases pass their variables in directly, so the result does
 * not depend on the machine running the test, except for the last check without HOME.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/store/TempFolder.h"

namespace Engine {
namespace {

TEST(DataFolderTest, DefaultFolderFollowsXdgDataHomeElseHome) {
    const struct {
        std::map<std::string, std::string, std::less<>> environment;
        const char* expected;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/zuzuvidi"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/zuzuvidi"},
        // a relative XDG_DATA_HOME is not to be used
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/zuzuvidi"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/zuzuvidi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultDataFolder(FixedEnvironment(c.environment)), std::filesystem::path(c.expected));
    }
    // Without HOME the password database still gives a home.
    EXPECT_FALSE(DefaultDataFolder(FixedEnvironment({})).empty());
}

TEST(DataFolderTest, EnsureCreatesOwnerOnlyFoldersAndRefusesAFile) {
    Testing::TempFolder temp;
    std::string error;
    const std::filesystem::path folder = temp / "a/b/zuzuvidi";
    // None of the three levels exists yet, so this one call has to create them all, and the loop
    // checks that the parents are as private as the last folder.
    ASSERT_TRUE(EnsureDataFolder(folder, error)) << error;
    for (const auto& path : {temp / "a", temp / "a/b", folder}) {
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
    // Calling again on a folder that already exists must succeed, as happens on a second start.
    EXPECT_TRUE(EnsureDataFolder(folder, error));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next check.
    std::ofstream(temp / "file") << "x";
    EXPECT_FALSE(EnsureDataFolder(temp / "file", error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_FALSE(EnsureDataFolder(temp / "file/sub", error));
}

}  // namespace
}  // namespace Engine
