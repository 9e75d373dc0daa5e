#pragma once
// Runs the program's command line in-process and keeps what it printed, for tests of messages and exit
// statuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"

namespace Zuzuvidi::Testing {

struct CommandResult {
    int status = 0;
    std::string out;
    std::string err;
};

inline CommandResult RunCommandLine(std::vector<std::string> args) {
    args.insert(args.begin(), "zuzuvidi");
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CommandResult result;
    result.status = Zuzuvidi::App::Run(static_cast<int>(argv.size()), argv.data());
    result.out = testing::internal::GetCapturedStdout();
    result.err = testing::internal::GetCapturedStderr();
    return result;
}

}  // namespace Zuzuvidi::Testing
