#pragma once
// Levelled logging: every line goes to stderr (at or above the stderr level) and to every attached sink.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Off is above every level a line is written at: as a stderr level it keeps stderr quiet.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {
void Write(LogLevel level, std::string_view line);
inline void Debug(std::string_view line) {
    Write(LogLevel::Debug, line);
}
inline void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
inline void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
inline void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);
// Lines below this level are not printed to stderr (sinks still get every line). Default: Info.
void SetStderrLevel(LogLevel level);
LogLevel StderrLevel();

// Concatenates any streamable values: Log::Info(Log::Cat("Pool with name ", name, " doesnt exist")).
template <typename... Args>
std::string Cat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
}  // namespace Log

// Sets the stderr level for its lifetime and restores the one before (a quiet command, a test).
class ScopedStderrLevel {
public:
    explicit ScopedStderrLevel(LogLevel level) : _before(Log::StderrLevel()) { Log::SetStderrLevel(level); }
    ~ScopedStderrLevel() { Log::SetStderrLevel(_before); }
    ScopedStderrLevel(const ScopedStderrLevel&) = delete;
    ScopedStderrLevel& operator=(const ScopedStderrLevel&) = delete;

private:
    LogLevel _before;
};

// Attaches itself for its lifetime and keeps every line, so tests can assert logged texts.
class CapturingLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    CapturingLogSink();
    ~CapturingLogSink() override;
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    void Write(LogLevel level, std::string_view line) override;
    // True when some line contains the text.
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
