#pragma once
// `zuzuvidi analytics summary [--data-dir D]`: what the game recorded in D/analytics.jsonl (after the older
// D/analytics.jsonl.1 when it is there), as counts per event and a per-level funnel. Lines that are not an
// event are reported on the error stream with their file and line number and skipped. Exit status 0 when
// the file was read (even with skipped lines), 1 when there is no file or it cannot be read.

#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace CLI {
class App;
}

namespace Zuzuvidi::App {

struct AnalyticsCommandOptions {
    std::filesystem::path dataDir;  // empty: the user's data folder
};

// A file bigger than this is refused rather than read (the game keeps each under 8 MiB).
inline constexpr std::uintmax_t MaxAnalyticsFileBytes = 64u << 20;

int RunAnalyticsSummary(const AnalyticsCommandOptions& options, std::ostream& out, std::ostream& err);
void AddAnalyticsCommand(CLI::App& app, int& exitCode);

}  // namespace Zuzuvidi::App
