#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert logged lines through capturing sinks; keep stderr for real problems.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
