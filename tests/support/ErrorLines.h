#pragma once
// Collects the error lines the log writes while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace Testing {

struct ErrorLines : Engine::LogSink {
    ErrorLines() { Engine::Log::AddSink(this); }
    ~ErrorLines() override { Engine::Log::RemoveSink(this); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    void Write(Engine::LogLevel level, std::string_view line) override {
        if (level == Engine::LogLevel::Error) {
            lines.emplace_back(line);
        }
    }
    std::vector<std::string> lines;
};

}  // namespace Testing
