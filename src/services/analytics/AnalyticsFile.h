#pragma once
// The analytics file of the data folder, analytics.jsonl: one JSON object a line,
//   {"backend":"cloud","event":"levelCompleted","parameters":{"iteration":0,"uid":"..."},"time":"...Z"}
// Lines are gathered in memory and appended in one write when Flush is called (at level end, when the app is
// paused or quits) or when the buffer passes BufferBytes, so recording costs a frame almost nothing. Before a
// write would take the file past MaxFileBytes it is renamed to analytics.jsonl.1 (replacing the older one)
// and a new file starts. The file is readable by its owner only. A write that fails is logged once per
// cause and its lines are dropped: analytics never stops the game.

#include <cstddef>
#include <filesystem>
#include <string>

#include "services/analytics/AnalyticsEvent.h"

namespace Zuzuvidi::Analytics {

class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr std::size_t DefaultMaxFileBytes = 8 * 1024 * 1024;
    static constexpr std::size_t BufferBytes = 16 * 1024;

    explicit AnalyticsFile(std::filesystem::path file, std::size_t maxFileBytes = DefaultMaxFileBytes);
    ~AnalyticsFile() override;
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    static std::filesystem::path InFolder(const std::filesystem::path& dataFolder) {
        return dataFolder / FileName;
    }
    // Where a full file is moved to.
    std::filesystem::path RotatedPath() const;
    const std::filesystem::path& Path() const { return _file; }

    void Write(const AnalyticsEvent& event, const std::string& utcTime) override;
    void Flush() override;

    // One line of the file (without its line break).
    static std::string Line(const AnalyticsEvent& event, const std::string& utcTime);

private:
    void Fail(const std::string& what);

    std::filesystem::path _file;
    std::size_t _maxFileBytes;
    std::string _buffer;
    std::string _lastError;
};

}  // namespace Zuzuvidi::Analytics
