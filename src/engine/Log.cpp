/*
 * Sends each log line to stderr if its level reaches the threshold, and to the attached sinks
 * whatever the level. The threshold and the sink list live in one LogState that all the free
 * functions share. CapturingLogSink joins that list on construction, leaves it on destruction and
 * stores the lines it gets in between.
 */
#include "engine/Log.h"

#include <algorithm>
#include <iostream>

namespace Engine {
namespace {
struct LogState {
    std::vector<LogSink*> sinks;
    LogLevel stderrLevel = LogLevel::Info;
};
LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}
}  // namespace

namespace Log {
void Write(LogLevel level, std::string_view line) {
    auto& state = State();
    if (level >= state.stderrLevel) {
        std::cerr << "[" << LevelName(level) << "] " << line << '\n';
    }
    // Copy: a sink may detach itself while it is written to.
    auto sinks = state.sinks;
    for (auto* sink : sinks) {
        sink->Write(level, line);
    }
}
void AddSink(LogSink* sink) {
    // The pointer is not owned, and a sink added twice gets each line twice.
    State().sinks.push_back(sink);
}
void RemoveSink(LogSink* sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}
void SetStderrLevel(LogLevel level) {
    State().stderrLevel = level;
}
LogLevel StderrLevel() {
    return State().stderrLevel;
}
}  // namespace Log

CapturingLogSink::CapturingLogSink() {
    Log::AddSink(this);
}
CapturingLogSink::~CapturingLogSink() {
    Log::RemoveSink(this);
}
void CapturingLogSink::Write(LogLevel level, std::string_view line) {
    _entries.push_back({level, std::string(line)});
}
bool CapturingLogSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}
// Counts lines, not occurrences: "a" adds 1 for the line "banana", and an empty text matches every
// line.
int CapturingLogSink::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.text.find(text) != std::string::npos;
    }));
}
}  // namespace Engine
