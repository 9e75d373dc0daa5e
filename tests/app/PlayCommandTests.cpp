#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace {

using Zuzuvidi::Testing::RunCommandLine;

// Unsets a variable for one test and puts it back afterwards.
class UnsetVariable {
public:
    explicit UnsetVariable(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) {
            _saved = value;
        }
        ::unsetenv(name);
    }
    ~UnsetVariable() {
        if (_saved) {
            ::setenv(_name, _saved->c_str(), 1);
        }
    }
    UnsetVariable(const UnsetVariable&) = delete;
    UnsetVariable& operator=(const UnsetVariable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _saved;
};

// Without a display no window can open: the command says how to play headless and fails, so a script that
// runs it sees the failure.
TEST(PlayCommand, WithoutADisplayItSaysHowToPlayHeadlessAndFails) {
    UnsetVariable x11("DISPLAY");
    UnsetVariable wayland("WAYLAND_DISPLAY");
    for (const auto& arguments : {std::vector<std::string>{"play"},
                                  std::vector<std::string>{"play", "--content", ZZ_SOURCE_DIR "/content"}}) {
        const auto run = RunCommandLine(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("Zuzuvidi: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(PlayCommand, AnOutOfRangeSeedIsRefused) {
    const auto run = RunCommandLine({"play", "--seed", "-1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--seed: must be a whole number from 0 to 18446744073709551615, got \"-1\""),
              std::string::npos)
        << run.err;
}

}  // namespace
